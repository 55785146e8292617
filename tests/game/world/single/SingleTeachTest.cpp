// The prologue's teaching and play screens on the game scene with its HUD:
// the wheel lesson ending on the next touch (and telling a guide that
// waits on the wheel), the walking goal's regions, the automatic walk's
// four tries, the skill shows, the soul lesson ending on the soul button
// and the arrow that waits for a monster's death.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/base/SGDirector.h"
#include "engine/nodes/SGTouchCapture.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/sprites/SGSprite.h"
#include "game/net/UnitId.h"
#include "game/core/UserData.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/SoulButton.h"
#include "game/ui/hud/TouchWheel.h"
#include "game/world/CCellWorld.h"
#include "game/world/CCellWorldLayer.h"
#include "game/world/GameMap.h"
#include "game/world/Monster.h"
#include "game/world/User.h"
#include "game/world/single/SingleController.h"
#include "game/world/single/SingleMonster.h"
#include "game/world/single/SingleScreens.h"
#include "game/world/single/SingleTeach.h"
#include "tests/game/ui/hud/HudControlsTestSupport.h"
#include "tests/game/world/guide/GuideTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using namespace quorvel;

// Tests reach a teaching screen by two roads. play() starts a whole script and lets game frames
// drive the controller from step to step, so what follows a lesson can be checked as well.
// screen() builds the screen of the first step alone and stops both update schedules, so the
// test's own update calls are its clock. Either way the script is kept in `root` and the
// controller in `controller`, and a later call of play() or screen() replaces both.
class SingleTeachTest : public guidetest::GuideTest {
protected:
    // The finger and the arrow go into the pack under the names the screens hold as constants, so
    // a renamed effect needs no change here.
    void addGuideLayouts(qvtest::TestPackWriter& w) override {
        hudtest::addEffect(w, TouchWheelScreen::kFingerEffect, TouchWheelScreen::kFingerSprite);
        hudtest::addEffect(w, ArrowScreen::kArrowEffect, ArrowScreen::kArrowSprite);
    }
    // The order matters: the base makes the roots that the pictures and the pack are written to,
    // and the pictures, the map and the scene's user data are all in place before openHud() runs.
    // The world and the player are checked last, so a broken setup fails here and not as a null
    // pointer inside a test.
    void SetUp() override {
        guidetest::GuideTest::SetUp();
        qvtest::QVTestRoots& r = *layouts.roots;
        // The wheel's and the soul button's pictures, each its own colour.
        for (const hudtest::TestPicture& p : hudtest::kControlPictures) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(std::string("ui_edit/res/big_picture/bui/") + p.path + ".png"),
                                                         unittest::solidPng(p.width, p.height, p.r, p.g, p.b)));
        }
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(TouchWheelScreen::kHandPicture),
                                                     unittest::solidPng(24, 30, 250, 200, 150)));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(InfoScreen::kBlinkPicture),
                                                     unittest::solidPng(30, 30, 255, 240, 0)));
        // The sample map, so the shows have a view to shake and layers to mark.
        std::string xml, terrain;
        ASSERT_TRUE(qvtest::QVTestTempDir::readFile(kScene + std::string("scene.xml"), xml));
        ASSERT_TRUE(qvtest::QVTestTempDir::readFile(kScene + std::string("terrain.png"), terrain));
        qvtest::TestPackWriter pack;
        // The sample scene is read from folder 000001 but packed as 000601, because the map is
        // looked up by the resource number 601 seeded below. Change one and the other has to
        // follow.
        pack.add("/z2u/scene/scene_000601/output/scene.xml", xml);
        pack.add("/z2u/scene/scene_000601/output/terrain.png", terrain);
        const std::string path = layouts.roots->tmp().file("teach-map.pak");
        ASSERT_TRUE(pack.writeTo(path));
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(path.c_str()), 1);
        const uint8_t own[8] = {0x42, 0, 0, 0, 0, 0, 0, 17};
        quorvel::UserDataSeed::scene(g_userData).ownUnitId = UnitId(own);
        quorvel::UserDataSeed::scene(g_userData).mapId = 1;
        quorvel::UserDataSeed::scene(g_userData).mapResourceId = 601;
        // Cell 5,5 is where the player enters; the walking tests count their cells and points from
        // the same corner of the map.
        quorvel::UserDataSeed::scene(g_userData).position.x = 5;
        quorvel::UserDataSeed::scene(g_userData).position.y = 5;
        ASSERT_NE(openHud(), nullptr);
        ASSERT_NE(player(), nullptr);
        ASSERT_NE(world()->getGameMap()->getCellWorld(), nullptr);
    }
    inline static const char* const kScene =
        ::qvtest::places::at(QV_SOURCE_DIR, "/tools/content/pack/z2u/scene/scene_000001/output/");
    // The controller leaves the scene before the base takes the scene down, and the script in
    // `root` is freed later still, with the fixture itself.
    void TearDown() override {
        if (controller != nullptr) controller->removeFromParentAndCleanup(true);
        controller = nullptr;
        guidetest::GuideTest::TearDown();
    }
    // The controller on the game scene above the world and the HUD, playing
    // the script; `monsters` placements, filled by units made here.
    // The controller on the game scene above the world and the HUD, playing
    // the script; `monsters` placements, spawned in a row unless told not to.
    SingleController* play(const std::string& guide, int monsters = 0, bool spawned = true) {
        // Monsters are numbered from 1 in the order they are placed: for 2 the list is m id 1 and
        // m id 2, both of type 1, the one kind the script defines, with 10 hp.
        std::string mlist;
        for (int i = 0; i < monsters; ++i) mlist += "<m id='" + std::to_string(i + 1) + "' type='1'/>";
        root.reset(qv::XMLNode::parseString("<s><md><a hp='10'/></md><mlist>" + mlist + "</mlist><guide>" + guide +
                                            "</guide></s>"));
        controller = SingleController::create();
        // The controller is on the scene before start() runs, so the first step already finds its
        // parent.
        game->addChild(controller, SingleController::kZOrder);
        controller->start(root.get());
        // Monster i is put at cell 3+i in row 6, so three of them stand at 4,6, 5,6 and 6,6. With
        // `spawned` false the loop ends before its first round and the monsters stay as start()
        // left them.
        for (int i = 1; spawned && i <= monsters; ++i) {
            SingleMonster* m = controller->getMonster(i);
            // An EXPECT with a null check, since an ASSERT returns without a value and this method
            // returns a pointer.
            EXPECT_NE(m, nullptr) << i;
            if (m != nullptr) m->spawnAt(3 + i, 6, 1, false, false, 0, 0);
        }
        return controller;
    }
    template <class T>
    T* running() {
        // Null stands both for no controller and for a current screen of another type, so the
        // tests read null as "this lesson is over".
        return controller != nullptr ? dynamic_cast<T*>(controller->getCurrentScreen()) : nullptr;
    }
    // A screen of the first step, driven by hand.
    template <class T>
    T* screen(const std::string& guide, int monsters = 0) {
        play(guide, monsters);
        // Without this the controller would run the same first step itself on the next drawn
        // frame, beside the screen made here.
        controller->unscheduleUpdate();
        auto* s = dynamic_cast<T*>(createTeachScreen(controller->getData()->steps[0]->type));
        // The step and the controller are set before initStep(), which already acts on them:
        // several steps in these tests are finished by the time it returns.
        s->setStep(controller->getData()->steps[0].get());
        controller->addChild(s);
        s->setController(controller);
        s->initStep();
        // Stopped after initStep(), so a frame drawn for a pixel check adds no time to the screen
        // and the sums of the update calls stay exact.
        s->unscheduleUpdate();
        return s;
    }
    // A window point (y down) for a point of the HUD's y-up frame.
    float downY(float upY) { return float(targetHeight()) - upY; }
    static bool listening(sg2d::SGNode* n) {
        const auto& l = sg2d::SGTouchCapture::sharedTouchCapture()->getTouchListeners();
        return std::find(l.begin(), l.end(), n) != l.end();
    }

    // Owns the parsed script. start() gets a plain pointer to it, so it has to outlive play().
    std::unique_ptr<qv::XMLNode> root;
    // Not owned: the scene holds it as a child. Set to null wherever it is removed, so that
    // TearDown does not remove it twice.
    SingleController* controller = nullptr;
};

