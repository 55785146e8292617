// The dungeon window's actions: energy purchase, quick clear, the two entry
// roads with their power and map-pack checks, the leader's notice, the
// settings of tab 1, the dungeon in progress; the drop list's rows, pages
// and details; the low-power prompt; the legion tab.
#include "tests/game/features/dungeons/DungeonsTestSupport.h"

#include "game/features/dungeons/DungeonsSupport.h"
#include "game/core/TeamModel.h"
#include "game/features/dungeons/DungeonRules.h"
#include "game/features/dungeons/LegionUndercityItem.h"
#include "game/features/dungeons/UndercityGSUI.h"
#include "game/features/dungeons/UndercityItem.h"
#include "game/features/dungeons/UndercityQueryUI.h"
#include "game/features/items/ItemDetail.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/features/dungeons/UndercityChoice.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using dungeontest::Body;
using dungeontest::List;
using quorvel::UndercityUI;

// Fixture for the dungeon window. A test opens it, delivers the dungeon list as the server would,
// presses buttons or answers pop-ups, and checks the requests sent, the notices and the window now
// on top. The replies are delivered by the tests themselves, so each step between request and
// reply can be looked at.
class UndercityActionsTest : public dungeontest::DungeonsTest {
protected:
    void SetUp() override {
        dungeontest::DungeonsTest::SetUp();
        ASSERT_TRUE(enter());
        connect("{\"replies\": {}}");
    }
    UndercityUI* openWith(const List& l, int tab = 0) {
        // The window has to exist before the list arrives. If it did not open, null is returned
        // and no list is delivered.
        UndercityUI* w = open(tab);
        if (w == nullptr) return nullptr;
        deliver(0x4301, dungeontest::listBody(l));
        return w;
    }
    // Sends a pop-up's command straight to the window without pressing the pop-up, so a test can
    // also answer a question that was never asked.
    static void answer(UndercityUI* w, const char* command, int value = 0) {
        ui::Action action(command);
        action.setValue(value);
        ui::ActionEvent event(nullptr, &action);
        w->actionPerformed(nullptr, &event);
    }
    // Writes the number with the same writer that builds the packets, so the expected text has the
    // byte order of the wire.
    std::string hex32(uint32_t v) {
        nettest::Body b;
        b.u32(v);
        return b.hex();
    }
    quorvel::MenuController* top() { return hudStack()->getCurrentMenu(); }
};

TEST_F(UndercityActionsTest, EnergyIsBoughtOnlyBelowTheMaximumWithTheServersQuestion) {
    List l{dungeontest::cities(1)};
    // Energy equal to the maximum is already too much: the press gives a notice and no request.
    // With 4 of 5 below, the same press asks the server.
    l.energy = l.energyMax = 5;
    UndercityUI* w = openWith(l);
    ASSERT_NE(w, nullptr);
    press(w, "increasea");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(noticeText(), "t6/537");

    l.energy = 4;
    deliver(0x4301, dungeontest::listBody(l));
    press(w, "increasea");
    ASSERT_EQ(sentOf(0x431b, 1).size(), 1u);
    forget();
    // Buying takes two rounds: the first request brings the server's question, and only the OK to
    // that question sends the purchase.
    deliver(0x431c, Body().str("Buy 5 for <b>20</b>?"));
    frame();
    EXPECT_EQ(popUpText(), "Buy 5 for <b>20</b>?") << "the server's text shown as it is, not as markup";
    answer(w, UndercityUI::kBuyEnergy);
    ASSERT_EQ(sentOf(0x431d, 1).size(), 1u);
    // The number is the new energy and not the amount added: 4 before and 5 in the reply shows as
    // "5/5".
    deliver(0x431e, Body().u32(5).str("bought"));
    EXPECT_EQ(label(w, "shuliang"), "5/5");
}

TEST_F(UndercityActionsTest, QuickClearAsksFirstAndNotWhileADungeonIsInProgress) {
    List l{dungeontest::cities(2)};
    // City 2 is in progress, which blocks the quick clear before any question is asked. -1 below
    // stands for no dungeon in progress.
    l.activeId = 2;
    UndercityUI* w = openWith(l);
    ASSERT_NE(w, nullptr);
    press(w, "button");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(noticeText(), "t6/70");

    l.activeId = -1;
    deliver(0x4301, dungeontest::listBody(l));
    press(w, "button");
    frame();
    EXPECT_EQ(popUpText(), "Clear City 2?") << "the last open row is chosen";
    answer(w, UndercityUI::kFastOk);
    std::vector<worldtest::Sent> clear = sentOf(0x431f, 1);
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_EQ(clear[0].body, hex32(2));
    forget();
    // An empty body without the failure mark is a success. The reply brings no energy with it, so
    // the window asks for it again.
    deliver(0x4320, Body());
    EXPECT_EQ(sentOf(0x4323, 1).size(), 1u) << "a good clear asks the energy again";
    deliver(0x4320, Body().str("Not today"), 1);
    EXPECT_EQ(noticeText(), "Not today");
}

