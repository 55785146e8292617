// The manor's own and friends' fields: records read into their states, the
// growth tick and its state queries, touches turned into requests, the
// field replies (update, plough, reduction, watering) and the widget names.
#include "tests/game/features/manor/game/ManorGameTestSupport.h"

#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "game/features/manor/ManorClock.h"
#include "game/features/manor/ManorSeed.h"
#include "game/features/manor/ManorSeedSelect.h"
#include "game/net/NetPackage.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"

namespace {

using manorgametest::Body;
using manorgametest::friendFieldBody;
using manorgametest::ownFieldBody;
using manorgametest::Seed;
using quorvel::ManorField;
using quorvel::ManorFieldSelf;

// The tests build field records as wire bodies, have the host place the fields read from them, and
// then check the widgets on the surface, the state of the field or its seed, and the requests
// sent. Growth ticks and touches are mostly called directly, which keeps time under the test's
// control.
class ManorFieldsTest : public manorgametest::ManorGameTest {
protected:
    // The base set-up has to run first. A fatal failure here keeps the test body from running, so
    // the tests can use the surface without checking it.
    void SetUp() override {
        manorgametest::ManorGameTest::SetUp();
        ASSERT_NE(openHost(), nullptr);
    }
    // Null is the answer for an area that is not there, for a tag nobody carries and for a child
    // of another type, so a null result alone does not tell these apart.
    ui::SimpleAnimat* childOf(int n, int tag) {
        ui::UEPCanvas* area = surface->findCanvas(ManorField::areaName(n));
        return area != nullptr ? dynamic_cast<ui::SimpleAnimat*>(area->getChildByTag(tag)) : nullptr;
    }
    // The field's number comes from the seed, while the position is the place given to the host.
    // They are separate values: a later test puts field 9 at position 4.
    ManorFieldSelf* planted(const Seed& s, int position = 0) {
        return addOwn(ownFieldBody(s.field, &s), position);
    }
    static bool waiting() {
        quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
        return top != nullptr && top->isWaiting();
    }
};

// The names repeat the whole number and not its digits: the area is n, its lock canvas n twice,
// the lock n three times. With "w" in front, n twice is the countdown and n three times the
// plant's name. Field 10 shows the difference with "1010".
TEST_F(ManorFieldsTest, FieldNumbersNameTheirWidgets) {
    struct Case {
        int n;
        const char *area, *lockCanvas, *lock, *name, *countdown, *insect;
    };
    const Case cases[] = {{3, "3", "33", "333", "w333", "w33", "cz3"},
                          {10, "10", "1010", "101010", "w101010", "w1010", "cz10"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ManorField::areaName(c.n), c.area);
        EXPECT_EQ(ManorField::lockCanvasName(c.n), c.lockCanvas);
        EXPECT_EQ(ManorField::lockName(c.n), c.lock);
        EXPECT_EQ(ManorField::plantNameLabel(c.n), c.name);
        EXPECT_EQ(ManorField::countdownName(c.n), c.countdown);
        EXPECT_EQ(ManorField::insectName(c.n), c.insect);
    }
}

TEST_F(ManorFieldsTest, QualitiesColourTheNameAndUnknownOnesAreWhite) {
    // The position in the table is the quality. 2 to 5 have colours of their own; 0, 1 and
    // anything above 5 fall back to white.
    const int colours[] = {0xFFFFFF, 0xFFFFFF, 0x3D84DC, 0xFF00FF, 0xF19C9F, 0xEB6100, 0xFFFFFF, 0xFFFFFF};
    for (unsigned q = 0; q < 8; ++q) EXPECT_EQ(ManorField::qualityColour(q), colours[q]) << q;
    Seed s;
    // A quality beyond the table must still leave the name shown.
    s.quality = 9;
    ASSERT_NE(planted(s), nullptr);
    ui::UEPLabel* name = surface->findLabel("w111");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(name->getText(), "Wheat");
}

// Records follow each other in one package without a length to skip by. A refused field must
// therefore still read its record to the end, or the next one would start in the middle of the old
// bytes.
TEST_F(ManorFieldsTest, AFieldNumberOutsideOneToTenIsSkippedAndItsRecordRead) {
    for (uint8_t n : {uint8_t(0), uint8_t(11), uint8_t(255)}) {
        Seed s;
        Body two = ownFieldBody(n, &s).append(ownFieldBody(2, nullptr, "Locked"));
        nettest::PacketPtr p = nettest::reply(0xd046, two);
        ManorFieldSelf* bad = ManorFieldSelf::create();
        EXPECT_FALSE(bad->readFromPackage(surface, p.get())) << int(n);
        // A refused field does not attach itself to the surface, so it cannot touch another
        // field's widgets.
        EXPECT_EQ(bad->getSurface(), nullptr);
        ManorFieldSelf* next = ManorFieldSelf::create();
        ASSERT_TRUE(next->readFromPackage(surface, p.get())) << "the next record stays in step";
        EXPECT_EQ(next->getIndex(), 2);
        EXPECT_EQ(next->getLockText(), "Locked");
        // Nothing left over shows that both records were read in their full length.
        EXPECT_EQ(p->remaining(), 0u);
    }
}

TEST_F(ManorFieldsTest, TheFourStatesDrawWhatTheyShow) {
    Seed growing;
    growing.field = 2;
    growing.remaining = 3725;
    Seed ripe;
    ripe.field = 3;
    ripe.remaining = 0;
    // A record without a seed is locked if it has a lock text, and open and empty if the text is
    // "". Fields 1 and 9 are both locked to cover the two ways of drawing it, text and picture.
    ASSERT_NE(addOwn(ownFieldBody(1, nullptr, "Level 20"), 0), nullptr);
    ASSERT_NE(planted(growing, 1), nullptr);
    ASSERT_NE(planted(ripe, 2), nullptr);
    ASSERT_NE(addOwn(ownFieldBody(4, nullptr, ""), 3), nullptr);
    ASSERT_NE(addOwn(ownFieldBody(9, nullptr, "Pay"), 4), nullptr);

    // Locked: the lock canvas with the text (fields 1 to 7) or the picture.
    EXPECT_TRUE(shown("11"));
    EXPECT_TRUE(shown("111"));
    EXPECT_EQ(textOf("111"), "Level 20");
    EXPECT_EQ(childOf(1, ManorField::kPlantTag), nullptr);
    EXPECT_TRUE(shown("99"));
    EXPECT_TRUE(shown("999"));
    // Growing: plant, name, countdown, no light.
    EXPECT_FALSE(shown("22"));
    EXPECT_NE(childOf(2, ManorField::kPlantTag), nullptr);
    EXPECT_EQ(childOf(2, ManorField::kLightTag), nullptr);
    EXPECT_EQ(textOf("w22"), "01:02:05");
    EXPECT_TRUE(shown("w222"));
    // Ripe: the caption and the light at once.
    EXPECT_EQ(textOf("w33"), "Ripe");
    EXPECT_NE(childOf(3, ManorField::kLightTag), nullptr);
    // Open and empty: only the layout's art.
    EXPECT_FALSE(shown("44"));
    EXPECT_FALSE(shown("w44"));
    EXPECT_FALSE(shown("w444"));
    EXPECT_EQ(childOf(4, ManorField::kPlantTag), nullptr);
}

// The tens digit picks the sprite and the last digit less one the animation: 31 gives zhiwu3 with
// animation 0, 33 the same sprite with animation 2, and 12 gives zhiwu1 with animation 1.
TEST_F(ManorFieldsTest, APlantCodePicksItsSpriteAndAnimation) {
    struct Case {
        uint32_t code;
        const char* sprite;
        int animation;
    };
    // A code ending in 0 wraps in unsigned arithmetic to animation 1.
    const Case cases[] = {{30, "zhiwu3", 1}, {31, "zhiwu3", 0}, {33, "zhiwu3", 2}, {12, "zhiwu1", 1}};
    for (const Case& c : cases) {
        Seed s;
        s.look = c.code;
        ASSERT_NE(planted(s), nullptr);
        ui::SimpleAnimat* plant = childOf(1, ManorField::kPlantTag);
        ASSERT_NE(plant, nullptr) << c.code;
        // The sprite is compared with the one of that name in the plant's own resource, so the
        // check does not depend on the order of sprites there.
        EXPECT_EQ(plant->getSpriteMeta(), plant->getResource()->findSpriteMeta(c.sprite)) << c.code;
        EXPECT_EQ(plant->getCurrentAnimate(), c.animation) << c.code;
    }
}

// A plant that is ripe when read has both of its state queries marked as done, so the growth tick
// has nothing to ask. Without that, every ripe field would send queries as soon as the manor
// opened.
TEST_F(ManorFieldsTest, ARipeRecordAsksNothing) {
    Seed s;
    s.remaining = 0;
    ManorFieldSelf* f = planted(s);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isHalfQueried());
    EXPECT_TRUE(f->isRipeQueried());
    forget();
    // These frames give the half-second tick time to run. The harvest that follows must then be
    // the one request seen, which rules out a query sent before it.
    frames(4, 0.5);
    f->onClick();  // a request of its own to wait on: the harvest
    const std::vector<worldtest::Sent> all = sent(1);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].type, 0x630b);
    EXPECT_EQ(all[0].body, "0101");
}

