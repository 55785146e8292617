// The login screens as a player meets them in other window sizes and in the
// forms: the client launched in process on the sample tree against the
// stand-in world, taps through the GL view, text through the text-input
// path, and the drawn frame read back.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/SGES2Renderer.h"
#include "engine/platform/keyboard/QVKeyboard.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/platform/linux/SGPngWriter.h"
#include "engine/quorvelsoft/platform/QVCredentialStore.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/Features.h"
#include "game/core/AccountRegistrationScene.h"
#include "game/core/ControllerServices.h"
#include "game/core/LastLoginFile.h"
#include "game/net/LoginInfo.h"
#include "game/core/LoginScene.h"
#include "game/core/RoleDeleteConfirm.h"
#include "game/core/ServerList.h"
#include "game/core/TextInputScene.h"
#include "game/ui/TextTable.h"
#include "game/core/UserData.h"
#include "game/features/update/DownLoadResources.h"
#include "game/net/HttpServiceController.h"
#include "game/net/SocketController.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "tests/game/core/app/AppTestSupport.h"
#include "tests/run/PlayDriver.h"
#include "tests/run/RunTestSupport.h"
#include "tests/support/net/AccountStandin.h"
#include "tests/support/net/StandinServer.h"
#include "tests/support/qv/QVTestRoots.h"

namespace {

using quorvel::LoginScene;

// The brightness a reader sees (0 to 255).
int luma(const sg2dtest::RGBA& c) { return (c.r * 299 + c.g * 587 + c.b * 114) / 1000; }

class PlayerScreensRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        play = std::make_unique<runtest::PlaySession>();
        ASSERT_TRUE(play->ok()) << play->error();
    }
    void TearDown() override { play.reset(); }

    // The stand-in world's login and game listeners; `loginType` 1 points
    // the tree at the login listener, 0 at the world's account service.
    void startWorld(int loginType) { ASSERT_TRUE(play->startWorld(loginType)); }

    void startClient(int w = 1024, int h = 768) {
        width = w;
        height = h;
        ASSERT_TRUE(play->startClient(w, h));
        ASSERT_TRUE(runUntil([] { return LoginScene::getInstance() != nullptr; }, 3000)) << "the login scene";
        frames(3);
    }
    void stopClient() { play->stopClient(); }
    void frames(int n) { play->frames(n); }
    bool runUntil(const std::function<bool()>& done, int maxFrames = 600) { return play->waitUntil(done, maxFrames); }

    LoginScene* scene() { return LoginScene::getInstance(); }
    static bool shown(int tag) { return runtest::PlaySession::shown(tag); }
    static qv_uiedit::UEComponent* widget(const std::string& name, sg2d::SGNode* in = nullptr) {
        return runtest::PlaySession::widget(name, in);
    }
    static sg2d::SGPoint viewPointOf(sg2d::SGNode* c, float fx = 0.5f, float fy = 0.5f) {
        return runtest::PlaySession::viewPointOf(c, fx, fy);
    }
    void tapAt(const sg2d::SGPoint& p) { play->tapAt(p); }
    void tap(const std::string& name, sg2d::SGNode* in = nullptr) {
        ASSERT_TRUE(play->tap(name, in)) << "no visible widget " << name;
    }
    void type(const std::string& text, bool done = true) {
        ASSERT_TRUE(play->type(text, done)) << "the entry opened no keyboard";
    }
    void logInOverTheSocket() {
        if (shown(LoginScene::kTagLoginMenu)) tap("button3");
        tap("input1");
        type("sample1");
        tap("input2");
        type("secret1");
        tap("button3");
    }

    void bindFrame() { play->bindFrame(); }
    // The pixel under a view point (y down).
    sg2dtest::RGBA pixelAt(const sg2d::SGPoint& p) {
        bindFrame();
        return sg2dtest::readPixel(static_cast<int>(p.x), height - 1 - static_cast<int>(p.y));
    }
    // The darkest and the lightest pixel of a node's middle band.
    std::pair<int, int> lumaRange(sg2d::SGNode* c) {
        const sg2d::SGPoint a = viewPointOf(c, 0.02f, 0.25f);
        const sg2d::SGPoint b = viewPointOf(c, 0.6f, 0.75f);
        const int x0 = static_cast<int>(std::min(a.x, b.x));
        const int x1 = static_cast<int>(std::max(a.x, b.x));
        const int y0 = height - 1 - static_cast<int>(std::max(a.y, b.y));
        const int y1 = height - 1 - static_cast<int>(std::min(a.y, b.y));
        bindFrame();
        int lo = 255;
        int hi = 0;
        for (const sg2dtest::RGBA& px : sg2dtest::readPixels(x0, y0, x1 - x0 + 1, y1 - y0 + 1)) {
            lo = std::min(lo, luma(px));
            hi = std::max(hi, luma(px));
        }
        return {lo, hi};
    }
    void screenshot(const std::string& name) { EXPECT_TRUE(play->screenshot(name)); }
    static std::string noticeText() { return runtest::PlaySession::noticeText(); }
    int packetsOf(uint16_t type) { return play->packetsOf(type); }

    std::unique_ptr<runtest::PlaySession> play;
    int width = 1024;
    int height = 768;
};