TEST_F(UndercityActionsTest, EntryChecksPowerAndMapPackAndSendsTheModeOfItsRoad) {
    // One row per way into a dungeon: the city's required power and map pack, the button pressed
    // or the command answered, and then whether a request goes out, with which id and mode, and
    // whether the low-power prompt opens.
    struct Case {
        const char* what;
        uint32_t required;
        uint32_t pack;
        const char* press;    // a button, or "" for a pop-up command
        const char* command;  // the pop-up answered
        int value;
        bool sends;
        uint32_t id, mode;
        bool prompt;
    };
    // The player's power is 500, so 500 still enters and 501 does not. The button sends mode 1 and
    // a confirmed entry mode 0. The challenge takes its id 17 from the action's value, where the
    // others use the selected city 1.
    const Case cases[] = {
        {"equal power enters", 500, 0, "button1", "", 0, true, 1, 1, false},
        {"below the power: the prompt", 501, 0, "button1", "", 0, false, 0, 0, true},
        {"no map pack: nothing", 100, 70, "button1", "", 0, false, 0, 0, false},
        {"confirmed entry", 500, 0, "", UndercityUI::kStartOk, 0, true, 1, 0, false},
        {"confirmed below the power", 600, 0, "", UndercityUI::kStartOk, 0, false, 0, 0, true},
        {"challenge 17", 100, 0, "", UndercityUI::kChallengeStart, 17, true, 17, 0, false},
    };
    for (const Case& c : cases) {
        List l{dungeontest::cities(1)};
        l.cities[0].requiredPower = c.required;
        l.cities[0].pack = c.pack;
        UndercityUI* w = openWith(l);
        ASSERT_NE(w, nullptr) << c.what;
        // An empty button name marks the cases that come in through a pop-up's command.
        if (*c.press != '\0') {
            press(w, c.press);
        } else {
            answer(w, c.command, c.value);
        }
        // A case that must not send asks for zero messages, and the size check then finds any that
        // went out all the same.
        std::vector<worldtest::Sent> enter = sentOf(0xd030, c.sends ? 1 : 0);
        ASSERT_EQ(enter.size(), c.sends ? 1u : 0u) << c.what;
        if (c.sends) {
            EXPECT_EQ(enter[0].body, hex32(c.id) + hex32(c.mode) + "00") << c.what;
        }
        // The prompt shows up on the stack with the next frame, so the top window is read only
        // after it.
        frame();
        auto* prompt = dynamic_cast<quorvel::UndercityGSUI*>(top());
        EXPECT_EQ(prompt != nullptr, c.prompt) << c.what;
        if (prompt != nullptr) {
            EXPECT_EQ(label(w, "tx1"), std::to_string(c.required));
            EXPECT_EQ(prompt->getSurface()->findLabel("shilizhi")->getText(), "500");
            EXPECT_EQ(dungeontest::plain(prompt->getMessage()->getPlainText()), "City 1 needs " + std::to_string(c.required) + " power");
            EXPECT_NE(prompt->getMarkup().find("<f color=\"ffffff00\"><f>" + std::to_string(c.required) + "</f></f>"),
                      std::string::npos);
            prompt->onComponentClicked("b1", nullptr);
            frame();
            EXPECT_EQ(top(), w) << "the prompt closes on a tap";
        }
        // Closing the window and dropping its requests lets the next case start from a new window
        // and an empty record.
        w->close();
        frame();
        forget();
    }
}