// Each query goes out once, guarded by its own flag. The first needs less than half of the total
// left, and the second comes one tick after the countdown has reached 0, not on that same tick.
TEST_F(ManorFieldsTest, TheHalfQueryGoesOutBelowHalfAndTheRipeOneTheTickAfterZero) {
    Seed s;
    s.remaining = 51;
    s.total = 100;
    ManorFieldSelf* f = planted(s);
    ASSERT_NE(f, nullptr);
    // 50.2 of 100 left is not past half.
    f->getSeed()->setRemaining(50.2f);
    forget();
    // With a total of 100 the border is 50. This tick leaves 50.1, still above it, and the next
    // one leaves 49.8.
    f->onGrowTick(0.1f);
    EXPECT_FALSE(f->isHalfQueried());
    f->onGrowTick(0.3f);  // 49.8
    EXPECT_TRUE(f->isHalfQueried());
    std::vector<worldtest::Sent> q = sentOf(0x6309, 1);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].body, "01");
    // The step is longer than the time left, so the countdown stops at 0 and does not go negative.
    // The caption changes at once, ahead of the query.
    f->onGrowTick(60);
    EXPECT_EQ(f->getSeed()->getRemaining(), 0);
    EXPECT_FALSE(f->isRipeQueried()) << "not on the tick that reached 0";
    EXPECT_EQ(textOf("w11"), "Ripe");
    f->onGrowTick(0.5f);
    EXPECT_TRUE(f->isRipeQueried());
    EXPECT_EQ(sentOf(0x6309, 2).size(), 2u);
}