TEST_F(SingleTeachTest, WheelLessonShowsTheDragAndEndsOnTheNextTouch) {
    guideFile(TouchWheelScreen::kGuideScript, "[1]\nInitAction=create:touchwheel,null\nNormalAction=return\n");
    // The long wait gives the controller a step to go on to, so the end of the lesson shows as a
    // change of the current screen.
    play("<touchwheelteach/><wait time='30'/>");
    frames(2);
    auto* s = running<TouchWheelScreen>();
    ASSERT_NE(s, nullptr);
    TouchWheel* wheel = MainUI::getInstance()->getWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(sg2d::SGTouchCapture::sharedTouchCapture()->getTouchListeners().front(), wheel)
        << "the wheel gets the touches that begin on it first";
    NewPlayerHelper* g = guide();
    ASSERT_NE(g, nullptr) << "the lesson starts its guide";
    EXPECT_EQ(g->getTargetName(), "touchwheel");
    const sg2d::SGPoint hand = s->getHandPos();
    EXPECT_FLOAT_EQ(hand.x, wheel->getCentre().x + 29);
    EXPECT_FLOAT_EQ(hand.y, wheel->getCentre().y - 15);
    ASSERT_NE(s->getFingerEffect(), nullptr);
    ASSERT_NE(s->getHand(), nullptr);
    EXPECT_FALSE(s->getHand()->isVisible());

    // The finger's loop ends: the hand drags up and right, leaves a ghost, the finger again.
    s->onFingerLoop(s->getFingerEffect());
    EXPECT_TRUE(s->getHand()->isVisible());
    EXPECT_FALSE(s->getFingerEffect()->isVisible());
    frames(22);
    ASSERT_NE(s->getGhostHand(), nullptr);
    // The ghost stays at the drag's end, 50 to the right and 50 up from where the hand began.
    EXPECT_FLOAT_EQ(s->getGhostHand()->getPositionX(), hand.x + 50);
    EXPECT_FLOAT_EQ(s->getGhostHand()->getPositionY(), hand.y + 50);
    // 153 is 60 % of 255.
    EXPECT_EQ(s->getGhostHand()->getOpacity(), 153);
    EXPECT_FALSE(s->getHand()->isVisible());
    EXPECT_TRUE(s->getFingerEffect()->isVisible());
    frame(0.02);
    sg2dtest::writeScreenIfAsked("QV_SINGLE_PNG", "single-wheel-lesson", targetWidth(), targetHeight());
    // The ghost hand (peach, faded over the world) stands where the drag ends.
    const sg2d::SGPoint ghost(hand.x + 50, hand.y + 50);
    // The box holds 16 x 20 = 320 pixels, of which more than 200 must match. The hand's red 250
    // and blue 150 at 60 % give 150 and 90 before the ground adds its share, so the limits of 140
    // and 80 hold over dark ground too.
    const int peach = sg2dtest::countPixels({int(ghost.x) - 8, int(ghost.y) - 10, 16, 20}, [](const sg2dtest::RGBA& p) {
        return p.r > 140 && p.b > 80;  // 60 % over the grass
    });
    EXPECT_GT(peach, 200) << "the ghost hand is drawn";

    ASSERT_EQ(g->getTargets().size(), 1u);
    // The guide points at the wheel's base, a part of the wheel, while the touch listener is the
    // wheel itself.
    EXPECT_EQ(g->getTargets().front(), wheel->getBase());
    tap(wheel->getCentre().x, downY(wheel->getCentre().y));
    frames(4);  // seen, finished, closed, the next step
    EXPECT_EQ(running<TouchWheelScreen>(), nullptr) << "the lesson is over";
    EXPECT_NE(dynamic_cast<WaitScreen*>(controller->getCurrentScreen()), nullptr) << "the next step runs";
    EXPECT_FALSE(listening(wheel)) << "the guide's target was the wheel: it leaves the list";
    EXPECT_TRUE(guide() == nullptr || guide()->getTargets().empty()) << "the guide heard of the touch on its target";
}

