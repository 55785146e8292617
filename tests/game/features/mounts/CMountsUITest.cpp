// The stable: nothing drawn before its list, an empty list, the sorted list
// with the ridden row selected and the panel showing it, choosing a row,
// riding another mount, the update notice with and without a level rise,
// the boosts' confirmations, gains and refusals, a refused or damaged list,
// the panel's turning, bar, digits and evolution button, the list's bounce
// and separators, rows past the selectable ones, and the guide's and the
// notice's ways in.
#include "tests/game/features/mounts/MountsTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelAtlas.h"
#include "game/core/MountCount.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPReport.h"
#include "game/world/Player.h"
#include "game/world/RoleShow.h"

namespace {

using mountstest::Body;
using mountstest::Mount;
using quorvel::CMounts;
using quorvel::CMountsUI;
using quorvel::MountsList;

// Plays both sides of the stable's talk with the server and checks the window after each step.
// deliver() brings the server's messages, press(), tapRow() and answer() stand for the player, and
// sentOf() reads what the client sent in between. The window's sorted records, the rows of
// MountsList and the info panel CMounts have to agree, so tests compare them after a change. Rows
// and records are addressed by their place after sorting, not by their order on the wire. The list
// message 0x6002 must arrive before there is a surface to press on.
bool told(const std::string& text) {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    return top != nullptr && top->getMessageTimeLeft(text) > 0;
}

// The sample's three mounts as the wire has them: Duskmane at level 55 below
// its highest quality, Ashwind ridden, Cinder new.
std::vector<Mount> three() {
    // The wire order is Duskmane, Ashwind, Cinder. The window sorts them to Ashwind, Cinder,
    // Duskmane, so m[1] here is row 0 there, m[2] is row 1 and m[0] is row 2.
    std::vector<Mount> m = mounttest::mounts(3);
    m[0].name = "Duskmane";
    // 55 is the lowest level that offers evolution, and quality 2 is still below the highest, 3.
    // Both are needed for button b8.
    m[0].level = 55;
    m[0].quality = 2;
    m[0].maxQuality = 3;
    m[0].horse = 3;
    m[1].name = "Ashwind";
    m[1].riding = 1;
    m[1].level = 12;
    m[1].exp = 340;
    m[1].expMax = 1200;
    m[1].attributes = {60, 42, 30, 24};
    m[1].bonus = {5, 3, 2, 1};
    m[1].power = 980;
    m[1].horse = 1;
    m[2].name = "Cinder";
    m[2].quality = 3;
    m[2].seen = 0;
    m[2].horse = 2;
    // As a signed 16-bit number 0xFFF6 is 65526 - 65536 = -10, the offset that the preview must
    // show.
    m[2].rideOffset = 0xFFF6;
    return m;
}

class CMountsUITest : public mountstest::MountsTest {
protected:
    void press(CMountsUI* w, const std::string& name) {
        // Calls the window's click handler directly, so hidden buttons can be pressed too. Before
        // the list there is no surface, and the handler gets a null component.
        w->onComponentClicked(name, w->getSurface() != nullptr ? w->getSurface()->findComponent(name) : nullptr);
    }
    // Rows share the click name "leixing"; the canvas passed along is what tells the window which
    // row was meant.
    void tapRow(CMountsUI* w, int index) { w->onComponentClicked("leixing", w->getMountList()->rowCanvas(index)); }
    // Sends the command to the window without going through the pop-up, which therefore stays open
    // until the test marks it closed.
    void answer(CMountsUI* w, const char* command) {
        ui::Action action(command);
        ui::ActionEvent event(nullptr, &action);
        w->actionPerformed(nullptr, &event);
    }
};

TEST_F(CMountsUITest, NothingIsDrawnBeforeTheListAndAnEmptyListShowsNoMount) {
    CMountsUI* w = openStable();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(listAsked, 1u);
    EXPECT_EQ(w->getSurface(), nullptr);
    // -1 means that no list has come yet, 0 that the list came and was empty. Readers of the count
    // need the two kept apart.
    EXPECT_EQ(w->getMountCount(), -1);
    EXPECT_EQ(quorvel::MountCount::get(), -1) << "the guide reads no count before the list";
    deliver(0x6002, mounttest::list({}));
    ui::UESurfaceNode* s = w->getSurface();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(w->getMountCount(), 0);
    EXPECT_EQ(quorvel::MountCount::get(), 0);
    EXPECT_FALSE(shown(s, "b8"));
    EXPECT_FALSE(shown(s, "but5"));
    EXPECT_FALSE(shown(s, "b5"));
    // The row templates are canvases of the surface itself, so with no rows they must be hidden or
    // they would show as a blank entry.
    for (const char* templ : {"leixing", "touxiang", "mingzi", "dengji", "zhuangtai", "xin", "xian"}) {
        EXPECT_FALSE(shown(s, templ)) << templ;
    }
    EXPECT_EQ(w->getMountList()->getSelectedRow(), nullptr);
    EXPECT_EQ(w->getSelectedMount().id, 0u);
    // No mount: no action sends anything.
    for (const char* name : {"b1", "b4", "b2", "b22", "b3", "b8"}) press(w, name);
    answer(w, CMountsUI::kBoostOk);
    frame();
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
}

TEST_F(CMountsUITest, TheListIsSortedTheRiddenRowSelectedAndThePanelShowsIt) {
    CMountsUI* w = stableWith(three());
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->getSurface(), nullptr);
    ASSERT_EQ(w->getMounts().size(), 3u);
    EXPECT_EQ(w->getMounts()[0].name, "Ashwind");
    EXPECT_EQ(w->getMounts()[1].name, "Cinder");
    EXPECT_EQ(w->getMounts()[2].name, "Duskmane");
    EXPECT_EQ(quorvel::MountCount::get(), 3);
    MountsList* list = w->getMountList();
    EXPECT_EQ(list->getSelectedIndex(), 0);
    EXPECT_EQ(list->getSelectedRow(), list->rowCanvas(0));
    EXPECT_EQ(list->getRiddenRow(), list->rowCanvas(0));
    EXPECT_TRUE(rowPartShown(list, 0, MountsList::kMarkTag));
    EXPECT_FALSE(rowPartShown(list, 1, MountsList::kMarkTag));
    EXPECT_EQ(rowText(list, 0, MountsList::kNameTag, MountsList::kNameTag), "Ashwind");
    EXPECT_EQ(rowText(list, 2, MountsList::kLevelBoxTag, MountsList::kLevelTextTag), "Lv.55");
    EXPECT_EQ(rowText(list, 0, MountsList::kStatusBoxTag, MountsList::kStatusTextTag), "Riding");
    EXPECT_EQ(rowText(list, 1, MountsList::kStatusBoxTag, MountsList::kStatusTextTag), "");
    EXPECT_TRUE(rowPartShown(list, 1, MountsList::kNewMarkTag)) << "Cinder was never seen";
    EXPECT_FALSE(rowPartShown(list, 0, MountsList::kNewMarkTag));
    // The row's canvas reports its taps as "leixing" of the stable's surface.
    ui::UEPCanvas* row = list->rowCanvas(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getName(), "leixing");
    // A row's tag is 100 plus its index, here 100 + 2.
    EXPECT_EQ(row->getTag(), 102);
    EXPECT_EQ(row->getSurfaceId(), w->getSurface()->getSurfaceId());
    // The ridden mount: get off offered, not ride.
    ui::UESurfaceNode* s = w->getSurface();
    EXPECT_FALSE(shown(s, "b1"));
    EXPECT_TRUE(shown(s, "b4"));
    EXPECT_TRUE(shown(s, "b5"));
    EXPECT_FALSE(shown(s, "b8")) << "level 12";
    CMounts* panel = w->getInfoPanel();
    EXPECT_EQ(plain(panel->getNameText()), "Ashwind");
    EXPECT_EQ(plain(panel->getExpText()), "340/1200");
    // Canvases 1 and 2 are swapped against the record. From {60, 42, 30, 24} with the bonus {5, 3,
    // 2, 1} the panel shows 60(+5), 30(+2), 42(+3), 24(+1).
    EXPECT_EQ(plain(panel->getAttributeText(0)), "60(+5)");
    EXPECT_EQ(plain(panel->getAttributeText(1)), "30(+2)") << "the second canvas shows the third attribute";
    EXPECT_EQ(plain(panel->getAttributeText(2)), "42(+3)");
    EXPECT_EQ(plain(panel->getAttributeText(3)), "24(+1)");
    EXPECT_EQ(plain(panel->getPowerText()), "980");
    // The full bar is 200 wide, so 340 of 1200 gives about 56.7. The float stands first, which
    // keeps the division from dropping the fraction.
    EXPECT_FLOAT_EQ(panel->getExpBar()->getContentSize().width, 200.0f * 340 / 1200);
    quorvel::Player* horse = panel->getPreview()->getPreviewPlayer();
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->getHorseId(), 1);
    EXPECT_EQ(horse->getRideOffset(), 18);
}

