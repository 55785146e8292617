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
#include "game/core/LoginInfo.h"
#include "game/core/LoginScene.h"
#include "game/core/RoleDeleteConfirm.h"
#include "game/core/ServerList.h"
#include "game/core/TextInputScene.h"
#include "game/core/TextTable.h"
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
#include "tests/run/RunClient.h"
#include "tests/run/RunTestSupport.h"
#include "tests/support/net/AccountStandin.h"
#include "tests/support/net/StandinServer.h"
#include "tests/support/qv/QVTestRoots.h"

namespace {

namespace fs = std::filesystem;
using quorvel::LoginScene;
using runtest::commandOutput;
using runtest::quoted;
using runtest::readText;
using runtest::writeText;

[[maybe_unused]] const bool s_nullAudio = (setenv("ALSOFT_DRIVERS", "null", 0), true);

std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

sg2d::SGNode* findNamed(sg2d::SGNode* node, const std::string& name) {
    if (node == nullptr || !node->isVisible()) return nullptr;
    if (auto* c = dynamic_cast<qv_uiedit::UEComponent*>(node)) {
        if (c->getName() == name) return c;
    }
    sg2d::SGArray* children = node->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (sg2d::SGNode* found = findNamed(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)), name)) return found;
    }
    return nullptr;
}

// The brightness a reader sees (0 to 255).
int luma(const sg2dtest::RGBA& c) { return (c.r * 299 + c.g * 587 + c.b * 114) / 1000; }

class PlayerScreensRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        roots = std::make_unique<qvtest::QVTestRoots>();
        ASSERT_TRUE(runtest::buildSampleTree(roots->res())) << "tools/make_content.py failed";
        qv::QVCredentialStore::setInMemory(true);
        const std::string served = roots->tmp().path() + "updates";
        const std::string tool = std::string(QV_SOURCE_DIR) + "/tools/make_updates.py";
        ASSERT_EQ(std::system(("python3 " + quoted(tool) + " " + quoted(roots->res()) + " " + quoted(served)).c_str()), 0);
        ASSERT_TRUE(downloads.start("download_service.py", {"--root", served}, false, 60000));
        unsigned port = 0;
        ASSERT_EQ(std::sscanf(downloads.readyLine().c_str(), "READY %u", &port), 1);
        const std::string ini = readText(roots->res("system.ini"));
        ASSERT_TRUE(writeText(roots->res("system.ini"), replacedAll(ini, "18703", std::to_string(port))));
    }
    void TearDown() override {
        stopClient();
        qv::QVCredentialStore::setInMemory(false);
        roots.reset();
    }

    // The stand-in world's login and game listeners; `loginType` 1 points
    // the tree at the login listener, 0 at the world's account service.
    void startWorld(int loginType) {
        const std::string tool = std::string(QV_STANDIN_DIR) + "/world.py";
        game = std::make_unique<qvtest::StandinServer>(commandOutput("python3 " + quoted(tool) + " --game-port 1"));
        ASSERT_TRUE(game->ok());
        login = std::make_unique<qvtest::StandinServer>(
            commandOutput("python3 " + quoted(tool) + " --game-port " + std::to_string(game->port())));
        ASSERT_TRUE(login->ok());
        uint16_t port = login->port();
        if (loginType == 0) {
            account = std::make_unique<qvtest::AccountStandin>(commandOutput(
                "python3 " + quoted(tool) + " --account --game-port " + std::to_string(login->port())));
            ASSERT_TRUE(account->ok());
            port = account->port();
        }
        const std::string ini = readText(roots->res("system.ini"));
        ASSERT_TRUE(writeText(roots->res("system.ini"), replacedAll(ini, "port = 18702", "port = " + std::to_string(port))));
        const std::string gs = readText(roots->res("gs.xml"));
        ASSERT_TRUE(writeText(roots->res("gs.xml"), replacedAll(gs, "<logintype>0</logintype>",
                                                                "<logintype>" + std::to_string(loginType) + "</logintype>")));
    }

    void startClient(int w = 1024, int h = 768) {
        width = w;
        height = h;
        // As the application does before its first scene.
        quorvel::registerFeatures();
        app = std::make_unique<AppDelegate>(&services);
        shell = std::make_unique<apptest::LaunchedApp>(w, h);
        ASSERT_TRUE(shell->ok());
        ASSERT_TRUE(shell->launch());
        ASSERT_TRUE(runUntil([] { return LoginScene::getInstance() != nullptr; }, 3000)) << "the login scene";
        frames(3);
    }
    void stopClient() {
        runtest::stopRunClient(shell, app);
    }

    void frames(int n) {
        runtest::runFrames(*shell, n);
    }
    bool runUntil(const std::function<bool()>& done, int maxFrames = 600) {
        return runtest::runFramesUntil(*shell, done, maxFrames);
    }

    LoginScene* scene() { return LoginScene::getInstance(); }
    bool shown(int tag) {
        sg2d::SGNode* child = scene() != nullptr ? scene()->getChildByTag(tag) : nullptr;
        return child != nullptr && child->isVisible();
    }
    static qv_uiedit::UEComponent* widget(const std::string& name, sg2d::SGNode* in = nullptr) {
        sg2d::SGNode* root = in != nullptr ? in : sg2d::SGDirector::sharedDirector()->getRunningScene();
        return dynamic_cast<qv_uiedit::UEComponent*>(findNamed(root, name));
    }

    // A point of a node (fractions of its size) in view pixels, y down.
    static sg2d::SGPoint viewPointOf(sg2d::SGNode* c, float fx = 0.5f, float fy = 0.5f) {
        const sg2d::SGSize size = c->getContentSize();
        const sg2d::SGPoint world = c->convertToWorldSpace(sg2d::SGPoint(size.width * fx, size.height * fy));
        sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
        const sg2d::SGPoint o = d->convertViewToDesign(sg2d::SGPoint(0, 0));
        const sg2d::SGPoint e = d->convertViewToDesign(sg2d::SGPoint(1, 1));
        return sg2d::SGPoint((world.x - o.x) / (e.x - o.x), (world.y - o.y) / (e.y - o.y));
    }
    void tapAt(const sg2d::SGPoint& p) {
        int ids[] = {1};
        float xs[] = {p.x};
        float ys[] = {p.y};
        sg2d::SGEGLView& view = sg2d::SGEGLView::sharedOpenGLView();
        view.handleTouchesBegin(1, ids, xs, ys);
        frames(1);
        view.handleTouchesEnd(1, ids, xs, ys);
        frames(2);
    }
    void tap(const std::string& name, sg2d::SGNode* in = nullptr) {
        qv_uiedit::UEComponent* c = widget(name, in);
        ASSERT_NE(c, nullptr) << "no visible widget " << name;
        tapAt(viewPointOf(c));
    }
    // Text as SDL gives it, in pieces of at most 31 bytes; Enter after it
    // unless `done` is false.
    void type(const std::string& text, bool done = true) {
        sg2d::SGGLViewTextInput* input = sg2d::SGGLViewTextInput::sharedTextInput();
        ASSERT_NE(input->getOverlay(), nullptr) << "the entry opened no keyboard";
        SDL_Event event;
        for (size_t at = 0; at < text.size(); at += 31) {
            std::memset(&event, 0, sizeof event);
            event.type = SDL_TEXTINPUT;
            std::snprintf(event.text.text, sizeof event.text.text, "%s", text.substr(at, 31).c_str());
            input->handleSDLEvent(&event);
        }
        frames(1);
        if (!done) return;
        std::memset(&event, 0, sizeof event);
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_RETURN;
        input->handleSDLEvent(&event);
        frames(2);
    }
    void logInOverTheSocket() {
        if (shown(LoginScene::kTagLoginMenu)) tap("button3");
        tap("input1");
        type("sample1");
        tap("input2");
        type("secret1");
        tap("button3");
    }

    void bindFrame() {
        sg2d::EAGLView* view = shell->controller()->getView();
        if (sg2d::SGES2Renderer* r = view != nullptr ? view->renderer() : nullptr) {
            glBindFramebuffer(GL_FRAMEBUFFER, r->defaultFramebuffer());
        }
    }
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
    void screenshot(const std::string& name) {
        bindFrame();
        const std::string dir = std::string(QV_BINARY_DIR) + "/run-screens";
        std::error_code ec;
        fs::create_directories(dir, ec);
        EXPECT_TRUE(sg2d::SGPngWriter::writeFramebuffer(dir + "/" + name, width, height));
    }
    static std::string noticeText() {
        quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
        const quorvel::TextShow* line = top != nullptr ? top->getMessageLine() : nullptr;
        return line != nullptr ? line->getPlainText() : std::string();
    }
    int packetsOf(uint16_t type) {
        int n = 0;
        for (qvtest::StandinServer* s : {login.get(), game.get()}) {
            if (s == nullptr) continue;
            for (const qvtest::StandinFrame& f : s->frames()) n += f.kind == "packet" && f.type == type;
        }
        return n;
    }

    std::unique_ptr<qvtest::QVTestRoots> roots;
    std::unique_ptr<qvtest::StandinServer> game;
    std::unique_ptr<qvtest::StandinServer> login;
    std::unique_ptr<qvtest::AccountStandin> account;
    qvtest::StandinProcess downloads;
    quorvel::ControllerServices services;
    std::unique_ptr<AppDelegate> app;
    std::unique_ptr<apptest::LaunchedApp> shell;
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