// With no guide there is no target that the touch must hit, so a tap far from the wheel ends the
// lesson, and nothing takes the wheel off the listeners.
TEST_F(SingleTeachTest, WheelLessonWithoutItsGuideEndsOnAnyTouchAndKeepsTheWheelListening) {
    play("<touchwheelteach/><wait time='30'/>");  // no single.ini: no guide
    frames(2);
    ASSERT_NE(running<TouchWheelScreen>(), nullptr);
    EXPECT_EQ(guide(), nullptr);
    // Some frames with no touch first: a lesson that ended by itself would otherwise pass for one
    // ended by the tap.
    frames(3);
    EXPECT_NE(running<TouchWheelScreen>(), nullptr) << "waits for a touch";
    tap(400, 100);
    frames(3);
    EXPECT_EQ(running<TouchWheelScreen>(), nullptr);
    EXPECT_TRUE(listening(MainUI::getInstance()->getWheel()));
    EXPECT_EQ(controller->getChildByTag(kStepTouchWheelTeach), nullptr) << "closed, it goes";
}

TEST_F(SingleTeachTest, WalkingGoalEndsInsideARegionAndStopsThePlayer) {
    // The regions cover cells 5 and 6 of row 5, and rows 1 to 3 of column 9. The start counts as
    // inside and start plus size as outside, so 7,5 and 5,6 are the first cells past the edge.
    struct Case {
        int x, y;
        bool inside;
    } cases[] = {{4, 5, false}, {5, 5, true}, {6, 5, true}, {7, 5, false}, {5, 6, false}, {9, 2, true}};
    for (const Case& c : cases) {
        auto* s = screen<MoveToScreen>("<moveto><r x='5' y='5' w='2' h='1'/><r x='9' y='1' w='1' h='3'/></moveto>");
        // The point lies at the far right and near edge of its cell, where rounding instead of
        // cutting off would show: for x 4 it is 159.9, and 159.9 / 32 is still cell 4, outside.
        player()->setPosition(sg2d::SGPoint(c.x * 32 + 31.9f, c.y * 32 + 0.5f));
        s->update(0.02f);
        EXPECT_EQ(s->isFinished(), c.inside) << c.x << "," << c.y;
        // Each case gets its own controller and screen, so a goal reached in one cannot count for
        // the next.
        controller->removeFromParentAndCleanup(true);
        controller = nullptr;
    }
    auto* none = screen<MoveToScreen>("<moveto/>");
    // Finished by initStep() already; no update has been called.
    EXPECT_TRUE(none->isFinished()) << "no regions: it would never end";
}

