// The chat store: its limits and trimming, the private-line sound, the
// server's chat lines and refusals, voice queueing and the automatic reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "game/core/UserData.h"
#include "game/features/chat/VoiceCallBackManager.h"
#include "game/net/OnHookSetResponse.h"
#include "game/world/ProtectionAI.h"
#include "tests/game/features/chat/ChatTestSupport.h"

namespace {

using chattest::ChatTest;
namespace chat = quorvel::chat;

// The store hands its voice lines to the voice manager's auto-play names.
const std::vector<std::string>& autoPlayNames() {
    // The list is returned by reference, so every call reads the queue as it stands at that
    // moment. Tests that use it reset the manager first, or names queued earlier would count.
    return quorvel::VoiceCallBackManager::getInstance()->getAutoPlayNames();
}

// Copies the texts in store order, oldest first. As copies they stay usable after a later add or
// clearAll() removes the messages that the pointers refer to.
std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const quorvel::ChatMessage* m : quorvel::ChatData::getInstance()->getMessages()) out.push_back(m->text);
    return out;
}

TEST_F(ChatTest, TheStoreKeepsFiftyGivingUpTheOldestOfAGroupAboveItsShare) {
    // The lines are "0" to "50", one more than the store holds, so adding "50" pushes out "0" and
    // "1" becomes the front.
    for (int i = 0; i < 51; ++i) add(chat::kChannel1, 5, "Bryn", std::to_string(i));
    EXPECT_EQ(store()->size(), 50u);
    EXPECT_EQ(texts().front(), "1") << "the oldest channel-1 line went";
    EXPECT_EQ(store()->getCount(1), 50);

    quorvel::ChatData::clearAll();
    for (int i = 0; i < 50; ++i) add(chat::kChannel1, 5, "Bryn", std::to_string(i));
    // Channel 1 holds 50 lines here, far above its share of 10, so it pays for the private line
    // with its own "0". The private group has a single line and loses nothing.
    add(chat::kPrivate, 5, "Bryn", "private");
    EXPECT_EQ(store()->size(), 50u);
    EXPECT_EQ(texts().back(), "private") << "the private line stays";
    EXPECT_EQ(texts().front(), "1");
    EXPECT_EQ(store()->getCount(4), 1);

    quorvel::ChatData::clearAll();
    // Listed in the order of the count indexes 0 to 4. Five groups of ten lines fill the store to
    // exactly 50 with no group above its share.
    const uint32_t groups[] = {chat::kChannel0, chat::kChannel1, chat::kLegion, chat::kTeam, chat::kPrivate};
    for (uint32_t type : groups) {
        for (int i = 0; i < 10; ++i) add(type, 5, "Bryn", std::to_string(type >> 24) + "-" + std::to_string(i));
    }
    // This makes eleven legion lines, so the legion group gives up "32-0", although channel 0's
    // "64-0" is the oldest line of the whole store. The numbers are the top byte of each type
    // word.
    add(chat::kLegion, 5, "Bryn", "legion-new");
    EXPECT_EQ(store()->size(), 50u);
    const std::vector<std::string> kept = texts();
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "32-0"), 0) << "the oldest legion line went";
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "64-0"), 1) << "channel 0 kept its oldest";
    for (int g = 0; g < 5; ++g) EXPECT_EQ(store()->getCount(g), 10) << g;
}

TEST_F(ChatTest, SystemLinesAreCountedNowhereAndTheOldestGoesFirst) {
    // With system lines alone there is no group to trim, so plain age decides: of "0" to "59" the
    // first ten go and "10" is left in front.
    for (int i = 0; i < 60; ++i) add(chat::kSystem, 0, "", std::to_string(i));
    EXPECT_EQ(store()->size(), 50u);
    EXPECT_EQ(texts().front(), "10");
    for (int g = 0; g < 5; ++g) EXPECT_EQ(store()->getCount(g), 0) << g;
    EXPECT_EQ(store()->getCapacity(), 50);
    // Channel lines above their share go before system lines.
    for (int i = 0; i < 11; ++i) add(chat::kChannel1, 5, "Bryn", "c" + std::to_string(i));
    // The first ten channel lines each displace a system line, leaving 40 and 10. The eleventh
    // puts channel 1 above its share, so it costs a channel line and the 40 system lines stay.
    EXPECT_EQ(store()->size(), 50u);
    EXPECT_EQ(store()->getCount(1), 10);
}

