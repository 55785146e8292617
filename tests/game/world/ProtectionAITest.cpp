// Protection and gathering on a controlled clock, and the world's rows for
// the fight's and protection's messages. The store's own protection AI is
// stopped so the scene's ticks stay out of the counts; the potion tests run
// their own AI over the test's world.
#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "game/features/autofight/AutoFightMessages.h"
#include "game/net/OnHookSetResponse.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GatherAI.h"
#include "game/world/InteractMetiral.h"
#include "game/world/OnHookAI.h"
#include "game/world/ProtectionAI.h"
#include "tests/game/world/WorldUnitsSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using nettest::Body;
using quorvel::ProtectionAI;
using worldtest::unitId;

// Feeds seconds and server messages to the protection, gathering and fight code and checks the
// packets, notices and state that result. The potion tests step a local AI by calling update(),
// while the settings and message tests work on the store's own AI and its record. Packets pile up
// between steps, so forget() comes before the step whose requests are counted. The fixture sets up
// the map, the player's bars and the texts first, and tests then lower hp or fill the bag.
constexpr uint32_t kPotion = 9001;

// Only the missing-potion warning needs a real pattern, because a name is put into it. Other texts
// come back as their table and id, such as "t6/222".
std::string texts(int table, int id) {
    if (table == 6 && id == 188) return "No {0%s} left";
    return widgettest::fixedText(table, id);
}

class ProtectionAITest : public worldtest::WorldUnitsTest {
protected:
    void SetUp() override {
        WorldUnitsTest::SetUp();
        // The fight's and the potions' messages are the feature's, as in the game.
        quorvel::autofight::registerMessages();
        quorvel::g_userData->reset();
        openOnMap(5, 5);
        quorvel::g_userData->getProtectionAI()->stop();
        quorvel::UITextLookup::set(&texts);
        // Full bars, so no potion is due until a test lowers hp.
        me()->setMaxHp(1000);
        me()->setHp(1000);
        me()->setMaxMp(1000);
        me()->setMp(1000);
    }
    void TearDown() override {
        // The gathering test leaves a fight running; it is ended before the base fixture is torn
        // down.
        quorvel::g_userData->stopOnHook(0);
        WorldUnitsTest::TearDown();
    }
    // Gives the AI a function to ask for the world instead of a fixed pointer.
    static quorvel::GameWorld* sceneWorld() { return quorvel::OnHookAI::sceneWorld(); }
    // A running AI whose health entry uses the potion.
    std::unique_ptr<ProtectionAI> protection(int threshold = 50) {
        auto p = std::make_unique<ProtectionAI>(&sceneWorld);
        p->setPotion(0, kPotion, 501, 2);
        p->setThreshold(0, threshold);
        // Threshold 0 turns the second entry off, so the requests counted come from the first one
        // alone.
        p->setThreshold(1, 0);
        p->getSettings().potions[0].itemName = "Red potion";
        p->getSettings().potions[0].price = 100;
        p->start();
        return p;
    }
    void bag(uint16_t potions) {
        // With 0 the store still gets a pack, only an empty one, which is the state the
        // missing-potion tests need.
        auto* reply = new quorvel::PacksackResponse();
        reply->makeEmpty(1);
        quorvel::g_userData->setPack1(reply);
        if (potions == 0) return;
        auto* item = new quorvel::PropItemDisplay();
        item->templateId = kPotion;
        item->count = potions;
        reply->getPack()->setItem(0, item);
    }
    // Waits for `expected` packets (a moment when 0), then counts the requests.
    int potionRequests(size_t expected) {
        int n = 0;
        // Bodies are hex text, so "00" is a single zero byte. `expected` only says how many
        // packets to wait for; the count itself covers what really came.
        for (const worldtest::Sent& s : sent(expected)) n += s.type == 0x2a02 && s.body == "00" ? 1 : 0;
        return n;
    }
    // Whether the notice shows the text now; then replaced, so the next one
    // with the same text is seen.
    bool noticed(const std::string& text) {
        quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
        if (top == nullptr || top->getMessageTimeLeft(text) <= 0) return false;
        // Without this the old notice would still have time left, and one warning would be counted
        // again on every later update.
        top->addMessage("-", 0, 0);
        return true;
    }
    quorvel::InteractMetiral* objectAt(uint32_t n, int px, int py) {
        dispatch(0x9006, Body().id(unitId(5, n)).u16(px / 32).u16(py / 32).u8(0).str("herb").u16(0).u16(2101).str(
                             "picking").u16(2).u32(0).u32(60));
        auto* o = unit<quorvel::InteractMetiral>(unitId(5, n));
        // The message carries whole tiles of 32 pixels, so 376 arrives as tile 11 and loses its
        // remainder. The exact place is put back because the gathering test compares distances in
        // pixels.
        if (o != nullptr) o->setPosition(sg2d::SGPoint(float(px), float(py)));
        return o;
    }
};