TEST_F(SingleTeachTest, AutomaticWalkTriesFourTimesThenFacesWhereItStands) {
    auto* s = screen<AutoMoveScreen>("<automove x='40' y='30' dir='3'/>");
    // The middle of cell 5,5, which is 176,176.
    const sg2d::SGPoint start(5 * 32 + 16, 5 * 32 + 16);
    player()->setPosition(start);
    for (int tries = 1; tries <= 4; ++tries) {
        // The walk ends where it stands: the target cell is blocked.
        player()->cancelAction();
        player()->setPosition(start);
        // Each update finds the player idle and away from 40,30. The first three start the walk
        // again and the fourth gives up.
        s->update(0.02f);
        EXPECT_EQ(s->isFinished(), tries == 4) << tries;
        // The first walk is no retry, so the count runs 1, 2, 3 and stays at 3 in the round that
        // ends the step.
        EXPECT_EQ(s->getRetries(), std::min(tries, 3)) << tries;
    }
    EXPECT_EQ(player()->getDirection(), 3) << "the step's facing";

    // Arriving at once ends the step with no retry.
    auto* there = screen<AutoMoveScreen>("<automove x='5' y='5' dir='1'/>");
    // The same idle player as above, but the target is now the cell it stands in, so one update is
    // enough.
    player()->cancelAction();
    player()->setPosition(start);
    there->update(0.02f);
    EXPECT_TRUE(there->isFinished());
    EXPECT_EQ(there->getRetries(), 0);
    EXPECT_EQ(player()->getDirection(), 1);

    // A monster that arrives with `del` leaves the play; with `end` the step goes on at once.
    auto* m = screen<AutoMoveScreen>("<automove id='2' x='6' y='6' dir='2' del='1'/>", 2);
    Monster* two = controller->getData()->getMonster(2);
    two->clearActions();
    // The point is 195,222, and both divided by 32 give 6: the monster is in the target cell,
    // though far from its middle.
    two->setPosition(sg2d::SGPoint(6 * 32 + 3, 6 * 32 + 30));
    m->update(0.02f);
    EXPECT_TRUE(m->isFinished());
    EXPECT_FALSE(two->isVisible());
    auto* noWait = screen<AutoMoveScreen>("<automove id='1' x='6' y='6' end='1'/>", 1);
    // Checked with no update in between: `end` finishes the step while it is being set up.
    EXPECT_TRUE(noWait->isFinished());
    EXPECT_GT(controller->getData()->getMonster(1)->getActionCount(), 0u) << "the walk goes on without the screen";
}