// What decides is the sender of the previous private line, not whether the sender was ever seen.
// Senders 5, 5, 6 therefore give one sound, at the change from 5 to 6.
TEST_F(ChatTest, APrivateLineSoundsOnlyWhenTheLastPrivateLineWasAnothers) {
    add(chat::kPrivate, 5);
    EXPECT_TRUE(chattest::sounds().empty()) << "the first after login is silent";
    add(chat::kPrivate, 5);
    EXPECT_TRUE(chattest::sounds().empty()) << "the same sender again";
    add(chat::kPrivate, 6, "Mira");
    EXPECT_EQ(chattest::sounds(), std::vector<int>{quorvel::ChatData::kSoundPrivateChat});
}

TEST_F(ChatTest, TheServersLinesAreStoredSafelyAndSystemLinesPosted) {
    ASSERT_TRUE(openHud());
    receive(0x8004, line(chat::kSystem, 0, "Herald", "<f color=\"ffff0000\">Sale</f> now"));
    // Two type bits are set here. The line is stored, but it keeps its name and is not posted,
    // since the system treatment goes to the exact system word and not to any word holding that
    // bit.
    receive(0x8004, line(chat::kSystem | chat::kTeam, 0, "Herald", "team notice"));
    receive(0x8004, line(chat::kChannel1, 9, "Br<i>yn", "<img src=\"x\"/>&", 2, 4));
    std::vector<const quorvel::ChatMessage*> all = store()->getMessages();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->showName, 0) << "a system line shows no name";
    EXPECT_EQ(all[1]->showName, 1);
    EXPECT_EQ(chattest::posts(), std::vector<std::string>{"Sale now"}) << "posted once, without tags";
    // The markup is escaped before it is stored, so it can be shown as text but never build a
    // picture. The c container is there because the text has a slash in it.
    EXPECT_EQ(all[2]->text, "<c>&lt;img src=&quot;x&quot;/&gt;&amp;</c>");
    EXPECT_EQ(all[2]->name, "Br<i>yn") << "names are kept plain and escaped where shown";
    EXPECT_EQ(all[2]->nation, 2);
    EXPECT_EQ(all[2]->server, 4);

    // A body cut anywhere adds nothing.
    const nettest::Body whole = line(chat::kChannel1, 9, "Bryn", "hello", 1, 1);
    // Tries every length from 0 to one byte short of the whole body. The full length is left out
    // because it would be a valid line and would raise the count.
    for (size_t n = 0; n < whole.size(); ++n) {
        nettest::PacketPtr p = nettest::reply(0x8004, whole.prefix(n));
        store()->onReceived(p.get());
    }
    EXPECT_EQ(store()->size(), 3u);
}

TEST_F(ChatTest, RefusalsShowTheirNoticeAndTheEchoIsStoredAsOwn) {
    ASSERT_TRUE(openHud());
    struct Case {
        uint16_t type;
        uint8_t code;
        // An empty body means that no string at all is written into the packet, which differs from
        // sending an empty string.
        std::string body, notice;
    } cases[] = {
        {0x8001, 7, "", "chat error code:7"},
        {0x8001, 1, "", "t6/13"},
        {0x8001, 6, "", "t6/18"},
        {0x8003, 1, "", "t6/72"},
        {0x8003, 3, "", "t6/8"},
        {0x8003, 7, "", "t6/12"},
        {0x8003, 8, "<b>Muted</b>", "<b>Muted</b>"},
        {0x8003, 9, "", "chat error code:9"},
        {0x8007, 2, "", "t6/73"},
    };
    // The same code can mean different things by message type: 7 gives the general error text for
    // 0x8001 but t6/12 for 0x8003. The notice is read after each packet, before the next one can
    // replace it.
    for (const Case& c : cases) {
        nettest::Body b;
        if (!c.body.empty()) b.str(c.body);
        receive(c.type, b, c.code);
        EXPECT_EQ(noticeText(), c.notice) << std::hex << c.type << " code " << int(c.code);
    }
    EXPECT_EQ(store()->size(), 0u) << "a refusal adds no line";

    nettest::Body echo;
    // The echo starts with the partner's role id and carries the name and the text between two
    // single bytes. The stored line takes id, name and text from here and is marked as outgoing.
    echo.u32(2201).u8(1).str("Bryn").str("see you").u8(0);
    receive(0x8001, echo);
    std::vector<const quorvel::ChatMessage*> all = store()->getMessages();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->type, chat::kPrivate);
    EXPECT_EQ(all[0]->outgoing, 1);
    EXPECT_EQ(all[0]->roleId, 2201);
    EXPECT_EQ(all[0]->name, "Bryn");
    EXPECT_EQ(all[0]->text, "see you");
    // One line is already stored from the whole echo, so the count must stay at 1 through every
    // shortened copy.
    for (size_t n = 0; n < echo.size(); ++n) {
        nettest::PacketPtr p = nettest::reply(0x8001, echo.prefix(n));
        store()->onReceived(p.get());
    }
    EXPECT_EQ(store()->size(), 1u) << "a short echo adds nothing";
}

