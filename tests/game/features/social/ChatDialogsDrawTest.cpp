// The chat window's dialogs of the sample content drawn headless and read
// back: the face grid shows its pictures over the window, the channel
// settings show the mask's channels ticked, the voice settings their
// choice. With CHAT_SHOT set to a folder the screens are also written
// there, to be looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/features/chat/ChannelSetting.h"
#include "game/features/chat/EnterName.h"
#include "game/features/chat/SelectChannel.h"
#include "game/features/chat/SelectFace.h"
#include "game/features/chat/VoiceSetting.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/social/SocialTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using quorvel::ChatRoomUI;

// The sample toggles: ticked green (60, 180, 90), not ticked blue (60, 120, 180).
bool ticked(const sg2dtest::RGBA& p) {
    return std::abs(p.r - 60) < 20 && std::abs(p.g - 180) < 20 && std::abs(p.b - 90) < 20;
}
bool unticked(const sg2dtest::RGBA& p) {
    return std::abs(p.r - 60) < 20 && std::abs(p.g - 120) < 20 && std::abs(p.b - 180) < 20;
}
// Face 3 of the sample content is blue (80, 150, 230).
bool faceBlue(const sg2dtest::RGBA& p) {
    return std::abs(p.r - 80) < 20 && std::abs(p.g - 150) < 20 && std::abs(p.b - 230) < 20;
}

class ChatDialogsDrawTest : public socialtest::SocialTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override {
        SocialTest::SetUp();
        quorvel::UITextLookup::set(nullptr);
        copyPicture("ui_edit/res/big_picture/liaotian/mingzi.png");
        for (int n = 0; n < 20; ++n) copyPicture("ui_edit/res/big_picture/liaotian/bq" + std::to_string(n) + ".png");
    }
    // Pictures are read from the test's resource tree.
    void copyPicture(const std::string& name) {
        int size = 0;
        unsigned char* bytes = qv::FileSystemReader::getInstance()->readFile("/" + name, &size);
        ASSERT_NE(bytes, nullptr) << name;
        const std::string data(reinterpret_cast<const char*>(bytes), size_t(size));
        std::free(bytes);
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res(name), data));
    }
    void draw(const char* name) {
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_TRUE(sg2dtest::writeScreenIfAsked("CHAT_SHOT", name, targetWidth(), targetHeight()));
    }
    static sg2dtest::Box boxOf(qv_uiedit::UEComponent* c) {
        return sg2dtest::boxOf(c, float(c->getWidth()), float(c->getHeight()));
    }
};

TEST_F(ChatDialogsDrawTest, TheDialogsShowTheirStateOverTheChatWindow) {
    ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);

    w->onComponentClicked("expression", nullptr);
    draw("chat-faces");
    auto* faces = dynamic_cast<quorvel::SelectFace*>(top());
    ASSERT_NE(faces, nullptr);
    qv_uiedit::UEComponent* panel = faces->getSurface()->findComponent("kuang");
    ASSERT_NE(panel, nullptr);
    // One blue face: each of the four rows has faces of its own colours.
    EXPECT_GT(sg2dtest::countPixels(boxOf(panel), &faceBlue), 150) << "the blue face of the grid";
    EXPECT_LT(sg2dtest::countPixels(boxOf(panel), &faceBlue), 2 * 150) << "a row repeated";
    // A tap on a cell reaches it: its face goes into the line.
    qv_uiedit::UEComponent* cell = faces->getSurface()->findComponent("usertag");
    ASSERT_NE(cell, nullptr);
    const sg2dtest::Box c = boxOf(cell);
    w->setComposed("");
    tap(float(c.x + c.w / 2), float(targetHeight() - (c.y + c.h / 2)));
    frame();
    char face[8];
    std::snprintf(face, sizeof face, "/%02d", cell->getUserTag());
    EXPECT_EQ(w->getComposed(), face) << "the sample face codes are the numbers";
    faces->close();
    frame();

    w->onComponentClicked("setup", nullptr);
    frame();
    auto* settings = dynamic_cast<quorvel::ChannelSetting*>(top());
    ASSERT_NE(settings, nullptr);
    deliver(0x4403, nettest::Body().u32(0xA0000000));
    draw("chat-channel-settings");
    for (int tag = 0; tag < 6; ++tag) {
        const sg2dtest::Box b = boxOf(settings->findToggle(tag));
        const bool on = tag == 0 || tag == 2;
        EXPECT_GT(sg2dtest::countPixels(b, on ? &ticked : &unticked), b.w * b.h / 3) << tag;
    }
    settings->close();
    frame();

    quorvel::voiceSettings()[2] = true;
    w->onComponentClicked("setup2", nullptr);
    draw("chat-voice-settings");
    auto* voice = dynamic_cast<quorvel::VoiceSetting*>(top());
    ASSERT_NE(voice, nullptr);
    for (int i = 0; i < 4; ++i) {
        const sg2dtest::Box b = boxOf(voice->getToggle(i));
        EXPECT_GT(sg2dtest::countPixels(b, i == 1 ? &ticked : &unticked), b.w * b.h / 3) << i;
    }
    voice->close();
    frame();

    w->onComponentClicked("channel1", nullptr);
    draw("chat-channels");
    auto* channels = dynamic_cast<quorvel::SelectChannel*>(top());
    ASSERT_NE(channels, nullptr);
    channels->onComponentClicked("pindao2", nullptr);
    draw("chat-partner-name");
    EXPECT_NE(dynamic_cast<quorvel::EnterName*>(top()), nullptr);
}

}  // namespace