TEST_F(SingleTeachTest, SkillShowsFlashShakeMarkTheMapAndEnd) {
    auto* flash = screen<SkillShowScreen>("<skill type='2' time='1'/>");
    ASSERT_NE(flash->getFlash(), nullptr);
    EXPECT_FALSE(flash->getFlash()->isVisible());
    CCellWorldLayer* view = world()->getGameMap()->getCellWorld()->getLayer();
    // 0.16 is just over the blink's 0.15, so each such update turns the flash over once: on here,
    // off at the next.
    flash->update(0.16f);
    EXPECT_TRUE(flash->getFlash()->isVisible()) << "blinks every 0.15 s";
    frame(0.02);
    sg2dtest::writeScreenIfAsked("QV_SINGLE_PNG", "single-flash", targetWidth(), targetHeight());
    const int w = targetWidth(), h = targetHeight();
    // The box holds 10000 pixels, so nine in ten must be bright; the limit of 140 leaves room for
    // a flash that the world shows through.
    EXPECT_GT(sg2dtest::countPixels({w / 2 - 50, h / 2 - 50, 100, 100},
                                    [](const sg2dtest::RGBA& p) { return p.r > 140 && p.g > 140 && p.b > 140; }),
              9000)
        << "the white flash lies over the world";
    flash->update(0.16f);
    EXPECT_FALSE(flash->getFlash()->isVisible());
    // Seven updates in all make 1.12 s, past the step's time of 1; six would make 0.96 and fall
    // short.
    for (int i = 0; i < 5; ++i) flash->update(0.16f);
    EXPECT_TRUE(flash->isFinished());

    sg2d::SGNode* units = view->getSubLayer(3);
    ASSERT_NE(units, nullptr);
    // Counted before the step, since the map's own units may already be on this layer.
    const unsigned unitsBefore = units->getChildrenCount();
    auto* marks = screen<SkillShowScreen>("<skill type='3' name='uieffect/irow/irow.xml' id='gif' time='1'>"
                                          "<p x='100' y='120'/><p x='300' y='90'/></skill>");
    EXPECT_EQ(units->getChildrenCount(), unitsBefore + 2) << "one picture a point, on the unit layer";
    // 0.6 s is under the step's time of 1, and the second update brings it to 1.2.
    marks->update(0.6f);
    EXPECT_FALSE(marks->isFinished());
    marks->update(0.6f);
    EXPECT_TRUE(marks->isFinished());
    EXPECT_EQ(units->getChildrenCount(), unitsBefore + 2) << "they stay on the map";

    // A monster's attack is shown on it, then the step ends.
    auto* attack = screen<SkillShowScreen>("<skill type='1' useid='1'/>", 1);
    // The attack is handed to the monster as an action during the setup, so the step needs no
    // update and does not wait for the attack to play out.
    EXPECT_TRUE(attack->isFinished());
    EXPECT_EQ(controller->getData()->getMonster(1)->getActionCount(), 1u);

    // Steps that must be over once set up, or the script would stand still on them: among them a
    // time of 0 or -1, an attack that names no monster, and the unknown type 9, whose time of 2
    // does not hold it.
    for (const char* ends : {"<skill type='2' time='0'/>", "<skill type='3' time='-1'/>", "<skill type='4' useid='-1' id='5'/>",
                             "<skill type='4' useid='-1' id='0' time='2'/>", "<skill type='1'/>", "<skill type='9' time='2'/>"}) {
        auto* s = screen<SkillShowScreen>(ends);
        EXPECT_TRUE(s->isFinished()) << ends;
    }
}