TEST_F(ChatTest, ClearAllDropsTheStoreAndANewOneStartsOnChannelOne) {
    // current() reports the store without making one, while add() and store() bring a new one into
    // being. That is why current() is checked first after each clearing.
    quorvel::ChatData::clearAll();
    EXPECT_EQ(quorvel::ChatData::current(), nullptr);
    add(chat::kChannel1);
    store()->setSendChannel(4);
    store()->setPrivateTarget("Bryn");
    quorvel::ChatData::clearAll();
    // The second call finds no store and must be harmless.
    quorvel::ChatData::clearAll();
    EXPECT_EQ(quorvel::ChatData::current(), nullptr);
    EXPECT_EQ(store()->size(), 0u);
    EXPECT_EQ(store()->getSendChannel(), 1);
    EXPECT_EQ(store()->getPrivateTarget(), "");
}

TEST_F(ChatTest, VoiceLinesAreQueuedOnlyFromOthersWithSafeNames) {
    quorvel::VoiceCallBackManager::getInstance()->reset();
    ASSERT_TRUE(openHud("Aster"));
    // Index 3 switches on automatic play for team lines. This test does not switch on the
    // legion's, which the legion case below relies on.
    quorvel::voiceSettings()[3] = true;
    const std::string voice = chat::buildVoiceContent("v1.amr", "4");
    // The sender's name equals the one given to openHud(), which makes this the player's own line
    // even though its content is valid.
    add(chat::kTeam, 5, "Aster", voice);
    EXPECT_TRUE(autoPlayNames().empty()) << "the player's own line";
    add(chat::kTeam, 6, "Bryn", chat::buildVoiceContent("../../x.amr", "4"));
    EXPECT_TRUE(autoPlayNames().empty()) << "a name leaving the voice folder";
    add(chat::kLegion, 6, "Bryn", voice);
    EXPECT_TRUE(autoPlayNames().empty()) << "legion voice is off";
    // The rejected cases come first, while the queue must still be empty. This line is the first
    // that may enter it, and the identical one after it must not add a second entry.
    add(chat::kTeam, 6, "Bryn", voice);
    add(chat::kTeam, 6, "Bryn", voice);
    EXPECT_EQ(autoPlayNames(), std::vector<std::string>{"v1.amr"}) << "queued once";
    EXPECT_TRUE(store()->getMessages().back()->isVoice());
}

TEST_F(ChatTest, AVoiceNameLeavingTheVoiceFolderMakesATextLine) {
    quorvel::VoiceCallBackManager::getInstance()->reset();
    // With the settings on, an empty queue shows that the file name was refused and not that
    // playing was switched off.
    quorvel::voiceSettings()[1] = quorvel::voiceSettings()[3] = true;
    // A plain step up, an absolute path, a path that enters a folder and then climbs out twice,
    // and a step up written with a backslash.
    for (const char* name : {"../up.amr", "/up.amr", "a/../../up.amr", "..\\up.amr"}) {
        SCOPED_TRACE(name);
        // The store grows over the four names to eight lines, well below its limit of 50, so
        // nothing is trimmed and the index of the first new line stays right.
        const size_t before = store()->size();
        add(chat::kTeam, 6, "Bryn", chat::buildVoiceContent(name, "4"));
        add(chat::kPrivate, 6, "Bryn", chat::buildVoiceContent(name, "4"));
        const std::vector<const quorvel::ChatMessage*> lines = store()->getMessages();
        ASSERT_EQ(lines.size(), before + 2);
        for (size_t i = before; i < lines.size(); ++i) {
            const quorvel::ChatMessage* m = lines[i];
            EXPECT_FALSE(m->isVoice());
            EXPECT_TRUE(m->voiceFile.empty());
            EXPECT_FALSE(m->text.empty()) << "the line is kept as text";
        }
        EXPECT_TRUE(autoPlayNames().empty());
    }
}