TEST_F(UndercityActionsTest, TheStartQuestionAndTheLeadersNoticeAfterAConfirmedEntry) {
    List l{dungeontest::cities(1)};
    l.mode = 2;
    // The tag in the name must come out as plain text in the question and not be read as markup.
    l.cities[0].name = "Crypt <i>";
    UndercityUI* w = openWith(l);
    ASSERT_NE(w, nullptr);
    press(w, "button2");
    frame();
    EXPECT_EQ(popUpText(), "Enter Crypt <i>? Shared count.");
    EXPECT_TRUE(sentOf(0xd030).empty());
    w->askStartConfirmation(17);
    ASSERT_NE(quorvel::PopUpNode::findPopUpById(4), nullptr);

    // The own player (role 7) leads a team of one mate.
    quorvel::g_userData->setRoleId(7);
    nettest::Body team;
    team.u32(7).u16(1).u32(9).str("Bryn").u8(1).u8(0).u8(1).u16(10).str("").str("").u8(0);
    nettest::PacketPtr p = nettest::reply(0x3e01, team);
    quorvel::TeamModel* model = quorvel::TeamModel::get();
    ASSERT_NE(model, nullptr);
    quorvel::g_userData->setTeam(model->createTeam(p.get()));
    ASSERT_EQ(model->getLeaderId(quorvel::g_userData->getTeam()), 7u);
    ASSERT_EQ(model->getMateCount(quorvel::g_userData->getTeam()), 1);
    // Clears the notice now showing, so that the checks below see only what the next presses bring
    // up.
    quorvel::TopMessage::getInstance()->removeMessage(noticeText());
    ASSERT_EQ(noticeText(), "");
    // The direct entry and the confirmed one both send the request, but only the confirmed one
    // tells the leader's notice.
    press(w, "button1");
    EXPECT_EQ(sentOf(0xd030, 1).size(), 1u);
    EXPECT_NE(noticeText(), "t6/208") << "not after a direct entry";
    answer(w, UndercityUI::kStartOk);
    EXPECT_EQ(noticeText(), "t6/208");
    // A mate who does not lead hears nothing.
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    top->removeMessage("t6/208");
    ASSERT_EQ(top->getMessageTimeLeft("t6/208"), 0.0f);
    // The mate with id 9 now leads. The entry is still sent, so the missing notice comes from the
    // lost lead and not from a refused entry.
    model->setLeader(quorvel::g_userData->getTeam(), 9);
    forget();
    answer(w, UndercityUI::kStartOk);
    EXPECT_EQ(sentOf(0xd030, 1).size(), 1u);
    EXPECT_EQ(top->getMessageTimeLeft("t6/208"), 0.0f);
}

TEST_F(UndercityActionsTest, TabOneOpensTheSettingsAndTheRowInProgressLeavesIt) {
    // Puts a fake in the place of the settings window; it records how it was opened, and that
    // record is compared below.
    fake<7>(quorvel::dungeons::kSettingWindow);
    List l{dungeontest::cities(2)};
    // The window is opened with kLastShown, so it takes its tab from this shared choice.
    quorvel::dungeons::undercityChoice()->lastTab = 1;
    UndercityUI* w = open(UndercityUI::kLastShown, 70);
    ASSERT_NE(w, nullptr);
    deliver(0x4301, dungeontest::listBody(l));
    press(w, "button1");
    press(w, "button2");
    EXPECT_TRUE(sentOf(0xd030).empty());
    // The two buttons open the same settings window for city 2 and differ in the last number, 0
    // for button1 and 1 for button2.
    EXPECT_EQ(itemstest::opened(), (std::vector<std::string>{"UndercityUI 2 0", "UndercityUI 2 1"}));

    // The selected row is the dungeon in progress: start leaves it.
    w->showTab(0);
    // The last row, city 2, is the selected one. Making it the dungeon in progress swaps the start
    // button for the leave button.
    l.activeId = 2;
    deliver(0x4301, dungeontest::listBody(l));
    EXPECT_TRUE(w->isSelectionActive());
    EXPECT_TRUE(shown(w, "button3"));
    EXPECT_FALSE(shown(w, "button1"));
    forget();
    press(w, "button3");
    EXPECT_EQ(sentOf(0x4306, 1).size(), 1u);
    // The reply to leaving clears the dungeon in progress by itself; no new list is needed for the
    // start button to return.
    deliver(0x4307, Body());
    EXPECT_FALSE(w->isSelectionActive());
    EXPECT_TRUE(shown(w, "button1"));
}

