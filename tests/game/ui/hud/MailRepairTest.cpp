// The strip's first row on the game scene: packing hidden icons away, the
// wear colours, the skill arrow's level gate, the mail hop, the trading-run
// refusals, the hall-of-heroes prompt, and the world rows that feed it.
#include "game/ui/hud/MailRepair.h"

#include <gtest/gtest.h>

#include "engine/sprites/SGSprite.h"
#include "game/core/SoundController.h"
#include "game/net/MessageTypes.h"
#include "game/ui/PopUpUI.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"
#include "tests/game/ui/hud/HudTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using hudtest::HudTest;
using quorvel::MailRepair;

// Opens the strip on a live game scene and looks inside its components. What a test seeds before
// openStrip is there when the strip is built; what it seeds later needs a setter, a refresh or a
// dispatched row to show.
class MailRepairTest : public HudTest {
protected:
    MailRepair* openStrip() {
        if (openHud() == nullptr) return nullptr;
        return strip();
    }
    // The picture hangs under the layout box named after its slot, 1 to 7, and is found by tag;
    // null means the box is missing or has no picture.
    sg2d::SGNode* wearPicture(int n) {
        qv_uiedit::UEComponent* box = part(std::to_string(n));
        return box != nullptr ? box->getChildByTag(MailRepair::kWearPictureTag) : nullptr;
    }
    // Also 0 for a missing component, so a zero count alone does not prove that the component
    // exists.
    size_t children(const std::string& name) {
        qv_uiedit::UEComponent* c = part(name);
        return c != nullptr ? c->getChildrenCount() : 0;
    }
};

TEST_F(MailRepairTest, WithoutWearTheRowShiftsByTheWearWidthAndHiddenIconsLeaveNoGap) {
    quorvel::UserDataSeed::notices(quorvel::g_userData).unreadMailCount = 2;
    quorvel::UserDataSeed::notices(quorvel::g_userData).skillArrowVisible = 1;
    MailRepair* s = openStrip();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(shown("naijiu"));
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(children(std::to_string(n)), 0u) << n;
    EXPECT_TRUE(shown("youjian"));
    EXPECT_TRUE(shown("jiantou"));
    // The free wear canvas gives its 40 to the icons after it: the mail goes from 110 to 150 and
    // the arrow from 150 to 190.
    EXPECT_FLOAT_EQ(xOf("youjian"), hudtest::kMailX + hudtest::kWearWidth);
    EXPECT_FLOAT_EQ(xOf("jiantou"), hudtest::kMailX + hudtest::kIconStep + hudtest::kWearWidth);

    // Hiding the mail moves the arrow right by the mail's width too.
    s->setMailVisible(false);
    // 110 + 40 + 40 + 30 = 220. An icon's shift is the sum of the hidden widths before it; the 10
    // between icons is not added.
    EXPECT_FLOAT_EQ(xOf("jiantou"),
                    hudtest::kMailX + hudtest::kIconStep + hudtest::kWearWidth + hudtest::kIconWidth);
    EXPECT_FLOAT_EQ(xOf("naijiu"), hudtest::kWearX);

    // Wear brings the wear canvas back and the row to its own places.
    s->setMailVisible(true);
    // Writing the store alone moves nothing; refreshDurability reads it and lays the row out
    // again.
    quorvel::UserDataSeed::notices(quorvel::g_userData).equipWearStates[0] = 1;
    s->refreshDurability();
    EXPECT_TRUE(shown("naijiu"));
    EXPECT_FLOAT_EQ(xOf("youjian"), hudtest::kMailX);
    EXPECT_FLOAT_EQ(xOf("jiantou"), hudtest::kMailX + hudtest::kIconStep);
}