TEST_F(ChatTest, DuringAutoFightAPrivateLineIsAnsweredOncePerSender) {
    quorvel::g_userData->reset();
    quorvel::ProtectionAI* protection = quorvel::g_userData->getProtectionAI();
    ASSERT_NE(protection, nullptr);
    protection->getSettings().autoReply = 1;
    protection->setAutoReplyText("Busy fighting");
    auto privateFrom = [&](int32_t id, const char* name) {
        receive(0x8004, line(chat::kPrivate, id, name, "hello?"));
    };
    privateFrom(5, "Bryn");
    EXPECT_TRUE(sent().empty()) << "no automatic fight, no answer";

    // Bryn's line from before the run must not count as answered: the first line after the start
    // still gets its reply.
    quorvel::g_userData->startOnHook(0);
    privateFrom(5, "Bryn");
    privateFrom(5, "Bryn");
    privateFrom(6, "Mira");
    receive(0x8004, line(chat::kChannel1, 7, "Cole", "hello?"));
    std::vector<worldtest::Sent> out = sent(2);
    ASSERT_EQ(out.size(), 2u) << "one answer per sender, none to a channel line";
    EXPECT_EQ(out[0].type, 0x8000);
    nettest::Body expected;
    // The reply has the same form as a private line typed in the chat window: role id, name, text,
    // then two zero bytes as no link is attached.
    expected.u32(5).str("Bryn").str("Busy fighting").u8(0).u8(0);
    EXPECT_EQ(out[0].body, expected.hex());

    forget();
    // Ending the run and starting another forgets who was answered. Bryn's line between the runs
    // gets nothing, so the one reply counted below belongs to the second run.
    quorvel::g_userData->stopOnHook(0);
    privateFrom(5, "Bryn");
    quorvel::g_userData->startOnHook(0);
    privateFrom(5, "Bryn");
    EXPECT_EQ(sent(1).size(), 1u) << "a new run answers again";
    forget();
    protection->setAutoReplyText("");
    // A sender not used before, so that the silence comes from the empty text and not from the
    // rule of one answer per sender.
    privateFrom(8, "Dara");
    EXPECT_TRUE(sent().empty()) << "no text, no answer";
    // The user data is global, so a run left on would reach into later tests.
    quorvel::g_userData->stopOnHook(0);
}

TEST_F(ChatTest, AChatLineIsLoggedByRoleAndLengthNotByItsWords) {
    // The level is saved and put back before the checks, so a failed check cannot leave debug
    // logging on for other tests.
    const sg2d::SGLogLevel level = sg2d::SGGetLogLevel();
    sg2d::SGSetLogLevel(sg2d::kSGLogDebug);
    testing::internal::CaptureStdout();
    receive(0x8004, line(chat::kPrivate, 4242, "Secretname", "meet me at the old mill"));
    const std::string log = testing::internal::GetCapturedStdout();
    sg2d::SGSetLogLevel(level);
    EXPECT_EQ(log.find("old mill"), std::string::npos) << log;
    EXPECT_EQ(log.find("Secretname"), std::string::npos) << log;
    // Finding the role id proves that the line was logged at all; on an empty log the two checks
    // above would pass without meaning anything.
    EXPECT_NE(log.find("4242"), std::string::npos) << log;
    // "meet me at the old mill" is 23 bytes long.
    EXPECT_NE(log.find("23 bytes"), std::string::npos) << log;
    EXPECT_EQ(store()->size(), 1u);
}

}  // namespace