TEST_F(CMountsUITest, ChoosingARowShowsItsMountAndMarksItSeen) {
    CMountsUI* w = stableWith(three());
    ASSERT_NE(w, nullptr);
    MountsList* list = w->getMountList();
    // The row's own click, as a tap ends on it.
    ui::UEPReport::click(list->rowCanvas(1));
    EXPECT_EQ(list->getSelectedIndex(), 1);
    EXPECT_EQ(list->getSelectedRow(), list->rowCanvas(1));
    EXPECT_TRUE(rowPartShown(list, 1, MountsList::kMarkTag));
    EXPECT_FALSE(rowPartShown(list, 0, MountsList::kMarkTag));
    EXPECT_EQ(plain(w->getInfoPanel()->getNameText()), "Cinder");
    EXPECT_TRUE(shown(w->getSurface(), "b1"));
    EXPECT_FALSE(shown(w->getSurface(), "b4"));
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    const auto viewed = sentOf(0x6013, 1);
    ASSERT_EQ(viewed.size(), 1u);
    // The id comes from the sorted list, so it is Cinder's, the record at row 1, and not that of
    // the second mount on the wire.
    EXPECT_EQ(viewed[0].body, idHex(w->getMounts()[1].id));
    // The preview carries the horse alone, with the rider offset read signed.
    quorvel::Player* horse = w->getInfoPanel()->getPreview()->getPreviewPlayer();
    EXPECT_EQ(horse->getHorseId(), 2);
    EXPECT_EQ(horse->getRideOffset(), -10);
    // The reply has no content; its arrival ends the waiting and takes the new mark off the row.
    deliver(0x6014, Body());
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_FALSE(rowPartShown(list, 1, MountsList::kNewMarkTag));
    // Duskmane: level 55 below its highest quality may evolve.
    tapRow(w, 2);
    EXPECT_TRUE(shown(w->getSurface(), "b8"));
    EXPECT_FALSE(shown(w->getSurface(), "but5"));
}