TEST_F(UndercityActionsTest, TheDropListRowsPagesAndDetails) {
    UndercityUI* w = openWith(List{dungeontest::cities(2)});
    ASSERT_NE(w, nullptr);
    press(w, "diaoluo");
    std::vector<worldtest::Sent> asked = sentOf(0x4321, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, hex32(2));
    // Five drops and two skills. An odd number of drops gives the last row only its left half.
    deliver(0x4322, dungeontest::dropsBody(5, 2));
    frame();
    auto* drops = dynamic_cast<quorvel::UndercityQueryUI*>(top());
    ASSERT_NE(drops, nullptr);
    qv::UIScrollView* view = drops->listView();
    ASSERT_EQ(view->getContentCount(), 3u) << "five drops in three rows";
    // Two drops share a row and the row's tag is the index of its left one, so the five drops lie
    // under the tags 0, 2 and 4.
    auto rowOf = [view](int tag) { return dynamic_cast<ui::UEPFileNode*>(view->getContentByTag(tag)); };
    ASSERT_TRUE(rowOf(0) && rowOf(2) && rowOf(4));
    EXPECT_TRUE(quorvel::dungeons::inRow<ui::UEPCanvas>(rowOf(0), "k2")->isVisible());
    EXPECT_FALSE(quorvel::dungeons::inRow<ui::UEPCanvas>(rowOf(4), "k2")->isVisible()) << "the lone last drop leaves the right half as it was";
    EXPECT_EQ(quorvel::dungeons::inRow<ui::UEPLabel>(rowOf(2), "2")->getText(), "Drop 2");
    EXPECT_EQ(rgbOf(quorvel::dungeons::inRow<ui::UEPLabel>(rowOf(2), "2")), 0x3D84DCu) << "quality 2";
    EXPECT_EQ(quorvel::dungeons::inRow<ui::UEPCanvas>(rowOf(0), "1")->getChildrenCount(), 1u) << "an item icon";

    // The second row's right icon is drop 3; the lone row's right one opens nothing.
    drops->onComponentClicked("3", quorvel::dungeons::inRow<ui::UEPCanvas>(rowOf(2), "3"));
    frame();
    auto* detail = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(detail, nullptr);
    detail->close();
    frame();
    ASSERT_EQ(top(), drops);
    drops->onComponentClicked("3", quorvel::dungeons::inRow<ui::UEPCanvas>(rowOf(4), "3"));
    frame();
    EXPECT_EQ(top(), drops);

    drops->onComponentClicked("num2", nullptr);
    // The second press must build the page anew and not add to it, which would make four rows.
    drops->onComponentClicked("num2", nullptr);
    EXPECT_EQ(view->getContentCount(), 2u) << "two skills, built again";
    auto* skill = dynamic_cast<ui::UEPFileNode*>(view->getContentByTag(1));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(quorvel::dungeons::inRow<ui::UEPLabel>(skill, "22")->getText(), "Lv 2");
    EXPECT_EQ(quorvel::dungeons::inRow<ui::UEPLabel>(skill, "8")->getText(), "Value 40");
    EXPECT_EQ(quorvel::dungeons::inRow<ui::UEPLabel>(skill, "33")->getText(), "Skill 1");
    forget();
    drops->onComponentClicked("11", quorvel::dungeons::inRow<ui::UEPCanvas>(skill, "11"));
    std::vector<worldtest::Sent> skillAsked = sentOf(0x3317, 1);
    ASSERT_EQ(skillAsked.size(), 1u) << "the skill's detail asks the server";
    EXPECT_EQ(skillAsked[0].body, hex32(801) + hex32(2));
    frame();
    // Closes whatever the skill click may have opened, and leaves the drop list alone if it is
    // still on top.
    if (top() != drops) top()->close();
    frame();
    ASSERT_EQ(top(), drops);
    drops->onComponentClicked("close", nullptr);
    frame();
    EXPECT_EQ(top(), w);

    // After tab 1 the list has no skill page.
    quorvel::dungeons::undercityChoice()->lastTab = 1;
    deliver(0x4322, dungeontest::dropsBody(1, 1));
    frame();
    drops = dynamic_cast<quorvel::UndercityQueryUI*>(top());
    ASSERT_NE(drops, nullptr);
    EXPECT_FALSE(drops->getSurface()->findToggleButton("num2")->isVisible());
    EXPECT_TRUE(drops->getSurface()->findToggleButton("num1")->isChecked());
}