// Each window size shows the design scaled to fit and centred: the login
// menu sits in the middle with even margins, its title whole inside the
// window, and a tap on its button lands where the button is drawn.
TEST_F(PlayerScreensRunTest, OtherWindowSizesShowTheMenuCentredWithItsTitleWhole) {
    struct Case {
        int w, h;
    };
    startWorld(0);
    for (const Case c : {Case{640, 400}, Case{800, 600}, Case{1280, 1000}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        startClient(c.w, c.h);
        ASSERT_TRUE(shown(LoginScene::kTagLoginMenu));
        screenshot("menu-" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png");
        qv_uiedit::UEComponent* menu = widget("ui_denglu");
        ASSERT_NE(menu, nullptr);
        const sg2d::SGPoint lo = viewPointOf(menu, 0, 0);
        const sg2d::SGPoint hi = viewPointOf(menu, 1, 1);
        const float left = std::min(lo.x, hi.x), right = c.w - std::max(lo.x, hi.x);
        const float top = std::min(lo.y, hi.y), bottom = c.h - std::max(lo.y, hi.y);
        EXPECT_NEAR(left, right, 2.0f);
        EXPECT_NEAR(top, bottom, 2.0f);
        EXPECT_GT(left, 0.0f);
        EXPECT_GT(top, 0.0f);
        // The drawn frame agrees: "Log in" is painted where its box lies.
        qv_uiedit::UEComponent* button = widget("button3", menu);
        ASSERT_NE(button, nullptr);
        const sg2d::SGPoint b0 = viewPointOf(button, 0, 0.5f);
        const sg2d::SGPoint b1 = viewPointOf(button, 1, 0.5f);
        const sg2dtest::RGBA face = pixelAt(viewPointOf(button, 0.5f, 0.2f));
        EXPECT_GT(face.r, face.b + 60) << "the accent colour: " << face;
        // Its painted run along a row centres where its box centres.
        const int y = height - 1 - static_cast<int>(viewPointOf(button, 0.5f, 0.2f).y);
        const int x0 = static_cast<int>(b0.x) - 20;
        bindFrame();
        const std::vector<sg2dtest::RGBA> row = sg2dtest::readPixels(x0, y, static_cast<int>(b1.x - b0.x) + 40, 1);
        int first = -1, last = -1;
        for (int i = 0; i < static_cast<int>(row.size()); ++i) {
            if (!sg2dtest::nearColor(row[static_cast<size_t>(i)], face, 6)) continue;
            if (first < 0) first = i;
            last = i;
        }
        ASSERT_GE(first, 0);
        EXPECT_NEAR(x0 + (first + last) / 2.0f, (b0.x + b1.x) / 2, 2.0f);
        EXPECT_NEAR(static_cast<float>(last - first + 1), b1.x - b0.x, 6.0f);
        // The title's box lies inside the window and holds drawn text.
        qv_uiedit::UEComponent* title = widget("title", menu);
        ASSERT_NE(title, nullptr);
        for (float f : {0.0f, 1.0f}) {
            const sg2d::SGPoint p = viewPointOf(title, f, f);
            EXPECT_GE(p.x, 0.0f);
            EXPECT_GE(p.y, 0.0f);
            EXPECT_LE(p.x, static_cast<float>(c.w));
            EXPECT_LE(p.y, static_cast<float>(c.h));
        }
        const std::pair<int, int> range = lumaRange(title);
        EXPECT_GT(range.second - range.first, 100) << "the title's text is drawn";
        tap("button3");
        EXPECT_TRUE(shown(LoginScene::kTagAccountInput)) << "the menu's Log in took the tap";
        tap("input1");
        EXPECT_NE(sg2d::SGGLViewTextInput::sharedTextInput()->getOverlay(), nullptr) << "the entry took the tap";
        type("sample1");
        screenshot("login-" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png");
        stopClient();
    }
}

// The login form: what is typed and the password's stars stand out on the
// light fields; the edit bar shows a caret after the text and stops at the
// field's limit, so the bar never holds more than the field keeps.
TEST_F(PlayerScreensRunTest, TypedTextIsReadableAndTheEditBarHasACaretAndTheFieldsLimit) {
    startWorld(0);
    startClient();
    tap("button3");
    ASSERT_TRUE(shown(LoginScene::kTagAccountInput));
    quorvel::TextInputScene* form = scene()->getAccountInput();
    ASSERT_NE(form, nullptr);

    tap("input1");
    sg2d::SGGLViewTextInput* input = sg2d::SGGLViewTextInput::sharedTextInput();
    ASSERT_NE(input->getOverlay(), nullptr);
    type(std::string(300, 'a'), false);
    EXPECT_EQ(input->getOverlay()->getContent(), std::string(13, 'a')) << "the field keeps 13";
    // The caret: a dark bar right after the text on the bar's white input.
    screenshot("edit-bar.png");
    sg2d::SGNode* caret = input->getOverlay()->getCaretNode();
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->isVisible());
    const sg2d::SGPoint at = caret->convertToWorldSpace(sg2d::SGPoint(1, caret->getContentSize().height / 2));
    bindFrame();
    EXPECT_LT(luma(sg2dtest::readPixel(static_cast<int>(at.x), static_cast<int>(at.y))), 60);
    EXPECT_GT(luma(sg2dtest::readPixel(static_cast<int>(at.x) + 6, static_cast<int>(at.y))), 200)
        << "white input after the caret";
    type(std::string(100, 'b'));
    EXPECT_EQ(form->getAccountInput()->getText(), std::string(13, 'a'));

    tap("input2");
    type("secret1");
    frames(2);
    screenshot("typed.png");
    for (const char* name : {"input1", "input2"}) {
        const std::pair<int, int> range = lumaRange(widget(name));
        EXPECT_GT(range.second - range.first, 120) << name << ": typed text stands out on its field";
        EXPECT_LT(range.first, 110) << name << ": the text is dark";
    }
}

// The role-deletion dialog takes taps on its entry and buttons without
// closing, asks for what it checks (the role's name) and sends the
// deletion only for that name.
TEST_F(PlayerScreensRunTest, TheRoleDeletionDialogTakesItsOwnTapsAndAsksForTheRolesName) {
    startWorld(1);
    startClient();
    logInOverTheSocket();
    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagServerList); })) << noticeText();
    frames(2);
    tap("fuwuqi");
    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRoleSelect); })) << noticeText();
    frames(3);
    const std::string role = scene()->getRoles()[0].name;
    tap("shanchujiaose");
    sg2d::SGNode* roles = scene()->getChildByTag(LoginScene::kTagRoleSelect);
    auto* dialog = dynamic_cast<quorvel::RoleDeleteConfirm*>(roles->getChildByTag(20));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_EQ(dialog->getRoleName(), role);
    // The prompt names the role and asks for its name.
    const std::string prompt = quorvel::UITextLookup::get(1, 203);
    EXPECT_NE(prompt.find("name"), std::string::npos) << prompt;
    EXPECT_EQ(prompt.find("DELETE"), std::string::npos) << prompt;
    EXPECT_EQ(quorvel::UITextLookup::get(1, 206).find("DELETE"), std::string::npos);

    tap("bt", dialog);
    EXPECT_TRUE(dialog->isVisible()) << "a tap on the dialog's title keeps it open";
    tap("sr", dialog);
    ASSERT_TRUE(dialog->isVisible()) << "a tap on the entry keeps the dialog open";
    type("DELETE");
    screenshot("delete-dialog.png");
    const std::pair<int, int> typed = lumaRange(widget("sr", dialog));
    EXPECT_GT(typed.second - typed.first, 120) << "what was typed stands out on the entry";
    tap("button1", dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(packetsOf(0x2004), 0) << "a wrong name deletes nothing";

    // Its "close" is the way out; opened again, the role's name deletes the
    // role (and the new list replaces the role selection, dialog and all).
    tap("close", dialog);
    EXPECT_FALSE(dialog->isVisible());
    tap("shanchujiaose");
    ASSERT_TRUE(dialog->isVisible());
    tap("sr", dialog);
    sg2d::SGGLViewTextInput::sharedTextInput()->getOverlay()->setContent("");
    type(role);
    tap("button1", dialog);
    EXPECT_TRUE(runUntil([&] { return packetsOf(0x2004) == 1; })) << "the role's name deletes it";
}