TEST_F(ManorFieldsTest, TheCountdownRunsOnTheHalfSecondTick) {
    Seed s;
    s.remaining = 61;
    ManorFieldSelf* f = planted(s);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(textOf("w11"), "00:01:01");
    // Eight frames of half a second are 4 seconds, so 61 falls to 57 if every tick counts. The
    // range up to 58 allows for two ticks not yet counted.
    frames(8, 0.5);
    const float left = f->getSeed()->getRemaining();
    EXPECT_LE(left, 58.0f);
    EXPECT_GE(left, 57.0f);
    EXPECT_EQ(textOf("w11"), quorvel::ManorClock::clock(left));
    f->getSeed()->setRemaining(59.6f);
    // A tick of 0 takes no time away but still writes the label, which shows the rounding of 59.6
    // up to a full minute.
    f->onGrowTick(0);
    EXPECT_EQ(textOf("w11"), "00:01:00");
    EXPECT_EQ(quorvel::ManorClock::clock(59.6f), "00:01:00");
    EXPECT_EQ(quorvel::ManorClock::duration(0), "");
    EXPECT_EQ(quorvel::ManorClock::duration(3600), "1h");
    EXPECT_EQ(quorvel::ManorClock::duration(3725), "1h2m5s");
}

// Planting has to clear both query flags left by the old plant, or the new one would never ask for
// its state. With 80 of 100 left, neither query is due yet.
TEST_F(ManorFieldsTest, PlantingAgainAsksAgain) {
    Seed s;
    s.remaining = 0;
    ManorFieldSelf* f = planted(s);
    ASSERT_NE(f, nullptr);
    // The field is marked as harvested first, as planting follows a harvest.
    f->setPlanted(false);
    quorvel::ManorSeed* next = quorvel::ManorSeed::create();
    next->setFieldIndex(1);
    next->setName("Corn");
    next->setRemaining(80);
    next->setTotalTime(100);
    next->setPlantLook(21);
    f->plant(next);
    EXPECT_TRUE(f->isPlanted());
    EXPECT_EQ(f->getSeed(), next);
    EXPECT_FALSE(f->isHalfQueried()) << "the new plant's half-time query is still to come";
    EXPECT_FALSE(f->isRipeQueried());
    EXPECT_EQ(textOf("w111"), "Corn");
    EXPECT_EQ(childOf(1, ManorField::kLightTag), nullptr);
}