TEST_F(CMountsUITest, RidingAnotherMountMovesTheRidingTextAndThePreview) {
    CMountsUI* w = stableWith(three());
    ASSERT_NE(w, nullptr);
    MountsList* list = w->getMountList();
    tapRow(w, 1);
    // The choice of the row is answered first so that its waiting is over. forget() then drops its
    // messages, and a wait seen later must come from b1.
    deliver(0x6014, Body());
    forget();
    press(w, "b1");
    const auto rides = sentOf(0x6005, 1);
    ASSERT_EQ(rides.size(), 1u);
    EXPECT_EQ(rides[0].body, idHex(w->getMounts()[1].id));
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    // The reply names no mount, so the window has to remember which one it asked to ride.
    deliver(0x6006, Body());
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_EQ(w->getMounts()[0].riding, 0);
    EXPECT_EQ(w->getMounts()[1].riding, 1);
    EXPECT_EQ(rowText(list, 0, MountsList::kStatusBoxTag, MountsList::kStatusTextTag), "");
    EXPECT_EQ(rowText(list, 1, MountsList::kStatusBoxTag, MountsList::kStatusTextTag), "Riding");
    EXPECT_FALSE(shown(w->getSurface(), "b1"));
    EXPECT_TRUE(shown(w->getSurface(), "b4"));
    // The rows are not sorted again: Cinder is ridden now but stays at row 1, and just the status
    // text and the ridden index move.
    EXPECT_EQ(list->getRiddenRow(), list->rowCanvas(1));
    EXPECT_EQ(list->getRiddenIndex(), 1);
    EXPECT_EQ(w->getInfoPanel()->getPreview()->getPreviewPlayer()->getHorseId(), 2);
    // Getting off again clears the text of the row itself.
    press(w, "b4");
    // Getting off is answered by the same empty 0x6006 as riding. What was asked before decides
    // how the window takes it.
    deliver(0x6006, Body());
    EXPECT_EQ(w->getMounts()[1].riding, 0);
    EXPECT_EQ(rowText(list, 1, MountsList::kStatusBoxTag, MountsList::kStatusTextTag), "");
    EXPECT_TRUE(shown(w->getSurface(), "b1"));
    // A refusal is told in red and changes nothing.
    press(w, "b1");
    // Flag 1 marks a refusal, and the body then holds the text to show. The riding state changes
    // on the reply and not on the press, so there is nothing to undo.
    deliver(0x6006, Body().str("Not while fighting"), 1);
    EXPECT_TRUE(told("Not while fighting"));
    EXPECT_EQ(w->getMounts()[1].riding, 0);
}