// The registration form: a name outside the rule is refused with the rule's
// reason and kept as typed, the repetition takes taps and a mismatch stops
// the registration, and the agreement's Confirm accepts and closes.
TEST_F(PlayerScreensRunTest, TheRegistrationFormRefusesWhatItCannotTakeAndItsAgreementConfirms) {
    startWorld(1);
    startClient();
    tap("button2");
    ASSERT_TRUE(shown(LoginScene::kTagRegistration));
    auto* form = dynamic_cast<quorvel::AccountRegistrationScene*>(scene()->getChildByTag(LoginScene::kTagRegistration));
    ASSERT_NE(form, nullptr);

    const std::string odd = "Zo\xC3\xAB\xF0\x9F\x98\x80user";
    tap("input1");
    type(odd);
    frames(3);
    EXPECT_EQ(form->getNameInput()->getText(), odd) << "nothing is cut from what was typed";
    EXPECT_FALSE(form->isNameOk());
    qv_uiedit::UEComponent* reason = widget("tt3");
    ASSERT_NE(reason, nullptr);
    ASSERT_EQ(reason->getChildren() != nullptr ? reason->getChildren()->count() : 0u, 1u) << "a reason is shown";
    auto* text = dynamic_cast<quorvel::TextShow*>(static_cast<sg2d::SGNode*>(reason->getChildren()->objectAtIndex(0)));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getPlainText(), quorvel::UITextLookup::get(6, 151));
    EXPECT_EQ(packetsOf(0x1025), 0) << "the rule refuses it before the service is asked";
    screenshot("registration-refused.png");

    tap("input1");
    sg2d::SGGLViewTextInput::sharedTextInput()->getOverlay()->setContent("");
    type("fresh01");
    ASSERT_TRUE(runUntil([&] { return form->isNameOk(); })) << noticeText();
    tap("input2");
    type("hidden77");
    ASSERT_TRUE(runUntil([&] { return form->isPasswordOk(); })) << noticeText();
    tap("input3");
    ASSERT_NE(form->getRepeatInput(), nullptr);
    ASSERT_NE(sg2d::SGGLViewTextInput::sharedTextInput()->getOverlay(), nullptr) << "the repetition takes the tap";
    type("hidden78");
    EXPECT_EQ(form->getRepeatInput()->getText(), "hidden78");
    tap("button");
    EXPECT_EQ(noticeText(), quorvel::UITextLookup::get(6, 135));
    frames(10);
    EXPECT_EQ(packetsOf(0x1004), 0) << "a mismatch registers nothing";

    // The agreement: its Confirm ticks the box and closes it, and sends nothing.
    auto* box = form->getSurface()->findToggleButton("checkbox");
    ASSERT_NE(box, nullptr);
    box->setChecked(false);
    tap("kuang8");
    ASSERT_NE(form->getAgreementSurface(), nullptr);
    ASSERT_TRUE(form->getAgreementSurface()->isVisible());
    tap("button", form->getAgreementSurface());
    EXPECT_FALSE(form->getAgreementSurface()->isVisible());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(packetsOf(0x1004), 0);

    tap("input3");
    sg2d::SGGLViewTextInput::sharedTextInput()->getOverlay()->setContent("");
    type("hidden77");
    tap("button");
    EXPECT_TRUE(runUntil([&] { return packetsOf(0x1004) == 1; })) << "matching passwords register";
}