TEST_F(MailRepairTest, WearStatesGiveTheirColours) {
    // Entry i belongs to slot i + 1. State 1 gives orange and 2 red, while 3, 0 and the unknown 9
    // all end up grey. Slot 4 has state 0 and still gets a picture because other slots are worn;
    // with all seven at 0, as in the test above, no box gets one.
    const uint8_t states[7] = {1, 2, 3, 0, 9, 0, 0};
    for (int i = 0; i < 7; ++i) quorvel::UserDataSeed::notices(quorvel::g_userData).equipWearStates[i] = states[i];
    ASSERT_NE(openStrip(), nullptr);
    struct Case {
        int slot;
        sg2d::sgColor3B colour;
    } cases[] = {{1, {192, 112, 7}}, {2, {179, 15, 20}}, {3, {123, 123, 123}}, {4, {123, 123, 123}},
                 {5, {123, 123, 123}}};
    for (const Case& c : cases) {
        auto* picture = dynamic_cast<sg2d::SGSprite*>(wearPicture(c.slot));
        ASSERT_NE(picture, nullptr) << c.slot;
        EXPECT_EQ(picture->getColor().r, c.colour.r) << c.slot;
        EXPECT_EQ(picture->getColor().g, c.colour.g) << c.slot;
        EXPECT_EQ(picture->getColor().b, c.colour.b) << c.slot;
    }
    // A refresh reuses the picture rather than stacking a second one.
    strip()->refreshDurability();
    EXPECT_EQ(children("1"), 1u);
}

TEST_F(MailRepairTest, TheSkillArrowWaitsForLevelTenAndKeepsOneAnimation) {
    setLevel(9);
    MailRepair* s = openStrip();
    ASSERT_NE(s, nullptr);
    // Seeded to 1 so that the check below proves the refusal also clears the stored flag, not just
    // that the icon stays hidden.
    quorvel::UserDataSeed::notices(quorvel::g_userData).skillArrowVisible = 1;
    s->setSkillArrowVisible(true);
    EXPECT_FALSE(shown("jiantou"));
    EXPECT_EQ(quorvel::g_userData->notices().skillArrowVisible, 0);

    setLevel(10);
    s->setSkillArrowVisible(true);
    // The second call is deliberate: showing an arrow that is already up must not add another
    // animation, hence the child count of 1.
    s->setSkillArrowVisible(true);
    EXPECT_TRUE(shown("jiantou"));
    EXPECT_NE(part("jiantou")->getChildByTag(MailRepair::kArrowEffectTag), nullptr);
    EXPECT_EQ(children("jiantou"), 1u);
    s->setSkillArrowVisible(false);
    // Hiding removes the animation node itself, so the next show starts from an empty component.
    EXPECT_EQ(children("jiantou"), 0u);
}

TEST_F(MailRepairTest, TheMailHopsFiveUpOnEveryOtherStepPastThreeTenths) {
    quorvel::UserDataSeed::notices(quorvel::g_userData).unreadMailCount = 1;
    MailRepair* s = openStrip();
    ASSERT_NE(s, nullptr);
    // Position 0 is the mail's kept resting place; the hop is measured from it.
    const float rest = s->getSavedPosition(0).y;
    // Time adds up until it passes 0.3, then the icon switches between rest and 5 above it and the
    // count starts again from zero. 0.2 is too little; 0.4 lifts it; the next 0.3 only reaches the
    // limit, which is not past it; 0.31 drops it; a single 0.31 lifts it again. Carrying over the
    // 0.1 left from 0.4 would make the third step drop it too early.
    struct Step {
        float dt;
        float y;
    } steps[] = {{0.2f, rest}, {0.2f, rest + 5}, {0.3f, rest + 5}, {0.01f, rest}, {0.31f, rest + 5}};
    for (const Step& st : steps) {
        s->update(st.dt);
        EXPECT_FLOAT_EQ(part("youjian")->getPositionY(), st.y) << st.dt;
    }
    // A hidden icon does not hop.
    s->setMailVisible(false);
    // A full second is well past the limit, yet the icon stays at the raised height of the last
    // step: hiding neither moves it nor puts it back at rest.
    s->update(1.0f);
    EXPECT_FLOAT_EQ(part("youjian")->getPositionY(), rest + 5);
}