TEST_F(CMountsUITest, AnUpdateThatRaisesTheLevelPlaysTheEffectInShengji) {
    CMountsUI* w = stableWith(three());
    ASSERT_NE(w, nullptr);
    quorvel::EffectCartoon* effects = quorvel::items::hud()->getEffectCartoon();
    ASSERT_NE(effects, nullptr);
    // Index 1 is Ashwind on the wire, row 0 in the window. The notice finds its record by id,
    // which is why a fresh copy of the sample serves.
    Mount ash = three()[1];
    ash.exp = 400;
    ash.power = 1000;
    deliver(0x6011, mounttest::updated(ash));
    EXPECT_EQ(effects->getHost(), nullptr) << "the same level updates silently";
    EXPECT_EQ(w->getMounts()[0].exp, 400u);
    EXPECT_EQ(plain(w->getInfoPanel()->getExpText()), "400/1200");
    // Going from 12 to 13 is what starts the effect; the notice before changed experience and
    // power at level 12 and left the effect without a host.
    ash.level = 13;
    ash.quality = 5;
    deliver(0x6011, mounttest::updated(ash));
    EXPECT_EQ(effects->getHost(), w->getSurface()->findCanvas("shengji"));
    EXPECT_EQ(w->getMounts()[0].level, 13);
    EXPECT_EQ(w->getMounts()[0].name, "Ashwind") << "the name is not in the notice";
    EXPECT_EQ(w->getMounts()[0].riding, 1);
    EXPECT_EQ(rowText(w->getMountList(), 0, MountsList::kLevelBoxTag, MountsList::kLevelTextTag), "Lv.13");
    // Kept to compare with after two notices that must leave the list alone: one for id 0x9999,
    // which no record has, and one with flag 1.
    const std::vector<quorvel::MountRecord> before = w->getMounts();
    Mount stranger = ash;
    stranger.id = 0x9999;
    stranger.level = 99;
    deliver(0x6011, mounttest::updated(stranger));
    deliver(0x6011, mounttest::updated(ash), 1);
    ASSERT_EQ(w->getMounts().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(w->getMounts()[i].level, before[i].level);
}

TEST_F(CMountsUITest, BoostsAskFirstThenShowTheGainOrTheRefusal) {
    CMountsUI* w = stableWith(three());
    ASSERT_NE(w, nullptr);
    const std::string ash = idHex(w->getMounts()[0].id);
    // A boost takes two exchanges: b2 sends the query 0x600d, the text in 0x600e becomes the
    // question, "ok" sends the order 0x600f, and 0x6010 brings the gain. Nothing is spent on the
    // first press.
    press(w, "b2");
    ASSERT_EQ(sentOf(0x600d, 1).size(), 1u);
    EXPECT_EQ(sentOf(0x600d)[0].body, ash);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting()) << "the query does not wait";
    deliver(0x600e, Body().str(""));
    EXPECT_EQ(shownPopUp(), nullptr) << "an empty text asks nothing";
    deliver(0x600e, Body().str("Feed <b>it</b>?"));
    quorvel::PopUpUI* ask = shownPopUp();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->getOkAction()->getCommand(), "ok");
    EXPECT_EQ(ask->getCancelAction()->getCommand(), "cancel");
    EXPECT_EQ(ask->getPopUpId(), CMountsUI::kPopUpId);
    EXPECT_EQ(ask->getMessageText()->getPlainText(), "Feed <b>it</b>?") << "the server's text stays text";
    forget();
    answer(w, "ok");
    // answer() did not close the pop-up. It is closed here, and a frame passes, so that the next
    // shownPopUp() does not find this one.
    ask->markClosed();
    frame();
    ASSERT_EQ(sentOf(0x600f, 1).size(), 1u);
    EXPECT_EQ(sentOf(0x600f)[0].body, ash);
    deliver(0x6010, Body().u32(120));
    EXPECT_EQ(w->getBoostGain(), 120);
    sg2d::SGNode* gain = w->getSurface()->findCanvas("expimage");
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->getChildrenCount(), 1u) << "the floating +120";
    // These 120 frames are time for the text to rise and go; they have nothing to do with the gain
    // of 120.
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(gain->getChildrenCount(), 0u) << "gone once it has risen";
    // The second boost: its own commands; code 10 is told, others offer a top-up.
    press(w, "b22");
    deliver(0x601e, Body().str("Train hard?"));
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(shownPopUp()->getOkAction()->getCommand(), "sok");
    forget();
    answer(w, "sok");
    shownPopUp()->markClosed();
    frame();
    EXPECT_EQ(sentOf(0x601f, 1).size(), 1u);
    // Here the flag is a code: 10 shows the text as a notice, 3 puts it in a pop-up whose OK
    // command is "chongzhi".
    deliver(0x6020, Body().str("Spent for today"), 10);
    EXPECT_TRUE(told("Spent for today"));
    deliver(0x6020, Body().str("Not enough diamonds"), 3);
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(shownPopUp()->getOkAction()->getCommand(), "chongzhi");
    EXPECT_EQ(shownPopUp()->getMessageText()->getPlainText(), "Not enough diamonds");
}