// The first argument is the kind of update. Kind 1 stores the new values and redraws, leaving the
// time alone; kind 2 also ends the growth; another kind stores the values and draws nothing. A
// field without a seed ignores the update and creates none.
TEST_F(ManorFieldsTest, FieldUpdatesRedrawOrRipenAndNeedAPlant) {
    ManorFieldSelf* empty = addOwn(ownFieldBody(2, nullptr, ""), 1);
    ASSERT_NE(empty, nullptr);
    empty->applyUpdate(2, 40, 7);
    EXPECT_EQ(empty->getSeed(), nullptr);
    EXPECT_EQ(childOf(2, ManorField::kPlantTag), nullptr) << "no plant drawn from an update alone";

    Seed s;
    s.remaining = 300;
    ManorFieldSelf* f = planted(s);
    ASSERT_NE(f, nullptr);
    f->applyUpdate(1, 52, 9);
    EXPECT_EQ(f->getSeed()->getPlantLook(), 52u);
    EXPECT_EQ(f->getSeed()->getAuxValue(), 9u);
    EXPECT_EQ(f->getSeed()->getRemaining(), 300);
    EXPECT_EQ(childOf(1, ManorField::kPlantTag)->getSpriteMeta(),
              childOf(1, ManorField::kPlantTag)->getResource()->findSpriteMeta("zhiwu5"));
    // Ripening by an update also marks the ripe query as done, since the server has just told the
    // state. The caption and the light appear without waiting for a tick.
    f->applyUpdate(2, 53, 9);
    EXPECT_EQ(f->getSeed()->getRemaining(), 0);
    EXPECT_TRUE(f->isRipeQueried());
    EXPECT_EQ(textOf("w11"), "Ripe");
    EXPECT_NE(childOf(1, ManorField::kLightTag), nullptr);
    f->applyUpdate(7, 54, 9);
    EXPECT_EQ(f->getSeed()->getPlantLook(), 54u);
    EXPECT_EQ(childOf(1, ManorField::kPlantTag)->getSpriteMeta(),
              childOf(1, ManorField::kPlantTag)->getResource()->findSpriteMeta("zhiwu5"))
        << "other kinds do not redraw";
}