TEST_F(SingleTeachTest, SoulLessonFillsTheSoulAndEndsOnTheSoulButton) {
    SoulButton* button = MainUI::getInstance()->getSoulButton();
    ASSERT_NE(button, nullptr);
    button->setVisible(true);
    // An empty soul with a maximum other than the usual one shows that the lesson fills it up to
    // the player's own maximum.
    player()->setSoulMax(80);
    player()->setSoulPoints(0);
    // A guide that waits on something else: only the button ends the lesson.
    ASSERT_NE(run("[1]\nInitAction=waitCreateGui:x/none.gui.xml\nNormalAction=return\n"), nullptr);
    play("<usesoulteach/><wait time='30'/>");
    frames(2);
    ASSERT_NE(running<InfoScreen>(), nullptr);
    EXPECT_EQ(player()->getSoulPoints(), 80) << "the soul energy is full";
    sg2d::SGNode* blink = button->getChildByTag(InfoScreen::kBlinkTag);
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->getZOrder(), 10);
    const sg2d::SGRect box = button->boundingBox();
    // boundingBox() is in the parent's frame, so the parent and not the button turns its middle
    // into a world point.
    const sg2d::SGPoint centre = button->getParent()->convertToWorldSpace(
        sg2d::SGPoint(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    // The blink's second half of a second: the marker is drawn over the button's middle.
    frames(10);
    frame(0.02);
    sg2dtest::writeScreenIfAsked("QV_SINGLE_PNG", "single-soul-lesson", targetWidth(), targetHeight());
    // The marker's picture was written as 255,240,0, which these limits single out. The box has
    // 400 pixels and lies within the 30 x 30 picture, so 300 leaves room for an offset of a few
    // pixels.
    EXPECT_GT(sg2dtest::countPixels({int(centre.x) - 10, int(centre.y) - 10, 20, 20},
                                    [](const sg2dtest::RGBA& p) { return p.r > 230 && p.g > 220 && p.b < 40; }),
              300)
        << "the blinking marker at the button's centre";

    tap(40, 40);  // beside the button
    frames(3);
    EXPECT_NE(running<InfoScreen>(), nullptr) << "while the guide runs, only the button";
    tap(centre.x, downY(centre.y));
    frames(4);
    EXPECT_EQ(running<InfoScreen>(), nullptr) << "the soul button ends the lesson";
    // The marker is a child of the button, which outlives the lesson, so the lesson has to take it
    // away itself.
    EXPECT_EQ(button->getChildByTag(InfoScreen::kBlinkTag), nullptr);
}

TEST_F(SingleTeachTest, ArrowWaitsForItsMonsterAndGoesSomeSecondsAfterThePlayerMoves) {
    // The first arrow has both a monster and a time, the second neither, so each serves as the
    // check on the other. The final wait keeps the script running past all the seconds counted
    // below.
    play("<arrow time='2' d='1' id='3'/><arrow d='3'/><wait time='60'/>", 3);
    frames(2);
    auto* arrow = dynamic_cast<ArrowScreen*>(controller->getChildByTag(kStepArrow));
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->isShown()) << "monster 3 lives";
    frames(5);
    EXPECT_EQ(controller->getCurrentScreen() == arrow, false) << "the driver went on at once";
    const int w = targetWidth(), h = targetHeight();
    // A box of 12 x 12 at the left arrow's place, worked out from the screen's own constants, so
    // it follows a change of margin or height.
    const int x = int(ArrowScreen::kSideMargin) - 2, y = h - int(h * ArrowScreen::kHeightShare) - 10;
    auto white = [](const sg2dtest::RGBA& p) { return p.r > 240 && p.g > 240 && p.b > 240; };
    // An arrow at the other side right away (no monster to wait for).
    EXPECT_GT(sg2dtest::countPixels({w - x - 4, y, 12, 12}, white), 40) << "the second arrow, at once on the right";
    // Up to 7 white pixels are allowed, since the world behind may have some of its own.
    EXPECT_LT(sg2dtest::countPixels({x, y, 12, 12}, white), 8) << "the first one still hidden";

    // The death is reported directly, with no fight, so the arrow depends on this call alone.
    controller->onMonsterDied(3);
    frames(2);
    EXPECT_TRUE(arrow->isShown()) << "shown after monster 3's death";
    frame(0.02);
    sg2dtest::writeScreenIfAsked("QV_SINGLE_PNG", "single-arrows", w, h);
    EXPECT_GT(sg2dtest::countPixels({x, y, 12, 12}, white), 40) << "the left arrow is drawn";

    // Three seconds are more than the arrow's time of 2, so it would be gone by now if the time
    // ran while the player stands.
    runSeconds(3, 0.1);
    EXPECT_EQ(controller->getChildByTag(kStepArrow) == arrow, true) << "the time counts once the player moves";
    player()->setPosition(player()->getPosition() + sg2d::SGPoint(20, 0));
    // 1.5 s after the move is still short of 2; the further second below makes 2.5 and passes it.
    runSeconds(1.5, 0.1);
    EXPECT_TRUE(arrow->hasPlayerMoved());
    ASSERT_NE(controller->getChildByTag(kStepArrow), nullptr);
    runSeconds(1, 0.1);
    int arrows = 0;
    // Counted by type, because both arrows come from the same kind of step and a search by tag
    // could not tell which one is left.
    for (sg2d::SGNode* n : childrenOf(controller)) arrows += dynamic_cast<ArrowScreen*>(n) != nullptr;
    EXPECT_EQ(arrows, 1) << "the timed arrow went; the one without a time stays";
}