TEST_F(CMountsUITest, ARefusedListIsToldThenTheStableCloses) {
    // For a refusal the byte after the text picks the form: 1 a pop-up, 0 a notice. The damaged
    // list comes with flag 0, so it has to be caught while it is read.
    struct Case {
        const char* what;
        Body body;
        uint8_t flag;
        bool popUp;
    } cases[] = {
        {"display 1: a pop-up", Body().str("Stable closed").u8(1), 1, true},
        {"display 0: a red notice", Body().str("Stable closed").u8(0), 1, false},
        {"a damaged list", mounttest::list(mounttest::mounts(2), 5), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMountsUI* w = openStable();
        ASSERT_NE(w, nullptr);
        deliver(0x6002, c.body, c.flag);
        EXPECT_TRUE(w->isClosing());
        // The surface is built from a good list, so after a refusal there is none even while the
        // window is closing.
        EXPECT_EQ(w->getSurface(), nullptr);
        EXPECT_EQ(shownPopUp() != nullptr, c.popUp);
        if (c.popUp) {
            EXPECT_EQ(shownPopUp()->getOkAction()->getCommand(), "ok");
        }
        // The damaged list carries no text from the server, so for it the test checks the closing
        // and that there is no pop-up.
        if (c.flag != 0 && !c.popUp) {
            EXPECT_TRUE(told("Stable closed"));
        }
        // isClosing() is true at once, but the instance goes away over the following frames.
        frame();
        frame();
        EXPECT_EQ(CMountsUI::getInstance(true), nullptr);
        // The pop-up outlives the stable. Left open, it would be found by the next case, which
        // expects none.
        if (quorvel::PopUpUI* p = shownPopUp()) p->markClosed();
        frame();
    }
}

TEST_F(CMountsUITest, InheritanceNeedsTwoMountsAndANameStaysText) {
    std::vector<Mount> one = mounttest::mounts(1);
    one[0].name = "<f color=\"ffff0000\">Red</f>";
    one[0].quality = 9;
    CMountsUI* w = stableWith(one);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(plain(w->getInfoPanel()->getNameText()), one[0].name) << "a name never opens a tag";
    EXPECT_EQ(rowText(w->getMountList(), 0, MountsList::kNameTag, MountsList::kNameTag), one[0].name);
    EXPECT_EQ(w->getMountCount(), 1);
    // The button is offered even with a single mount; the count is checked when it is pressed, and
    // the answer is a pop-up instead of a window.
    EXPECT_TRUE(shown(w->getSurface(), "b5"));
    press(w, "b5");
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(shownPopUp()->getMessageText()->getPlainText(), "Two mounts needed");
    EXPECT_EQ(shownPopUp()->getOkAction()->getCommand(), "mi_err1");
}

TEST_F(CMountsUITest, ThePanelTurnsBothWaysDrawsOneDigitPerLevelAndIgnoresTheEmptyRecord) {
    std::vector<Mount> one = mounttest::mounts(1);
    one[0].level = 7;
    one[0].exp = 0;
    CMountsUI* w = stableWith(one);
    ASSERT_NE(w, nullptr);
    CMounts* panel = w->getInfoPanel();
    EXPECT_EQ(panel->getDirection(), 1);
    // Left counts down and wraps below 0: 1, 0, 3. Right counts up and wraps after 3, back to 0.
    press(w, "turnleft");
    EXPECT_EQ(panel->getDirection(), 0);
    press(w, "turnleft");
    EXPECT_EQ(panel->getDirection(), 3);
    press(w, "turnright");
    EXPECT_EQ(panel->getDirection(), 0);
    EXPECT_EQ(panel->getPreview()->getPreviewPlayer()->getDirection(), 0);
    sg2d::SGNode* level = w->getSurface()->findCanvas("level");
    ASSERT_EQ(level->getChildrenCount(), 1u);
    auto* digits = dynamic_cast<sg2d::SGLabelAtlas*>(level->getChildren()->objectAtIndex(0));
    ASSERT_NE(digits, nullptr);
    // The level is drawn as one label with as many cells of 15 as it has digits, so level 7 is 15
    // wide.
    EXPECT_STREQ(digits->getString(), "7");
    EXPECT_FLOAT_EQ(digits->getContentSize().width, 15.0f) << "one digit cell";
    EXPECT_FLOAT_EQ(panel->getExpBar()->getContentSize().width, 0.0f) << "no experience: an empty bar";
    // The selection past the rows: the empty record, which changes nothing.
    w->getMountList()->setSelectedIndex(5);
    EXPECT_EQ(w->getSelectedMount().id, 0u);
    panel->showMount(CMounts::kSelected);
    EXPECT_EQ(plain(panel->getNameText()), "Mount0");
    // Still one child: the ignored call has not put a second label over the first.
    EXPECT_EQ(level->getChildrenCount(), 1u);
    // Full at the top.
    panel->setExpBar(1000, 1000);
    EXPECT_FLOAT_EQ(panel->getExpBar()->getContentSize().width, 200.0f);
}

TEST_F(CMountsUITest, TheEvolutionButtonFollowsLevelAndQuality) {
    struct Case {
        int level, count, quality, maxQuality;
        bool shown;
    } cases[] = {{54, 3, 2, 3, false}, {55, 3, 2, 3, true}, {55, 3, 3, 3, false}, {60, 0, 1, 4, false}};
    CMountsUI* w = stableWith(mounttest::mounts(1));
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Called directly with the case's numbers, so the mount that the window happens to show
        // plays no part.
        w->getInfoPanel()->updateEvolveButton(c.level, c.count, c.quality, c.maxQuality);
        EXPECT_EQ(shown(w->getSurface(), "b8"), c.shown);
        EXPECT_FALSE(shown(w->getSurface(), "but5"));
    }
}