TEST_F(MailRepairTest, TradingRunRefusesBelowLevelThirtyFourOrWhenForbidden) {
    MailRepair* s = openStrip();
    ASSERT_NE(s, nullptr);
    record(quorvel::MenuOpeners::kRunBusiness);
    // 33 is the last level refused and 34 the first let through, so the second refusal can only
    // come from the battlefield flag.
    setLevel(33);
    s->onComponentClicked("paoshang", part("paoshang"));
    frame();
    EXPECT_EQ(noticeText(), "t6/287");
    setLevel(34);
    quorvel::g_userData->setInBattlefield(1);
    s->onComponentClicked("paoshang", part("paoshang"));
    frame();
    EXPECT_EQ(noticeText(), "t6/156");
    // Both refusals stop before the opener is called.
    EXPECT_TRUE(hudtest::openedWindows().empty());
    quorvel::g_userData->setInBattlefield(0);
    s->onComponentClicked("paoshang", part("paoshang"));
    // The opener runs inside the click, so no frame is needed, and with no numbers passed the
    // recorded line is the bare name.
    EXPECT_EQ(hudtest::openedWindows(), std::vector<std::string>{"RunBusiness"});
}

TEST_F(MailRepairTest, TheHallOfHeroesAlwaysOffersSurrenderThere) {
    ASSERT_NE(openStrip(), nullptr);
    // Level 1 shows that the prompt has no level gate in scene kind 10; the kind is read from the
    // store when the prompt is asked for.
    setLevel(1);
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 10;
    MailRepair::showPkRobotPrompt();
    frame();
    EXPECT_EQ(popUpText(), "t6/253");
}

TEST_F(MailRepairTest, GiftIconsOpenTheGiftWindowWithTheKeptState) {
    MailRepair* s = openStrip();
    ASSERT_NE(s, nullptr);
    record(quorvel::MenuOpeners::kOnlineGift);
    // The three values kept here reach the opener as two numbers, 0 and 90, and both icons pass
    // the same pair.
    s->setOnlineGiftState(0, 90, 0);
    s->onComponentClicked("lb1", part("lb1"));
    s->onComponentClicked("lb2", part("lb2"));
    EXPECT_EQ(hudtest::openedWindows(), (std::vector<std::string>{"OnLineBigReward 0 90", "OnLineBigReward 0 90"}));
}

TEST_F(MailRepairTest, TheWearIconRepairsEverythingAndTheGearIconOpensTheSuggestions) {
    MailRepair* s = openStrip();
    ASSERT_NE(s, nullptr);
    record(quorvel::MenuOpeners::kRepair);
    record(quorvel::MenuOpeners::kEquipChange);
    s->onComponentClicked("naijiu", part("naijiu"));
    s->onComponentClicked("zbtx", part("zbtx"));
    // The recorded order is that of the clicks, not of the record calls. The wear icon passes the
    // numbers 2 and 0, the gear icon none.
    EXPECT_EQ(hudtest::openedWindows(), (std::vector<std::string>{"RepairController 2 0", "EquipChangeUi"}));
}

TEST_F(MailRepairTest, WorldRowsStoreFirstAndIgnoreAWearSlotOutsideTheTable) {
    MailRepair* s = openStrip();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(dispatch(quorvel::msg::kUnreadMailCount, nettest::Body().u16(3)));
    EXPECT_EQ(quorvel::g_userData->notices().unreadMailCount, 3);
    EXPECT_TRUE(shown("youjian"));
    // Slots on the wire count from 1 to 7. As a byte, -1 is sent as 255. Such rows still count as
    // handled, so only the untouched states show that they were dropped.
    for (int slot : {0, 8, -1, 127}) {
        EXPECT_TRUE(dispatch(quorvel::msg::kEquipmentWear, nettest::Body().u8(uint8_t(slot)).u8(2)));
    }
    for (uint8_t state : quorvel::g_userData->notices().equipWearStates) EXPECT_EQ(state, 0);
    EXPECT_FALSE(shown("naijiu"));
    EXPECT_TRUE(dispatch(quorvel::msg::kEquipmentWear, nettest::Body().u8(7).u8(2)));
    // Slot 7 lands at index 6, the last of the table.
    EXPECT_EQ(quorvel::g_userData->notices().equipWearStates[6], 2);
    EXPECT_TRUE(shown("naijiu"));
    // A short body changes nothing.
    EXPECT_TRUE(dispatch(quorvel::msg::kEquipmentWear, nettest::Body().u8(1)));
    EXPECT_EQ(quorvel::g_userData->notices().equipWearStates[0], 0);
    EXPECT_TRUE(dispatch(quorvel::msg::kManorHarvestReady));
    EXPECT_EQ(quorvel::g_userData->notices().manorRipe, 1);
    EXPECT_TRUE(shown("chengshu"));
}

