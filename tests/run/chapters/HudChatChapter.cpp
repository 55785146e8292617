// The play-through's chapter: the HUD's periphery as the server feeds it
// (the clock, a pending count, an announcement, an achievement tip), then
// the chat window with a line sent and answered.
#include <gtest/gtest.h>

#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/TouchChat.h"
#include "game/ui/ImageButton.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/hud/Post.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

TEST_F(PlayThroughRunTest, TheHudPeripheryAndTheChat) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // The HUD's periphery as the server feeds it: the clock under the
    // minimap, a pending count on the activity button, an announcement
    // rising into the banner and an achievement tip.
    for (const char* push : {R"({"do": "success", "type": "0x2d03", "body": [{"u32": 34860}]})",
                             R"({"do": "success", "type": "0x3c10", "body": [{"u8": 2}]})",
                             R"({"do": "success", "type": "0x5c2d", "body": [{"str": "The spring fair is open!"}]})",
                             R"({"do": "success", "type": "0xd008", "body": [{"str": "<a color=\"ffffd700\">First Steps</a>"}]})"}) {
        ASSERT_TRUE(play->gameServer()->act(push));
    }
    ASSERT_TRUE(answered([] {
        quorvel::Post* banner = quorvel::Post::peekInstance();
        return banner != nullptr && banner->getCurrentLabel() != nullptr;
    }, 90)) << "the announcement reached the banner";
    still(45);
    shot("10f-hud-periphery");
    ASSERT_TRUE(play->runUntil([] {
        quorvel::Post* banner = quorvel::Post::peekInstance();
        return banner == nullptr || !banner->isShowing();
    }, 900)) << "the banner ran out and faded";
    // The chat: the strip's button opens the window, a line is typed and
    // sent; the stand-in echoes it and Bryn answers in private.
    quorvel::TouchChat* strip = quorvel::TouchChat::current();
    ASSERT_NE(strip, nullptr) << "the HUD's chat strip";
    play->tapAt(PlaySession::viewPointOf(strip->getChatButton()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::ChatRoomUI::getInstance() != nullptr; }, 60)) << "the chat window";
    quorvel::ChatRoomUI* chat = quorvel::ChatRoomUI::getInstance();
    play->tapAt(PlaySession::viewPointOf(chat->getInput()));
    ASSERT_TRUE(play->type("Hello everyone /03"));
    ASSERT_TRUE(play->tap("speak", chat));
    ASSERT_TRUE(answered([] {
        quorvel::ChatRoomUI* w = quorvel::ChatRoomUI::getInstance();
        return w != nullptr && w->getShown().size() >= 3;
    })) << "the echo and Bryn's answer";
    still(60);
    shot("10g-chat");
    ASSERT_TRUE(play->tap("close", chat));
    ASSERT_TRUE(play->runUntil([] { return quorvel::ChatRoomUI::getInstance() == nullptr; }, 60)) << "the chat closed";
    still(30);
}

}  // namespace