TEST_F(CMountsUITest, UpToFiveRowsDoNotBounceAndTheFrameDrawsAtMostFourLines) {
    struct Case {
        int rows;
        bool elastic;
        size_t copies;
        bool firstLine;
    } cases[] = {{0, false, 0, false}, {1, false, 0, true}, {3, false, 2, true},
                 {5, false, 3, true},  {6, true, 3, true},   {10, true, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        CMountsUI* w = stableWith(mounttest::mounts(c.rows));
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->getSurface(), nullptr);
        ui::UEPScrollPan* pane = w->getSurface()->findScrollPan("k2");
        EXPECT_EQ(pane->getScrollView()->elastic, c.elastic);
        EXPECT_EQ(w->getMountList()->getSeparatorCount(), c.copies);
        EXPECT_EQ(shown(w->getSurface(), "xian"), c.firstLine);
        EXPECT_EQ(pane->getZOrder(), 4);
        // Closing takes effect over the next frames. Without them the following case could meet
        // the old window instead of opening its own.
        w->close();
        frame();
        frame();
    }
}

TEST_F(CMountsUITest, RowsPastTheSelectableOnesSelectNothing) {
    // 130 mounts make rows 0 to 129, of which 0 to 127 can be selected.
    CMountsUI* w = stableWith(mounttest::mounts(130));
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->getMountList()->rowCanvas(129), nullptr) << "every mount has its row";
    tapRow(w, 128);
    // Held in a signed byte, 128 would turn into -128, so the index is checked for its sign as
    // well as for the empty record it leads to.
    EXPECT_GE(w->getMountList()->getSelectedIndex(), 0) << "never negative";
    EXPECT_EQ(w->getSelectedMount().id, 0u);
    // A row without a selectable record must not tell the server that a mount was viewed.
    EXPECT_TRUE(sentOf(0x6013).empty());
    tapRow(w, 127);
    EXPECT_EQ(w->getSelectedMount().name, w->getMounts()[127].name);
    // Row 99's node shares its tag with the row template: the row is its own.
    ASSERT_NE(w->getMountList()->rowCanvas(99), nullptr);
    EXPECT_EQ(w->getMountList()->rowCanvas(99)->getTag(), 199);
    // A second list replaces every row and keeps the templates.
    deliver(0x6002, mounttest::list(mounttest::mounts(120)));
    frame();
    ui::UEPCanvas* templ = w->getSurface()->findCanvas("leixing");
    ASSERT_NE(templ, nullptr);
    // The template has the same tag as row 99, 199, so clearing rows by tag could take it out as
    // well. Having a parent shows that it is still in the surface.
    EXPECT_NE(templ->getParent(), nullptr);
    // 120 mounts end at row 119, so index 120 must give null and not a row left from the longer
    // list.
    EXPECT_EQ(w->getMountList()->rowCanvas(120), nullptr);
    EXPECT_EQ(rowText(w->getMountList(), 119, MountsList::kNameTag, MountsList::kNameTag), "Mount119");
    deliver(0x6002, mounttest::list(mounttest::mounts(2)));
    // Two rows need one copy of the line; the extra copies from the longer list must be gone.
    EXPECT_EQ(w->getMountList()->getSeparatorCount(), 1u);
    EXPECT_EQ(rowText(w->getMountList(), 1, MountsList::kNameTag, MountsList::kNameTag), "Mount1");
}