TEST_F(MailRepairTest, LevelUpSetsThePlayerAndRaisesTheArrow) {
    // Starts below the arrow's gate of 10, so the arrow can show only because the row itself lifts
    // the level to 12.
    setLevel(9);
    ASSERT_NE(openStrip(), nullptr);
    nettest::Body b;
    // The level is one byte, then come six 32-bit values; the second, 120, is the new maximum HP.
    b.u8(12).u32(100).u32(120).u32(50).u32(60).u32(7).u32(900);
    EXPECT_TRUE(dispatch(quorvel::msg::kLevelUp, b));
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->getLevel(), 12);
    EXPECT_EQ(player()->getMaxHp(), 120);
    EXPECT_EQ(quorvel::g_userData->notices().skillArrowVisible, 1);
    EXPECT_TRUE(shown("jiantou"));
}

TEST_F(MailRepairTest, ShopAndTradingNoticesShowTheirIconsUnlessTurnedOff) {
    ASSERT_NE(openStrip(), nullptr);
    EXPECT_FALSE(shown("smsd"));
    EXPECT_TRUE(dispatch(quorvel::msg::kBadge7b08, nettest::Body().u8(0).u8(2)));
    EXPECT_TRUE(shown("smsd"));
    EXPECT_EQ(quorvel::g_userData->getBadgeByteCount(quorvel::msg::kBadge7b08), 2);
    // A count of zero takes the icon away again, so the same row type both shows and hides it.
    EXPECT_TRUE(dispatch(quorvel::msg::kBadge7b08, nettest::Body().u8(0).u8(0)));
    EXPECT_FALSE(shown("smsd"));
    // Turned off, it stays hidden until a notice resets it.
    quorvel::g_userData->setNoticeState(2, 1);
    EXPECT_TRUE(dispatch(quorvel::msg::kBadgeD087, nettest::Body().u8(0).u32(4)));
    EXPECT_FALSE(shown("paoshang"));
    EXPECT_TRUE(dispatch(quorvel::msg::kBadgeD087, nettest::Body().u8(1).u32(4)));
    EXPECT_TRUE(shown("paoshang"));
    // The trading run is not announced where the player may not go.
    quorvel::g_userData->setInBattlefield(1);
    EXPECT_TRUE(dispatch(quorvel::msg::kBadgeD087, nettest::Body().u8(0).u32(0)));
    // The icon was already up, and the row leaves it so despite its count of zero.
    EXPECT_TRUE(shown("paoshang"));
}

TEST_F(MailRepairTest, TheMailSoundPlaysOnlyWhenTheIconAppears) {
    MailRepair* s = openStrip();
    ASSERT_NE(s, nullptr);
    // Made after the strip is open, so sounds played while opening are not counted.
    coretest::RecordedSound sound;
    const std::string mail = quorvel::SoundController::effectNameOfKind(2);
    // Counts over the whole recording, which is never cleared, so the expected numbers are running
    // totals: 1 for the first show, still 1 for a repeated show, 2 after hiding and showing again.
    auto mailSounds = [&] {
        int n = 0;
        for (const std::string& c : sound.output.calls) n += c.rfind("playEffect ", 0) == 0 && c.find(mail) != std::string::npos;
        return n;
    };
    s->setMailVisible(true);
    EXPECT_EQ(mailSounds(), 1);
    s->setMailVisible(true);
    EXPECT_EQ(mailSounds(), 1);
    s->setMailVisible(false);
    s->setMailVisible(true);
    EXPECT_EQ(mailSounds(), 2);
}

}  // namespace