// A registration the account service accepts shows the table's success
// text in green, not the service's own "ok" in red.
TEST_F(PlayerScreensRunTest, ASuccessfulRegistrationSaysSoInGreen) {
    startWorld(0);
    startClient();
    tap("button2");
    auto* form = dynamic_cast<quorvel::AccountRegistrationScene*>(scene()->getChildByTag(LoginScene::kTagRegistration));
    ASSERT_NE(form, nullptr);
    tap("input1");
    type("fresh01");
    ASSERT_TRUE(runUntil([&] { return form->isNameOk(); })) << noticeText();
    tap("input2");
    type("hidden77");
    ASSERT_TRUE(runUntil([&] { return form->isPasswordOk(); })) << noticeText();
    tap("input3");
    type("hidden77");
    tap("button");
    const std::string done = quorvel::UITextLookup::get(6, 160);
    ASSERT_FALSE(done.empty());
    ASSERT_TRUE(runUntil([&] { return noticeText() == done; })) << noticeText();
    frames(1);
    screenshot("registered.png");
    quorvel::TextShow* line = quorvel::TopMessage::getInstance()->getMessageLine();
    const sg2d::SGPoint a = viewPointOf(line, 0, 0);
    const sg2d::SGPoint b = viewPointOf(line, 1, 1);
    bindFrame();
    int green = 0;
    int red = 0;
    const int x0 = static_cast<int>(std::min(a.x, b.x)), y0 = height - 1 - static_cast<int>(std::max(a.y, b.y));
    for (const sg2dtest::RGBA& px : sg2dtest::readPixels(x0, y0, static_cast<int>(std::abs(b.x - a.x)) + 1,
                                                         static_cast<int>(std::abs(b.y - a.y)) + 1)) {
        green += px.g > px.r + 80 && px.g > px.b + 80;
        red += px.r > px.g + 80 && px.r > px.b + 80;
    }
    EXPECT_GT(green, 20);
    EXPECT_EQ(red, 0);
}

}  // namespace