TEST_F(UndercityActionsTest, TheLegionTabSwitchesControlsAndKeepsItsListOnAFailure) {
    fake<1>(quorvel::dungeons::kLegionSettingsWindow);
    quorvel::UserDataSeed::legion(quorvel::g_userData).legionName = "Wolves";
    UndercityUI* w = openWith(List{dungeontest::cities(3)});
    ASSERT_NE(w, nullptr);
    press(w, "jtfb");
    ASSERT_EQ(sentOf(0x7901, 1).size(), 1u);
    EXPECT_EQ(w->getCurrentTab(), 0) << "the tab changes with the reply";
    // a keeps the default values. b and c differ in stars, drop id and whether they can be set, so
    // each selection below shows which row it reads.
    dungeontest::LegionCity a, b, c;
    b.id = 32;
    b.stars = 5;
    b.dropId = 901;
    c.id = 33;
    c.stars = 0;
    c.settable = 0;
    deliver(0x7902, dungeontest::legionBody(6, 10, {a, b, c}));
    EXPECT_EQ(w->getCurrentTab(), 4);
    EXPECT_TRUE(shown(w, "innerframea"));
    EXPECT_FALSE(shown(w, "innerframe"));
    EXPECT_TRUE(shown(w, "button2a"));
    EXPECT_FALSE(shown(w, "button1"));
    EXPECT_FALSE(shown(w, "button"));
    EXPECT_EQ(label(w, "shuliang"), "6/10");
    EXPECT_EQ(w->getSurface()->findImageBox("jindu")->getWidth(), 120);
    EXPECT_EQ(label(w, "tx2a"), "09:05");
    EXPECT_EQ(label(w, "tx3a"), "1/2");
    EXPECT_EQ(label(w, "tx6a"), "66");

    // Counts the star pictures that are visible, as each true adds one: 2 for a, 5 for b and 0 for
    // c.
    auto starsShown = [w] {
        int n = 0;
        for (const char* s : {"1a", "2a", "3a", "4a", "5a"}) n += shown(w, s);
        return n;
    };
    EXPECT_EQ(starsShown(), 2);
    w->getList()->selectIndex(1, false);
    EXPECT_EQ(starsShown(), 5);
    forget();
    press(w, "diaoluo");
    std::vector<worldtest::Sent> asked = sentOf(0x4321, 1);
    ASSERT_EQ(asked.size(), 1u);
    // The drop request takes the row's drop id, 901, while the settings request below takes its
    // dungeon id, 32.
    EXPECT_EQ(asked[0].body, hex32(901)) << "the legion dungeon's drop id";
    forget();
    press(w, "button2a");
    asked = sentOf(0x7903, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, hex32(32));
    w->getList()->selectIndex(2, false);
    EXPECT_EQ(starsShown(), 0);
    EXPECT_FALSE(shown(w, "shezhibut"));
    EXPECT_EQ(w->getLegionSelection(), 2);

    // A failed or damaged list keeps the one the rows point into.
    const quorvel::LegionUnderCityResponse* kept = w->getLegionDungeons();
    deliver(0x7902, Body().str("The legion is busy"), 1);
    EXPECT_EQ(noticeText(), "The legion is busy");
    // This body breaks off after three numbers, so it cannot be read as a list. It carries no
    // failure mark, which leaves the decoder to notice it.
    deliver(0x7902, Body().u32(1).u32(2).u32(5));
    EXPECT_EQ(w->getLegionDungeons(), kept);
    // Selecting a row reads the kept response again and shows that its data is still there.
    w->getList()->selectIndex(0, false);
    EXPECT_EQ(label(w, "tx6a"), "66");

    // Saved settings reload the tab; fewer rows than the selection pick row 0.
    w->getList()->selectIndex(2, false);
    forget();
    deliver(0x790a, Body());
    EXPECT_EQ(sentOf(0x7901, 1).size(), 1u);
    EXPECT_EQ(noticeText(), "t0/236");
    deliver(0x7902, dungeontest::legionBody(1, 10, {a, b}));
    EXPECT_EQ(w->getLegionSelection(), 0);
    EXPECT_EQ(selected(w), 0);
    // With no rows the list object is gone, so getList() is null and must be checked before use;
    // the count above it is still updated.
    deliver(0x7902, dungeontest::legionBody(1, 10, {}));
    EXPECT_EQ(w->getList(), nullptr) << "no rows, the bar still drawn";
    EXPECT_EQ(label(w, "shuliang"), "1/10");

    // The legion's settings open by name with their reply.
    deliver(0x7908, Body().u32(1).u32(2).u32(3).u32(4).u32(0));
    EXPECT_EQ(itemstest::opened(), std::vector<std::string>{"FashionComp"});
    // Back on a dungeon tab the normal controls return.
    w->showTab(0);
    deliver(0x4301, dungeontest::listBody(List{dungeontest::cities(1)}));
    EXPECT_TRUE(shown(w, "innerframe"));
    EXPECT_FALSE(shown(w, "innerframea"));
    EXPECT_TRUE(shown(w, "button1"));
}

}  // namespace