// The same touch sends a different request depending on the field's state. Each body ends with the
// field's number. The harvest has a byte 01 before it, and the friend's field puts the friend's id
// there with the lowest byte first, so 0x01020304 reads 04030201.
TEST_F(ManorFieldsTest, TouchesTurnIntoTheirRequests) {
    Seed growing;
    growing.field = 2;
    Seed ripe;
    ripe.field = 3;
    ripe.remaining = 0;
    ManorFieldSelf* locked = addOwn(ownFieldBody(1, nullptr, "Level 20"), 0);
    ManorFieldSelf* grows = planted(growing, 1);
    ManorFieldSelf* done = planted(ripe, 2);
    quorvel::ManorFieldFriend* other = addFriend(0x01020304, friendFieldBody(4, 1, 0, 0), 3);
    ASSERT_TRUE(locked && grows && done && other);
    struct Case {
        ManorField* field;
        uint16_t type;
        const char* body;
    };
    const Case cases[] = {{locked, 0x6310, "01"}, {grows, 0x630f, "02"}, {done, 0x630b, "0103"}, {other, 0x630e, "0403020104"}};
    for (const Case& c : cases) {
        forget();
        // The wait left by the case before is ended, so the check after the click shows that this
        // touch started its own.
        quorvel::notice::stopWaiting();
        c.field->onClick();
        EXPECT_TRUE(waiting()) << c.type;
        const std::vector<worldtest::Sent> all = sent(1);
        ASSERT_EQ(all.size(), 1u) << c.type;
        EXPECT_EQ(all[0].type, c.type);
        EXPECT_EQ(all[0].body, c.body);
    }
}

// Choosing a seed is local, so this touch starts no wait, unlike the other states of a field. The
// chooser remembers the field it was opened for.
TEST_F(ManorFieldsTest, AnEmptyFieldOpensOneSeedChooser) {
    ManorFieldSelf* f = addOwn(ownFieldBody(5, nullptr, ""), 4);
    ASSERT_NE(f, nullptr);
    quorvel::notice::stopWaiting();
    f->onClick();
    quorvel::ManorSeedSelect* chooser = quorvel::ManorSeedSelect::getCurrent();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getFieldIndex(), 5);
    EXPECT_FALSE(waiting());
    frame();
    quorvel::MenuController* top = hudStack()->getCurrentMenu();
    f->onClick();
    frame();
    EXPECT_EQ(quorvel::ManorSeedSelect::getCurrent(), chooser);
    EXPECT_EQ(hudStack()->getCurrentMenu(), top) << "an open chooser: the touch does nothing";
    EXPECT_FALSE(waiting());
    // The chooser is closed and given two frames, so it does not stay current after the test.
    chooser->close();
    frame();
    frame();
}

// Ploughing clears the lock text, which is what makes the field count as open, and hides the lock
// widgets at once. The effect is a child of the field's area and removes itself after playing.
TEST_F(ManorFieldsTest, PloughingOpensTheFieldWithItsEffect) {
    ManorFieldSelf* f = addOwn(ownFieldBody(6, nullptr, "Pay 10"), 5);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(shown("66"));
    f->plough();
    EXPECT_EQ(f->getLockText(), "");
    EXPECT_FALSE(shown("66"));
    EXPECT_FALSE(shown("666"));
    EXPECT_NE(childOf(6, ManorField::kPloughTag), nullptr);
    frames(30);
    EXPECT_EQ(childOf(6, ManorField::kPloughTag), nullptr) << "played once and gone";
}

// The reduction is held as pending while its text floats and is taken from the countdown when the
// text ends. 600 less 120 leaves 480, while 100 less 3600 stops at 0.
TEST_F(ManorFieldsTest, AReductionFloatsThenShortensTheCountdownNeverBelowZero) {
    struct Case {
        uint32_t remaining, reduction;
        float left;
    };
    const Case cases[] = {{600, 120, 480}, {100, 3600, 0}};
    for (const Case& c : cases) {
        Seed s;
        s.remaining = c.remaining;
        ManorFieldSelf* f = planted(s);
        ASSERT_NE(f, nullptr);
        f->showTimeReduction(c.reduction);
        EXPECT_EQ(f->getPendingReduction(), c.reduction);
        EXPECT_EQ(f->getSeed()->getRemaining(), float(c.remaining)) << "only when the text ends";
        // Stop the growth tick's own count: only the reduction moves it.
        f->unschedule(schedule_selector(ManorFieldSelf::onGrowTick));
        frames(130);
        EXPECT_FLOAT_EQ(f->getSeed()->getRemaining(), c.left);
        // The floating text is a child of the field itself and not of its area on the surface, so
        // the field's own child count tells when it is gone.
        EXPECT_EQ(f->getChildrenCount(), 0u) << "the text is gone";
    }
}