TEST_F(CMountsUITest, TheNoticeOpensTheStableOnlyWhenNoneIsOpen) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    // The notice has its own opener, which gives a stable when none is open and null when one is.
    quorvel::MenuController* first = quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kMountsFromNotice);
    ASSERT_NE(dynamic_cast<CMountsUI*>(first), nullptr);
    frame();
    EXPECT_EQ(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kMountsFromNotice), nullptr);
    // With these arguments make() looks up the open stable and builds none: it returns the same
    // object while that is open and null after it has closed.
    EXPECT_EQ(quorvel::MenuOpeners::make(quorvel::MenuOpeners::kMounts, quorvel::MenuArgs{{1}, {}}), first)
        << "only the open one";
    first->close();
    frame();
    frame();
    EXPECT_EQ(quorvel::MenuOpeners::make(quorvel::MenuOpeners::kMounts, quorvel::MenuArgs{{1}, {}}), nullptr);
}

int g_hubOpened = 0;
quorvel::MenuController* countHubOpen(const quorvel::MenuArgs&) {
    // Counts the request and makes no hub, so the test needs none of the hub's own data.
    ++g_hubOpened;
    return nullptr;
}

// The PETS tab goes to the pet-card hub: back to the hub beneath when the
// hub opened the stable, a new hub when the stable came from elsewhere.
TEST_F(CMountsUITest, ThePetsTabOpensTheHubUnlessTheHubIsBeneath) {
    // The opener is registered outside the fixture and would outlive the test, so it is removed
    // again at the end.
    quorvel::MenuOpeners::add(quorvel::MenuOpeners::kPetCardHub, &countHubOpen);
    g_hubOpened = 0;
    CMountsUI* fromActivities = stableWith(three());
    ASSERT_NE(fromActivities, nullptr);
    press(fromActivities, "button2");
    EXPECT_EQ(g_hubOpened, 1) << "no hub beneath: the tab opens one";
    // The stable is let go completely before the second half opens another one.
    frame();
    frame();
    EXPECT_EQ(CMountsUI::getInstance(true), nullptr) << "the stable closed";

    quorvel::MenuController* fromHub =
        quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kMounts, quorvel::MenuArgs{{0, 1}, {}});
    ASSERT_NE(dynamic_cast<CMountsUI*>(fromHub), nullptr);
    frame();
    // The surface comes with the list, and press() needs it to find the tab.
    deliver(0x6002, mounttest::list(three()));
    press(static_cast<CMountsUI*>(fromHub), "button2");
    // The counter was not reset, so the 1 is still the request of the first half; a second hub
    // would make it 2.
    EXPECT_EQ(g_hubOpened, 1) << "the hub beneath shows again; none is opened";
    quorvel::MenuOpeners::remove(quorvel::MenuOpeners::kPetCardHub);
}

}  // namespace