// Nobody reports a death here: a monster that is not on show is nothing to wait for, and an arrow
// that waited for it might never appear.
TEST_F(SingleTeachTest, ArrowForAHiddenMonsterShowsAtOnce) {
    play("<arrow time='2' id='1'/><wait time='60'/>", 1, false);  // never spawned: hidden
    frames(3);
    auto* arrow = dynamic_cast<ArrowScreen*>(controller->getChildByTag(kStepArrow));
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isShown());
}

TEST_F(SingleTeachTest, TheGuideFindsTheProloguesFirstMonster) {
    // No controller exists yet, so the name singleMonster leads to nothing, and the guide stays
    // alive without a target.
    NewPlayerHelper* g = run("[1]\nInitAction=create:sprite,singleMonster|60|80,null\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    frames(2);
    EXPECT_TRUE(g->getTargets().empty()) << "no prologue: nothing to find, the create keeps trying";
    // The guide is finished and given frames to close before the next one runs, so each part
    // starts without the last one's targets.
    g->finish(0);
    frames(2);

    play("<wait time='30'/>", 2);
    g = run("[1]\nInitAction=create:sprite,singleMonster|60|80,null\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    frames(2);
    // The name leads to the monster with id 1, although two are placed.
    Monster* first = controller->getData()->getMonster(1);
    ASSERT_FALSE(g->getTargets().empty());
    EXPECT_EQ(g->getTargets().front(), first);
    EXPECT_EQ(g->getMapTarget(), first);
    g->finish(0);
    frames(2);

    // "|w|h": a hole of w by h about the monster in the darkened screen.
    g = run("[1]\nInitAction=darken create:sprite,singleMonster|60|80,null\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    frames(2);
    ASSERT_FALSE(g->getTargets().empty());
    // The smallest values start past the mask and the largest at -1, so the first clear pixel sets
    // all four. With no hole at all the width comes out negative and the checks below fail.
    int x0 = g->maskWidth(), y0 = g->maskHeight(), x1 = -1, y1 = -1;
    for (int y = 0; y < g->maskHeight(); ++y) {
        for (int x = 0; x < g->maskWidth(); ++x) {
            if (maskAlpha(g, x, y) != 0) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    // Both edges are inside the hole, hence the 1: columns 100 to 159 are 60 wide.
    EXPECT_EQ(x1 - x0 + 1, 60) << "the hole's width";
    EXPECT_EQ(y1 - y0 + 1, 80) << "the hole's height";
    // Centred on the monster's drawn picture where the screen shows it
    // (the mask is in the guide's frame, lifted by the letterbox margin).
    const sg2d::SGRect& b = first->getBounds();
    const sg2d::SGPoint offset = ui::getVisibleOffset();
    const sg2d::SGPoint centre =
        g->convertToNodeSpace(first->convertToWorldSpace(sg2d::SGPoint(b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2))) + offset;
    // The 1 makes it the middle of the pixels' outer edges: columns 100 to 159 reach from 100 to
    // 160, with the centre at 130. The 1.5 allows for the hole being set on whole pixels.
    EXPECT_NEAR((x0 + x1 + 1) / 2.0f, centre.x, 1.5f) << "the hole's centre across";
    EXPECT_NEAR((y0 + y1 + 1) / 2.0f, centre.y, 1.5f) << "the hole's centre up";
}

}  // namespace