TEST_F(ManorFieldsTest, HarvestTextsFloatAndRedrawTheField) {
    Seed s;
    s.remaining = 0;
    ManorFieldSelf* f = planted(s);
    ASSERT_NE(f, nullptr);
    f->setPlanted(false);
    f->floatWhiteText(0, "Wheat x2");
    f->floatWhiteText(0.4f, "Exp 12");
    ASSERT_EQ(f->getChildrenCount(), 2u);
    frames(2);
    EXPECT_EQ(childOf(1, ManorField::kPlantTag), nullptr) << "the redraw shows the harvested field";
    EXPECT_FALSE(shown("w11"));
    frames(120);
    EXPECT_EQ(f->getChildrenCount(), 0u);
}

// A friend's field has state 0 for locked, 1 for open and 2 for planted. Smoke marks a plant that
// can be watered, so field 2 has none although its water value is 1.
TEST_F(ManorFieldsTest, AFriendsFieldShowsItsStateAndTheWatering) {
    quorvel::ManorFieldFriend* closed = addFriend(7, friendFieldBody(1, 0, 0, 0), 0);
    quorvel::ManorFieldFriend* open = addFriend(7, friendFieldBody(2, 1, 0, 1), 1);
    quorvel::ManorFieldFriend* dry = addFriend(7, friendFieldBody(3, 2, 30, 1), 2);
    quorvel::ManorFieldFriend* wet = addFriend(7, friendFieldBody(4, 2, 31, 2), 3);
    ASSERT_TRUE(closed && open && dry && wet);
    EXPECT_TRUE(shown("11"));
    EXPECT_FALSE(shown("22"));
    EXPECT_EQ(childOf(2, ManorField::kPlantTag), nullptr);
    EXPECT_NE(childOf(3, ManorField::kPlantTag), nullptr);
    EXPECT_NE(childOf(3, ManorField::kSmokeTag), nullptr);
    EXPECT_TRUE(dry->getCanWater());
    EXPECT_FALSE(wet->getCanWater()) << "only 1 can be watered";
    EXPECT_EQ(childOf(4, ManorField::kSmokeTag), nullptr);

    // The arguments are the seconds, the new look and the bonus. The field stops being waterable
    // and loses its smoke at once, before the animation ends, so a second touch finds the new
    // state.
    dry->showWatered(3600, 32, 5);
    EXPECT_FALSE(dry->getCanWater());
    EXPECT_EQ(childOf(3, ManorField::kSmokeTag), nullptr);
    ASSERT_EQ(dry->getChildrenCount(), 1u) << "the watering plays on the field";
    frames(40);
    // After the watering: the two texts, the new plant without smoke.
    EXPECT_EQ(childOf(3, ManorField::kSmokeTag), nullptr);
    ui::SimpleAnimat* plant = childOf(3, ManorField::kPlantTag);
    ASSERT_NE(plant, nullptr);
    // Look 32 is sprite 3 with animation 2 - 1 = 1, which shows the plant redrawn after the
    // watering.
    EXPECT_EQ(plant->getCurrentAnimate(), 1);
    frames(120);
    EXPECT_EQ(dry->getChildrenCount(), 0u);

    wet->showWatered(60, 31, 0);
    frames(20);
    EXPECT_LE(wet->getChildrenCount(), 1u) << "no experience text for a bonus of 0";
}

}  // namespace
