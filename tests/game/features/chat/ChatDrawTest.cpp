// The HUD chat strip and the chat window of the sample content drawn
// headless and read back: a line with a face shows the face's picture and
// light text on the strip's dark band, and the window's list shows the same
// lines; the sample pack's twenty faces all differ. With CHAT_SHOT set to
// a folder the pictures are also written there, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/linux/SGPngWriter.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/ImageButton.h"
#include "game/ui/SimpleAnimat.h"
#include "game/world/WorldNotices.h"
#include "tests/game/features/chat/ChatTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"
#include "tests/support/places/TestPlaces.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

namespace chat = quorvel::chat;

class ChatDrawTest : public chattest::ChatTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override {
        ChatTest::SetUp();
        // The pack's own words.
        quorvel::UITextLookup::set(nullptr);
    }
    static sg2dtest::Box boxOf(sg2d::SGNode* c, float w, float h) { return sg2dtest::boxOf(c, w, h); }
    // With CHAT_SHOT=<folder> the screen is written there as <name>.png.
    void shoot(const char* name) {
        EXPECT_TRUE(sg2dtest::writeScreenIfAsked("CHAT_SHOT", name, targetWidth(), targetHeight()));
    }
    static int count(const sg2dtest::Box& b, bool (*test)(const sg2dtest::RGBA&)) { return sg2dtest::countPixels(b, test); }
    void say() {
        add(chat::kPrivate, 2301, "Mira", "Team up?");
        quorvel::worldmessages::addChatLine("<f color=\"ffffff00\">Gold +100</f>");
        add(chat::kChannel1, 2201, "Bryn", "Hello /03 there");
    }
};

// Face 3 of the sample content is blue (80, 150, 230).
bool faceBlue(const sg2dtest::RGBA& p) {
    return std::abs(p.r - 80) < 20 && std::abs(p.g - 150) < 20 && std::abs(p.b - 230) < 20;
}
bool light(const sg2dtest::RGBA& p) { return p.r > 180 && p.g > 180 && p.b > 180; }
bool yellow(const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b < 80; }

TEST_F(ChatDrawTest, TheStripShowsTheLatestLinesWithTheirFace) {
    ASSERT_TRUE(openHud());
    say();
    for (int i = 0; i < 3; ++i) frame();
    quorvel::TouchChat* strip = quorvel::TouchChat::current();
    ASSERT_NE(strip, nullptr);
    const sg2dtest::Box b = boxOf(strip, strip->getContentSize().width, strip->getContentSize().height);
    EXPECT_GE(b.x, 0);
    EXPECT_LE(b.x + b.w, targetWidth());
    EXPECT_EQ(b.y, 0) << "on the bottom edge";
    EXPECT_GT(count(b, &faceBlue), 40) << "the face's picture";
    EXPECT_GT(count(b, &light), 30) << "light words on the dark band";
    EXPECT_GT(count(b, &yellow), 10) << "the world's own line in its colour";
    EXPECT_TRUE(strip->hasPrivateEffect()) << "the private line's animation";
    shoot("chat-strip");
}

// The strip is drawn again on the next scene's HUD: after a map change with
// the lines read before it (and the private line's animation still running),
// after a logout and the next login with none of the last session's.
TEST_F(ChatDrawTest, TheStripShowsTheLinesReadBeforeAMapChangeAndNoneAfterALogout) {
    struct Case {
        const char* what;
        Leaving leaving;
        bool kept;
    } cases[] = {
        {"a map change", Leaving::kMapChange, true},
        {"a logout", Leaving::kLogout, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openHud());
        say();
        frame();
        leaveGame(c.leaving);
        frame();
        ASSERT_TRUE(openHud());
        for (int i = 0; i < 3; ++i) frame();
        quorvel::TouchChat* strip = quorvel::TouchChat::current();
        ASSERT_NE(strip, nullptr);
        const sg2dtest::Box b = boxOf(strip, strip->getContentSize().width, strip->getContentSize().height);
        if (c.kept) {
            EXPECT_GT(count(b, &faceBlue), 40) << "the face's picture";
            EXPECT_GT(count(b, &yellow), 10) << "the world's own line";
            ASSERT_TRUE(strip->hasPrivateEffect());
            auto* effect = dynamic_cast<ui::SimpleAnimat*>(strip->getChatButton()->getChildByTag(quorvel::TouchChat::kEffectTag));
            ASSERT_NE(effect, nullptr);
            EXPECT_TRUE(effect->isPlaying()) << "the private line's animation";
            shoot("chat-strip-after-map-change");
        } else {
            EXPECT_EQ(count(b, &faceBlue), 0);
            EXPECT_EQ(count(b, &yellow), 0);
            EXPECT_FALSE(strip->hasPrivateEffect());
            EXPECT_EQ(strip->getChatText()->getPlainText(), "");
            // The next session's lines reach the strip its HUD shows.
            say();
            for (int i = 0; i < 3; ++i) frame();
            ASSERT_EQ(quorvel::TouchChat::current(), strip);
            EXPECT_GT(count(boxOf(strip, strip->getContentSize().width, strip->getContentSize().height), &faceBlue), 40)
                << "the next session's face";
        }
        closeGame();
        frame();
        quorvel::ChatData::clearAll();
    }
}

TEST_F(ChatDrawTest, TheWindowListsTheLinesAboveTheCompositionLine) {
    say();
    quorvel::ChatRoomUI* window = openWindow(0);
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 3; ++i) frame();
    qv::UIScrollView* list = window->getList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(window->getRows().size(), 2u) << "the world's own lines go to the strip only";
    const sg2dtest::Box b = boxOf(list, float(list->getWidth()), float(list->getHeight()));
    EXPECT_GT(count(b, &faceBlue), 60) << "the face's picture in the list";
    EXPECT_GT(count(b, &light), 100) << "the lines' words";
    ui::UEPCanvas* box = window->getSurface()->findCanvas("chatbox");
    ASSERT_NE(box, nullptr);
    const sg2dtest::Box c = boxOf(box, float(box->getWidth()), float(box->getHeight()));
    EXPECT_GT(count(c, [](const sg2dtest::RGBA& p) { return p.r > 180 && p.g > 100 && p.b < 60; }), 20)
        << "the world channel's prefix in its colour";
    shoot("chat-window");
}

// The face panel's twenty faces (face/mu210 to mu229 of the sample pack)
// are twenty different pictures: four rows, none repeating another.
TEST(ChatSamplePack, TheTwentyFacesAreTwentyPictures) {
    qv::FileSystemReader* files = qv::FileSystemReader::getInstance();
    ASSERT_EQ(files->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
    std::vector<std::string> faces;
    for (int n = 210; n < 230; ++n) {
        int size = 0;
        unsigned char* data = files->readFile("/face/mu" + std::to_string(n) + ".png", &size);
        ASSERT_NE(data, nullptr) << n;
        faces.emplace_back(reinterpret_cast<char*>(data), size_t(size));
        std::free(data);
    }
    for (size_t a = 0; a < faces.size(); ++a) {
        for (size_t b = a + 1; b < faces.size(); ++b) EXPECT_NE(faces[a], faces[b]) << 210 + a << " and " << 210 + b;
    }
}

}  // namespace