TEST_F(ProtectionAITest, TheThresholdComparesWholePercentsAndAFullOrEmptyBarNever) {
    bag(2);
    struct Case {
        int hp, maxHp;
        bool sends;
    } cases[] = {{500, 1000, true}, {509, 1000, true}, {510, 1000, false}, {0, 0, false}, {1000, 1000, false}};
    // Percentages are cut to whole numbers: 509 of 1000 is 50 and still meets the threshold of 50,
    // 510 is 51 and does not. A maximum of 0 has no percentage and must send nothing. Each case
    // gets a new AI, so no timer carries over.
    for (const Case& c : cases) {
        me()->setMaxHp(c.maxHp);
        me()->setHp(c.hp);
        auto p = protection();
        forget();
        p->update(0.3f);
        EXPECT_EQ(potionRequests(c.sends ? 1 : 0) == 1, c.sends) << c.hp << "/" << c.maxHp;
    }
}

TEST_F(ProtectionAITest, ARequestRepeatsEveryThreeSecondsAndThresholdZeroIsOff) {
    bag(2);
    me()->setHp(100);
    auto p = protection();
    forget();
    // The first request goes out on the first update, at 0.3 s, the second about 3 s later, and a
    // third would fall just after the 6 s are over.
    for (int i = 0; i < 20; ++i) p->update(0.3f);  // 6 s
    EXPECT_EQ(potionRequests(2), 2);
    p->setThreshold(0, 0);
    // The entry is on and its timer has run out, so only the threshold of 0 can hold the request
    // back.
    p->getSettings().potions[0].enabled = 1;
    p->getSettings().potions[0].useTimer = 0;
    forget();
    for (int i = 0; i < 20; ++i) p->update(0.3f);
    EXPECT_EQ(potionRequests(0), 0);
}

