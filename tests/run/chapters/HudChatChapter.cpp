// The play-through's chapter: the HUD's periphery as the server feeds it
// (the clock, a pending count, an announcement, an achievement tip), the
// server's bottom message below the middle until it goes, then the chat
// window with a line sent and answered; then a private partner
// named through the channel choice and a face picked from the grid, sent
// to him; then the channel settings, one channel turned on and found on
// when they are opened again.
#include <gtest/gtest.h>

#include "game/features/chat/ChannelSetting.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatMarkup.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/EnterName.h"
#include "game/features/chat/SelectChannel.h"
#include "game/features/chat/SelectFace.h"
#include "game/features/chat/TouchChat.h"
#include "game/ui/ImageButton.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/hud/BottomMessage.h"
#include "game/ui/hud/Post.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"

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

    // The town crier's bottom message: title and text below the middle of
    // the map; the same push again keeps the line and its time, and the
    // line goes by itself.
    stepName("10f1-bottom-message");
    ASSERT_TRUE(push(*play, "world_hud.py", "bottom"));
    const auto line = [] {
        quorvel::BottomMessage* bottom = quorvel::BottomMessage::getInstance();
        return bottom != nullptr ? bottom->getLine() : nullptr;
    };
    ASSERT_TRUE(answered([&line] { return line() != nullptr && line()->isVisible() && !line()->getPlainText().empty(); }))
        << "the bottom message";
    still(30);
    EXPECT_EQ(line()->getPlainText(), "Town crier\nThe gates close at dusk: come back inside the walls before dark.");
    shot("10f1-bottom-message");
    const float left = quorvel::BottomMessage::getInstance()->getTimeLeft();
    ASSERT_TRUE(push(*play, "world_hud.py", "bottom"));
    play->settle();
    play->frames(1);
    EXPECT_LT(quorvel::BottomMessage::getInstance()->getTimeLeft(), left) << "the same text again starts no new time";
    ASSERT_TRUE(play->runUntil([] { return quorvel::BottomMessage::getInstance()->getTimeLeft() <= 0; }, 600))
        << "the bottom message ran out";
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

    // Private chat: the channel button's choice asks for the partner's
    // name first; a confirmed name closes both and the window talks to him.
    constexpr int kPrivate = 2, kBlueFace = 3;
    // The window's button of a channel, and the choice's.
    const auto channelButton = [](int c) { return "channel" + std::to_string(c); };
    const auto choiceButton = [](int c) { return c == 0 ? std::string("pindao") : "pindao" + std::to_string(c); };
    const int talkedOn = chat->getSendChannel();
    ASSERT_TRUE(play->tap(channelButton(talkedOn), chat)) << "the channel button";
    ASSERT_TRUE(answered([] { return top<quorvel::SelectChannel>() != nullptr; })) << "the channel choice";
    ASSERT_TRUE(play->tap(choiceButton(kPrivate), top<quorvel::SelectChannel>())) << "Private";
    ASSERT_TRUE(answered([] { return top<quorvel::EnterName>() != nullptr; })) << "the name entry";
    play->tapAt(PlaySession::viewPointOf(play->widget("shuru", top<quorvel::EnterName>())));
    ASSERT_TRUE(play->type("Bryn"));
    ASSERT_TRUE(answered([] { return top<quorvel::EnterName>()->getName() == "Bryn"; })) << "the name typed";
    still(30);
    shot("10g1-chat-partner");
    ASSERT_TRUE(play->tap("queding", top<quorvel::EnterName>()));
    ASSERT_TRUE(answered([chat] { return hudWindow() == chat; })) << "both dialogs closed";
    EXPECT_EQ(chat->getSendChannel(), kPrivate);
    EXPECT_EQ(quorvel::ChatData::getInstance()->getPrivateTarget(), "Bryn");
    EXPECT_TRUE(shown(play->widget(channelButton(kPrivate), chat))) << "the window shows the private channel";
    EXPECT_FALSE(shown(play->widget(channelButton(talkedOn), chat)));

    // A face from the grid goes into the line; the grid stays for more
    // until its shade is tapped.
    ASSERT_TRUE(play->tap("expression", chat)) << "Face";
    ASSERT_TRUE(answered([] { return top<quorvel::SelectFace>() != nullptr; })) << "the face grid";
    still(30);
    shot("10g2-chat-faces");
    sg2d::SGNode* blue = withUserTag(top<quorvel::SelectFace>(), kBlueFace);
    ASSERT_NE(blue, nullptr) << "the blue face";
    play->tapAt(PlaySession::viewPointOf(blue));
    ASSERT_TRUE(answered([chat] { return chat->getComposed() == "/03"; })) << "the face in the line";
    ASSERT_NE(top<quorvel::SelectFace>(), nullptr) << "the grid stays open";
    play->tapAt(PlaySession::viewPointOf(play->widget("totalcontainers", top<quorvel::SelectFace>()), 0.9f, 0.1f));
    ASSERT_TRUE(answered([chat] { return hudWindow() == chat; })) << "the grid closed";
    // Voice is offered on this channel: its talk button stands beside the
    // line, which still takes a tap and typed words.
    EXPECT_TRUE(shown(play->widget("anzhusongkai", chat))) << "the talk button";
    play->tapAt(PlaySession::viewPointOf(chat->getInput()));
    ASSERT_TRUE(play->type(" hi"));
    ASSERT_TRUE(answered([chat] { return chat->getComposed() == "/03 hi"; })) << "typed after the face";

    // Sent to Bryn: the stand-in echoes the private line with the face.
    const size_t before = chat->getShown().size();
    ASSERT_TRUE(play->tap("speak", chat));
    ASSERT_TRUE(answered([chat, before] { return chat->getShown().size() == before + 1; })) << "the private echo";
    const quorvel::ChatMessage& echo = chat->getShown().back();
    EXPECT_EQ(echo.name, "Bryn");
    EXPECT_EQ(echo.text.rfind(quorvel::chat::faceElement(kBlueFace), 0), 0u) << "the blue face picked, as its picture";
    EXPECT_NE(echo.text.find(" hi"), std::string::npos) << "the words typed after it";
    EXPECT_EQ(echo.outgoing, 1);
    EXPECT_EQ(chat->getComposed(), "") << "the line emptied once sent";
    still(60);
    shot("10g3-chat-private");

    // Back on the channel the chapter found, so the window is left as it was.
    ASSERT_TRUE(play->tap(channelButton(kPrivate), chat)) << "the private channel's button";
    ASSERT_TRUE(answered([] { return top<quorvel::SelectChannel>() != nullptr; })) << "the channel choice";
    ASSERT_TRUE(play->tap(choiceButton(talkedOn), top<quorvel::SelectChannel>()));
    ASSERT_TRUE(answered([chat] { return hudWindow() == chat; })) << "the choice closed";
    EXPECT_EQ(chat->getSendChannel(), talkedOn);

    // The channel settings show the mask the server keeps; Private turned
    // on is stored, and the settings opened again show it on.
    constexpr int kPrivateToggle = 5;
    const auto settings = [] {
        auto* d = top<quorvel::ChannelSetting>();
        return d != nullptr && d->hasMask() ? d : nullptr;
    };
    ASSERT_TRUE(play->tap("setup", chat)) << "Set";
    ASSERT_TRUE(answered([settings] { return settings() != nullptr; })) << "the settings with the stored mask";
    EXPECT_EQ(settings()->getMask(), 0xF8000000u);
    ASSERT_NE(settings()->findToggle(kPrivateToggle), nullptr) << "the Private toggle";
    EXPECT_FALSE(settings()->findToggle(kPrivateToggle)->isChecked());
    still(30);
    shot("10g4-chat-channels");
    play->tapAt(PlaySession::viewPointOf(settings()->findToggle(kPrivateToggle)));
    const std::string saved = "Channel settings saved.";
    ASSERT_TRUE(answered([&saved] { return quorvel::TopMessage::getInstance()->getMessageTimeLeft(saved) > 0; }))
        << "the store's answer";
    EXPECT_EQ(settings()->getMask(), 0xFC000000u) << "Private's bit added to the mask";
    ASSERT_TRUE(play->tap("close", settings()));
    ASSERT_TRUE(answered([chat] { return hudWindow() == chat; })) << "the settings closed";
    ASSERT_TRUE(play->tap("setup", chat)) << "Set again";
    ASSERT_TRUE(answered([settings] { return settings() != nullptr; })) << "the settings again";
    EXPECT_EQ(settings()->getMask(), 0xFC000000u) << "the server kept the mask sent";
    EXPECT_TRUE(settings()->findToggle(kPrivateToggle)->isChecked()) << "Private on when opened again";
    still(30);
    shot("10g5-chat-channels-kept");
    ASSERT_TRUE(play->tap("close", settings()));
    ASSERT_TRUE(answered([chat] { return hudWindow() == chat; })) << "the settings closed again";

    ASSERT_TRUE(play->tap("close", chat));
    ASSERT_TRUE(play->runUntil([] { return quorvel::ChatRoomUI::getInstance() == nullptr; }, 60)) << "the chat closed";
    still(30);
}

}  // namespace