TEST_F(ProtectionAITest, AMissingPotionWarnsOncePerMinuteAndWithAutoBuyBuysOrWarnsEveryTenSeconds) {
    bag(0);
    me()->setHp(100);
    const std::string missing = "No Red potion left";
    auto p = protection();
    // The check repeats every 3 s; the warning at most once a minute.
    auto count = [&](const std::string& text, double seconds) {
        int n = 0;
        // Adding 0.5 rounds to the nearest count, so 59.7 s gives 199 updates even if the division
        // falls slightly short.
        for (int i = 0; i < int(seconds / 0.3 + 0.5); ++i) {
            p->update(0.3f);
            n += noticed(text) ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(count(missing, 59.7), 1);
    // The first warning came on the first update, so the minute ends during these 4.5 s; they span
    // more than one 3 s check, and the next warning must fall among them.
    EXPECT_EQ(count(missing, 4.5), 1) << "the next after the minute";

    p->setAutoBuy(1);
    quorvel::g_userData->setGold(100);
    // The checks above left the timer running; clearing it makes the purchase due on the very next
    // update.
    p->getSettings().potions[0].useTimer = 0;
    forget();
    p->update(0.3f);
    EXPECT_EQ(potionRequests(1), 1) << "price 100, gold 100: the server buys and uses";

    // One gold short of the price, where 100 was just enough. The notice timer is cleared too, or
    // the wait from the earlier warning could hide this one.
    quorvel::g_userData->setGold(99);
    p->getSettings().potions[0].useTimer = 0;
    p->getSettings().potions[0].noticeTimer = 0;
    forget();
    EXPECT_EQ(count("t6/222", 9.9), 1) << "at once, then not for ten seconds";
    // 9.9 s and 4.5 s make 14.4 s in all, which passes the ten second wait once but not twice.
    EXPECT_EQ(count("t6/222", 4.5), 1);
    EXPECT_EQ(potionRequests(0), 0);
}

TEST_F(ProtectionAITest, ThePotionNameIsPlainTextInTheWarning) {
    bag(0);
    me()->setHp(100);
    auto p = protection();
    // A tag inside the name must appear as characters and not colour the notice, so the expected
    // text below is escaped as well.
    p->getSettings().potions[0].itemName = "<f color=\"ffff0000\">Free</f>";
    p->update(0.3f);
    EXPECT_TRUE(noticed("No " + qv::escapeMarkup(p->getSettings().potions[0].itemName) + " left"));
}

TEST_F(ProtectionAITest, TheNearestObjectIsGatheredAndNoneInReachStopsGathering) {
    // The player stands at (176, 176), the middle of tile 5, so the objects are 200 and 150 pixels
    // away and the second must be chosen although it was added later.
    quorvel::InteractMetiral* far = objectAt(1, 176 + 200, 176);
    quorvel::InteractMetiral* near = objectAt(2, 176, 176 + 150);
    ASSERT_NE(far, nullptr);
    ASSERT_NE(near, nullptr);
    world()->startGathering();
    quorvel::GatherAI* ai = world()->getGatherAI();
    ASSERT_NE(ai, nullptr);
    // The first update only picks the target; acting on it and starting the wait take a second
    // one.
    ai->update(0.016f);
    EXPECT_EQ(me()->getTarget(), near);
    ai->update(0.016f);
    EXPECT_GT(ai->getTimer(), quorvel::GatherAI::kAfterGather - 0.01f) << "acted on it, then waits";
    world()->stopGathering();

    // The old target is dropped first, so the last check can tell that none was chosen. Both
    // objects then move to 700 pixels, beyond the reach of 640.
    me()->clearTarget();
    far->setPosition(sg2d::SGPoint(176 + 700, 176));
    near->setPosition(sg2d::SGPoint(176, 176 + 700));
    world()->startGathering();
    world()->getGatherAI()->update(0.016f);
    EXPECT_EQ(world()->isGathering(), 0) << "nothing within 640 px: gathering stopped";
    EXPECT_EQ(me()->getTarget(), nullptr);
}

TEST_F(ProtectionAITest, GatheringPausesARunningFight) {
    quorvel::g_userData->startOnHook(1);
    quorvel::OnHookAI* fight = quorvel::g_userData->getOnHookAI();
    world()->startGathering();
    EXPECT_TRUE(fight->hasPauseReason(quorvel::OnHookAI::kPauseGathering));
    world()->stopGathering();
    // Not paused at all means that gathering took back its own reason and left no other behind.
    EXPECT_FALSE(fight->isPaused());
}

TEST_F(ProtectionAITest, OneChangeSavesOnceAndAnUnchangedSaveSendsNothing) {
    ProtectionAI* p = quorvel::g_userData->getProtectionAI();
    p->save();
    p->setOfferExchange(1);
    p->save();
    EXPECT_EQ(sentTypes().size(), 0u) << "nothing changed (the exchange offer is silent)";
    p->setOptionNine(1);
    p->save();
    // The save before it has already sent the change, so this one finds nothing new and only one
    // packet goes out.
    p->save();
    std::vector<worldtest::Sent> out = sent(1);
    forget();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x590a);
    EXPECT_EQ(out[0].body.substr(out[0].body.size() - 4), "0100") << "option nine on goes out as 0";
}

TEST_F(ProtectionAITest, ThePotionAnswerRaisesTheTimerOnARefusalAndRestartsItOnSuccess) {
    // A reference into the store's record, so each answer dispatched below shows in it directly.
    // The last argument of dispatch is the answer's flag: 1 refuses, 0 accepts.
    quorvel::OnHookProtectEntry& e = quorvel::g_userData->getProtectionAI()->getSettings().potions[1];
    e.cooldown = 4;
    e.useTimer = 3;
    EXPECT_TRUE(dispatch(0x2a03, Body().u8(1).u32(2), 1));
    EXPECT_FLOAT_EQ(e.useTimer, 3) << "a smaller value keeps the timer";
    EXPECT_TRUE(dispatch(0x2a03, Body().u8(1).u32(7), 1));
    EXPECT_FLOAT_EQ(e.useTimer, 7);
    // On success the 9 seconds in the answer are ignored and the entry's own cooldown of 4 is
    // used, even though that lowers the timer from 7.
    EXPECT_TRUE(dispatch(0x2a03, Body().u8(1).u32(9), 0));
    EXPECT_FLOAT_EQ(e.useTimer, 4) << "accepted: the entry's cooldown";
    // Three of the five bytes arrive: the entry number and half of the seconds.
    EXPECT_TRUE(dispatchCut(0x2a03, Body().u8(1).u32(1), 3, 1));
    EXPECT_FLOAT_EQ(e.useTimer, 4) << "a short answer changes nothing";
    EXPECT_TRUE(dispatch(0x2a03, Body().u8(5).u32(9), 0)) << "an entry past the two is ignored";
}

TEST_F(ProtectionAITest, TheWorldReadsSettingsAndPricesIntoTheStoresRecord) {
    quorvel::OnHookSetResponse& s = quorvel::g_userData->getProtectionAI()->getSettings();
    Body b;
    b.u8(1).u8(1).u8(0).str("brb").u8(0).u8(0).u8(0).u8(0);
    for (int i = 0; i < 2; ++i) b.u8(1).u8(30).str("potion").u32(500).u8(1).u32(3).u32(80).u32(9001 + i);
    b.fill(9, 0).u8(1).u8(1);
    // Only the last byte is missing, so this proves that the whole body is read before any of it
    // reaches the record.
    EXPECT_TRUE(dispatchCut(0x5909, b, b.size() - 1));
    EXPECT_EQ(s.autoReplyText, "") << "a short body keeps the record";
    EXPECT_TRUE(dispatch(0x5909, b));
    EXPECT_EQ(s.autoReplyText, "brb");
    EXPECT_EQ(s.autoRevive, 1);
    EXPECT_EQ(s.potions[1].itemId, 9002u);
    // One price and one cooldown for each entry in turn: 120 and 5 for the first, 130 and 6 for
    // the second.
    EXPECT_TRUE(dispatch(0x590b, Body().u32(120).u32(5).u32(130).u32(6)));
    EXPECT_EQ(s.potions[0].price, 120u);
    EXPECT_FLOAT_EQ(s.potions[1].cooldown, 6);
}

TEST_F(ProtectionAITest, TheServerStartsAndStopsTheFightAndRevivesWhileItRuns) {
    quorvel::UserData* store = quorvel::g_userData;
    EXPECT_TRUE(dispatch(0x590f, Body().str("<b>busy</b>"), 1));
    EXPECT_FALSE(store->isOnHook());
    // The notice text is read only after a frame has run.
    frame();
    EXPECT_EQ(noticeText(), "<b>busy</b>") << "the refusal's reason as plain text";
    // Set before the start message, because the prediction is chosen when the fight starts.
    quorvel::UserDataSeed::scene(store).sceneKind = 1;
    EXPECT_TRUE(dispatch(0x590f));
    ASSERT_TRUE(store->isOnHook());
    EXPECT_EQ(store->getOnHookAI()->isHpPrediction(), 0) << "scene kind 1: no prediction";
    quorvel::UserDataSeed::scene(store).sceneKind = 0;

    forget();
    // Automatic revival is still off here, so this message gets no reply; the same message after
    // the switch gets one, and the single packet below covers both.
    EXPECT_TRUE(dispatch(0x3702));
    store->getProtectionAI()->setAutoRevive(1);
    EXPECT_TRUE(dispatch(0x3702));
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x3701);
    EXPECT_EQ(out[0].body, "02");

    forget();
    EXPECT_TRUE(dispatch(0x5911, Body().u8(1)));
    EXPECT_FALSE(store->isOnHook());
    EXPECT_EQ(store->session().onHookQueryFlag, 1) << "resumed on the next entry";
    EXPECT_EQ(sentTypes().size(), 0u) << "the server stopped it: no stop request";
    // Automatic revival is still on, so only the stopped fight can keep the reply from being sent.
    EXPECT_TRUE(dispatch(0x3702));
    EXPECT_EQ(sentTypes().size(), 0u) << "no revive once the fight stopped";
}

}  // namespace
