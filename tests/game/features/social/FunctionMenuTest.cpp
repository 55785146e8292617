// The player action popup on the sample layout: what its callers add per
// source, the limited and legion filters, the frame's size and place, the
// bodies its options send, which options close it, the confirmations and
// the replies it waits for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/TeamModel.h"
#include "game/core/UserData.h"
#include "game/features/Features.h"
#include "game/features/chat/ChatData.h"
#include "game/features/social/FoeListUI.h"
#include "game/features/social/FriendListUI.h"
#include "game/features/social/FunctionMenu.h"
#include "game/features/social/Team.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/Player.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/hud/MainUI.h"
#include "tests/game/features/social/SocialTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::FunctionMenu;

// Hears the commands the popup hands back.
struct Caller : ui::ActionListener {
    // Each entry is the command, a space and the value. For a tapped row the value is the option
    // id, so id 6 with command "cmd" is heard as "cmd 6".
    std::vector<std::string> heard;
    void actionPerformed(ui::UIComponent*, ui::ActionEvent* event) override {
        heard.push_back(event->getAction()->getCommand() + " " + std::to_string(event->getAction()->getValue()));
    }
};

// Fixture for a popup that sits on the live HUD's window stack. openMenu builds and shows one,
// tapRow goes in through a row's click, act goes in through an action command, and the checks then
// read what was sent and whether the popup is closing.
class FunctionMenuTest : public socialtest::SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a HUD that
        // did not open.
        ASSERT_TRUE(openHud());
        // g_userData is global and tests below leave it changed, with legion position 255 or scene
        // kind 19. Both are set again for each test; position 0 also lets option 14 pass the
        // filter in addOption.
        quorvel::UserDataSeed::legion(quorvel::g_userData).legionPosition = 0;
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    }
    // Returns null when initWithSource fails. The limited flag is set before the options because
    // addOption filters as it goes: an option added earlier would be judged without the flag.
    FunctionMenu* openMenu(const std::vector<std::pair<int, std::string>>& options, uint8_t source,
                           ui::ActionListener* listener = nullptr, uint8_t limited = 0) {
        FunctionMenu* menu = FunctionMenu::create();
        menu->setLimited(limited);
        for (const auto& [id, command] : options) menu->addOption(id, command);
        if (!menu->initWithSource(source, listener)) return nullptr;
        menu->setTargetName("Rowan");
        menu->setTargetRoleId(0x07d1);
        hudStack()->addMenu(menu, 0);
        frame();
        // Comes last, after the popup is on the stack and a frame has run, so that a test's checks
        // start from its own steps and not from the opening.
        forget();
        return menu;
    }
    static std::vector<int> ids(FunctionMenu* menu) {
        std::vector<int> out;
        for (const FunctionMenu::Entry& e : menu->getOptions()) out.push_back(e.id);
        return out;
    }
    // Calls the click handler directly with the row's "pindao" component, so no touch position is
    // involved. A row index out of range throws from at(), and the ASSERT leaves only this helper,
    // not the test that called it.
    void tapRow(FunctionMenu* menu, int i) {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(menu->getRows().at(size_t(i))->findChildByName("pindao", true));
        ASSERT_NE(c, nullptr);
        menu->onComponentClicked("pindao", c);
    }
    // Stands in for a button of a confirmation, or for any other sender of commands. The action is
    // released only after actionPerformed returns, so it stays alive while the popup and its
    // listener read it.
    static void act(FunctionMenu* menu, const std::string& command, int value = 0) {
        auto* action = new ui::Action(command);
        action->setValue(value);
        ui::ActionEvent event(nullptr, action);
        menu->actionPerformed(nullptr, &event);
        action->release();
    }
    // Reads the popup itself, so it must be asked before settle() lets a closing popup go. After
    // that the pointer may only be compared, not followed.
    bool stillOpen(FunctionMenu* menu) { return !menu->isClosing(); }
};

// Works on the option lists alone and opens no popup. The vectors are compared element by element,
// so the order of the rows is checked as well as their presence.
TEST_F(FunctionMenuTest, TheCallersListsBySource) {
    using quorvel::FriendListUI;
    // In these entries secondByte is the online mark, firstByte the nation and extraLastByte the
    // marriage invitation. Each variant is a copy with one field changed, so a difference in the
    // list comes from that field.
    quorvel::PlayerEntry online;
    online.secondByte = 1;
    online.firstByte = 1;
    quorvel::PlayerEntry offline = online;
    offline.secondByte = 0;
    quorvel::PlayerEntry marrying = online;
    marrying.extraLastByte = 1;
    // The fixed 1 is the player's own nation. An entry with firstByte 1 is therefore a countryman,
    // and one with firstByte 2 a foreigner.
    auto friendIds = [](uint8_t kind, const quorvel::PlayerEntry& e, uint8_t scene, bool tw) {
        std::vector<int> out;
        for (const auto& o : FriendListUI::menuOptions(kind, e, 1, scene, tw)) out.push_back(o.id);
        return out;
    };
    // Scene kind 1 puts 11 before 2 and 4, and the Taiwan flag drops 1. The offline friend is
    // asked with scene kind 1 on purpose: 11 must still be absent, since it needs the friend
    // online as well.
    struct Case {
        const char* name;
        std::vector<int> got;
        std::vector<int> want;
    } cases[] = {
        {"friend online", friendIds(0, online, 0, false), {0, 1, 25, 5, 6, 14, 2, 4}},
        {"friend online in scene kind 1", friendIds(0, online, 1, false), {0, 1, 25, 5, 6, 14, 11, 2, 4}},
        {"friend online, Taiwan group", friendIds(0, online, 0, true), {0, 25, 5, 6, 14, 2, 4}},
        {"friend offline", friendIds(0, offline, 1, false), {6, 2, 4}},
        {"friend inviting to marry", friendIds(0, marrying, 0, false), {0, 1, 25, 5, 6, 14, 2, 4, 28}},
        {"black list, own nation", friendIds(1, online, 0, false), {1, 3, 10}},
        {"black list, offline", friendIds(1, offline, 0, false), {3, 10}},
    };
    quorvel::PlayerEntry other = online;
    other.firstByte = 2;
    // Compared with the own-nation list {1, 3, 10}, nation 2 against own nation 1 adds 23 right
    // after 1.
    const std::vector<int> otherNation = friendIds(1, other, 0, false);
    EXPECT_EQ(otherNation, (std::vector<int>{1, 23, 3, 10})) << "black list, other nation";
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
    const auto commands = FriendListUI::menuOptions(0, online, 1, 0, false);
    // Index 4 of {0, 1, 25, 5, 6, 14, 2, 4} is option 6, so this row carries the delete command. A
    // change in the order of the list moves the index too.
    EXPECT_STREQ(commands[4].command, "friend_del");
    EXPECT_STREQ(FriendListUI::menuOptions(1, online, 1, 0, false).back().command, "black_del");

    quorvel::PlayerEntry foe;
    // The largest 32-bit value, which reads as -1 when taken as signed, marks an unknown time.
    // Here it goes with an offline foe, and neither 23 nor 1 is offered.
    foe.secondNumber = uint32_t(-1);
    EXPECT_EQ(quorvel::FoeListUI::menuOptions(foe), (std::vector<int>{4, 24})) << "time unknown, offline";
    foe.secondNumber = 0;
    foe.secondByte = 1;
    EXPECT_EQ(quorvel::FoeListUI::menuOptions(foe), (std::vector<int>{23, 4, 24, 1}));
}

// Both filters act inside addOption: a refused id never enters getOptions(), so these menus need
// neither a source nor a place on the stack.
TEST_F(FunctionMenuTest, LimitedKeepsOnlyInfoKickAndPetAndLegionInvitesNeedRights) {
    FunctionMenu* limited = FunctionMenu::create();
    limited->setLimited(1);
    // 0, 5 and 4 are dropped. 25 is added before 1, so a filter that sorted the ids would fail the
    // check.
    for (int id : {0, 25, 1, 5, 12, 4}) limited->addOption(id);
    EXPECT_EQ(ids(limited), (std::vector<int>{25, 1, 12})) << "in the caller's order";

    // Positions 0 and 1 keep option 14, while 2 and 255 lose it. 255 guards the comparison: read
    // as a signed byte it would be -1 and would pass as below 2.
    for (uint8_t position : {0, 1, 2, 255}) {
        quorvel::UserDataSeed::legion(quorvel::g_userData).legionPosition = position;
        FunctionMenu* menu = FunctionMenu::create();
        menu->addOption(14);
        EXPECT_EQ(menu->getOptions().size(), position < 2 ? 1u : 0u) << "legion position " << int(position);
    }
}

TEST_F(FunctionMenuTest, OneOptionShrinksTheFrameToOneRowAndManyScroll) {
    FunctionMenu* one = openMenu({{3, ""}}, 2);
    ASSERT_NE(one, nullptr);
    ASSERT_EQ(one->getRows().size(), 1u);
    // Kept as a number because the first popup is closed before the second one is measured, and
    // its rows cannot be read by then.
    const int rowHeight = one->getRows()[0]->getHeight();
    // A lone row sets the frame's height, with 10 to spare: a row 50 high gives a frame 60 high.
    EXPECT_EQ(one->getFrame()->getHeight(), rowHeight + 10);
    auto* line = one->getRows()[0]->findChildByName("xian", true);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->isVisible()) << "the only row has no separator";
    hudStack()->requestCloseAll();
    settle();

    FunctionMenu* many = openMenu({{0, ""}, {1, ""}, {25, ""}, {5, ""}, {3, ""}, {14, ""}, {2, ""}, {4, ""}, {27, ""}}, 6);
    ASSERT_NE(many, nullptr);
    ASSERT_EQ(many->getRows().size(), 9u);
    EXPECT_LT(many->getFrame()->getHeight(), 9 * rowHeight) << "the frame keeps its layout height";
    EXPECT_TRUE(many->getRows()[7]->findChildByName("xian", true)->isVisible());
    // Only the last row goes without its separator. With nine rows that is index 8, while index 7
    // still shows one.
    EXPECT_FALSE(many->getRows()[8]->findChildByName("xian", true)->isVisible());
    EXPECT_EQ(FunctionMenu::captionFrame(0), 13);
    EXPECT_EQ(FunctionMenu::captionFrame(35), 129);
    // -1 is the answer for an id that has no caption picture.
    EXPECT_EQ(FunctionMenu::captionFrame(9), -1);
}

// Each channel may be up to 11 away from the caption picture's colour, so red passes from 35 to
// 57. The margin takes in small differences from drawing and scaling.
bool caption(const sg2dtest::RGBA& p) { return std::abs(p.r - 46) < 12 && std::abs(p.g - 70) < 12 && std::abs(p.b - 104) < 12; }
bool ink(const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 200; }

TEST_F(FunctionMenuTest, EachRowShowsItsCaption) {
    quorvel::UITextLookup::set(nullptr);
    FunctionMenu* menu = openMenu({{0, ""}, {3, ""}, {4, ""}}, 6);
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < 3; ++i) frame();
    for (ui::UEPCanvas* row : menu->getRows()) {
        // The box covers one row only, so a caption drawn in a neighbouring row cannot make up for
        // one missing here.
        const sg2dtest::Box box = sg2dtest::boxOf(row, float(row->getWidth()), float(row->getHeight()));
        EXPECT_GT(sg2dtest::countPixels(box, &caption), 200) << "the caption picture";
        EXPECT_GT(sg2dtest::countPixels(box, &ink), 20) << "its word";
    }
}

// The points are given from the bottom of the screen, while the frame's own y is counted from the
// top. Each point goes through the parent's world space because placeAtPoint takes a world point.
TEST_F(FunctionMenuTest, AFrameNearAnEdgeMovesInside) {
    FunctionMenu* menu = openMenu({{0, ""}, {1, ""}, {3, ""}}, 6);
    ASSERT_NE(menu, nullptr);
    const sg2d::SGSize screen = ui::getVisibleSize();
    sg2d::SGNode* parent = menu->getFrame()->getParent();
    const float w = float(menu->getFrame()->getWidth()), h = float(menu->getFrame()->getHeight());
    // A point at the right edge and one whose row would fall below the screen.
    menu->placeAtPoint(parent->convertToWorldSpace(sg2d::SGPoint(screen.width - 5, screen.height - 100)));
    // At 5 from the right edge the frame would stick out by its width less 5, so it is moved left
    // until its right side meets the edge.
    EXPECT_FLOAT_EQ(menu->getFrame()->getPositionX(), screen.width - w);
    menu->placeAtPoint(parent->convertToWorldSpace(sg2d::SGPoint(100, 5)));
    EXPECT_FLOAT_EQ(menu->getFrame()->getPositionX(), 100);
    // Unmoved, the frame's top would be at the screen's height less 5 and nearly all of it below
    // the screen. It is lifted until its bottom meets the edge, and x stays at 100.
    EXPECT_FLOAT_EQ(menu->getFrame()->getPositionY(), screen.height - h);
    menu->placeAtPoint(parent->convertToWorldSpace(sg2d::SGPoint(100, 300)));
    // With room below, the point is kept: on a screen 480 high, 300 from the bottom becomes y 180
    // from the top.
    EXPECT_FLOAT_EQ(menu->getFrame()->getPositionY(), screen.height - 300);
}

TEST_F(FunctionMenuTest, AHungFrameHasItsTopMiddleAtThePoint) {
    FunctionMenu* menu = openMenu({{13, ""}}, 4);
    ASSERT_NE(menu, nullptr);
    const sg2d::SGSize screen = ui::getVisibleSize();
    sg2d::SGNode* parent = menu->getFrame()->getParent();
    menu->hangAtPoint(parent->convertToWorldSpace(sg2d::SGPoint(400, 300)));
    EXPECT_FLOAT_EQ(menu->getFrame()->getAnchorPoint().x, 0.5f);
    // With y counted downwards, anchor y 0 is the top edge. Together with x 0.5 the frame hangs
    // centred below the point, so its position equals the point without any shift by its size.
    EXPECT_FLOAT_EQ(menu->getFrame()->getAnchorPoint().y, 0);
    EXPECT_FLOAT_EQ(menu->getFrame()->getPositionX(), 400);
    EXPECT_FLOAT_EQ(menu->getFrame()->getPositionY(), screen.height - 300);
}

TEST_F(FunctionMenuTest, TheOptionsSendTheirBodies) {
    // A sent line reads as the message type, a colon and the body in hex. Numbers go low byte
    // first, so the role id 0x07d1 appears as d1070000. The name is built with the tests' own
    // string writer.
    const std::string rowan = nettest::Body().str("Rowan").hex();
    struct Case {
        int option;
        uint8_t source;
        std::string want;
    } cases[] = {
        {3, 2, "2200:00d1070000" + nettest::Body().str("").hex() + "00"},
        {4, 2, "2200:00d1070000" + nettest::Body().str("").hex() + "01"},
        {1, 2, "2206:d1070000"},
        {5, 2, "d014:d1070000"},
        {14, 2, "381d:" + rowan},
        {15, 7, "380e:d1070000"},
        {16, 7, "3810:d1070000"},
        {19, 7, "384a:"},
        {23, 6, "2210:00d1070000"},
        {24, 8, "2212:d1070000"},
        {25, 2, "2214:d10700000000000000000000"},
        {26, 7, "d085:" + rowan},
        {27, 5, "5c30:d1070000"},
        {28, 2, "7210:d1070000"},
    };
    for (const Case& c : cases) {
        FunctionMenu* menu = openMenu({{c.option, ""}}, c.source);
        ASSERT_NE(menu, nullptr);
        menu->executeOption(c.option);
        frame();
        const std::vector<std::string> got = sentLines(1);
        // Stops the test before got[0] would be read from an empty list.
        ASSERT_FALSE(got.empty()) << "option " << c.option;
        EXPECT_EQ(got[0], c.want) << "option " << c.option;
        // Ends the waiting the request may have started, so that it does not carry over into the
        // next option's popup.
        quorvel::notice::stopWaiting();
        hudStack()->requestCloseAll();
        settle();
    }

    // Without a role id the foe option goes by name.
    FunctionMenu* byName = openMenu({{23, ""}}, 3);
    // openMenu has already set a role id, so it is cleared here. The first byte of the body then
    // changes from 00 (a role id follows) to 01 (a name follows).
    byName->setTargetRoleId(0);
    byName->executeOption(23);
    EXPECT_EQ(sentLines(1).at(0), "2210:01" + rowan);
    hudStack()->requestCloseAll();
    settle();

    // The friend call runs a frame later; so does the kick vote, given a team of three.
    FunctionMenu* call = openMenu({{11, ""}}, 1);
    call->executeOption(11);
    EXPECT_TRUE(sentLines().empty()) << "deferred";
    // The send needs further frames, so the same check gives nothing before this call and the
    // message after it. The body holds the role id and then the name.
    settle();
    EXPECT_EQ(sentLines(1).at(0), "4312:d1070000" + rowan);
    quorvel::notice::stopWaiting();
}

// Each option only puts a question; the message goes out when the confirming command comes back to
// the popup as an action. The popup must therefore stay open between the two, and it closes with
// the confirmation.
TEST_F(FunctionMenuTest, TheLegionConfirmationsAndTheLeaveAsk) {
    struct Case {
        int option;
        std::string ok;
        std::string want;
    } cases[] = {
        {17, "legionkickoutok", "3816:d1070000"}, {18, "legiontransfer", "3812:d1070000"}, {22, "legionquit", "380c:"}};
    for (const Case& c : cases) {
        FunctionMenu* menu = openMenu({{c.option, ""}}, 7);
        menu->executeOption(c.option);
        EXPECT_TRUE(sentLines().empty()) << "asks first";
        EXPECT_TRUE(stillOpen(menu));
        act(menu, c.ok);
        EXPECT_EQ(sentLines(1).at(0), c.want);
        EXPECT_FALSE(stillOpen(menu));
        hudStack()->requestCloseAll();
        settle();
    }
    // The scene kind picks the message pair: 4308 answered by 4309 in kind 0, and 7905 answered by
    // 7906 in kind 19. The question's text is the same for both.
    for (uint8_t scene : {uint8_t(0), uint8_t(19)}) {
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = scene;
        FunctionMenu* menu = openMenu({{13, ""}}, 4);
        menu->executeOption(13);
        EXPECT_EQ(popUpText(), "t6/93");
        act(menu, "exit");
        EXPECT_EQ(sentLines(1).at(0), scene == 19 ? "7905:" : "4308:");
        deliver(scene == 19 ? 0x7906 : 0x4309);
        EXPECT_FALSE(stillOpen(menu)) << "the leave reply closes the main screen's popup";
        // act() spoke to the menu directly, so the question's own button was not pressed.
        // Questions that report to this menu are closed before the menu goes, since they would
        // otherwise be left with a listener that is gone.
        quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(menu));
        hudStack()->requestCloseAll();
        settle();
    }
}

// The same option 4 takes two paths. From source 1 it waits for "blackadd_ok", while from source 8
// it sends at once and leaves kFoeReload as the result code.
TEST_F(FunctionMenuTest, BlackListingAsksOnlyFromTheFriendWindow) {
    FunctionMenu* fromFriends = openMenu({{4, ""}}, 1);
    fromFriends->executeOption(4);
    EXPECT_TRUE(sentLines().empty());
    EXPECT_EQ(popUpText(), "t6/346");
    EXPECT_TRUE(stillOpen(fromFriends));
    act(fromFriends, "blackadd_ok");
    EXPECT_EQ(sentLines(1).at(0), "2200:00d1070000" + nettest::Body().str("").hex() + "01");
    EXPECT_FALSE(stillOpen(fromFriends));
    hudStack()->requestCloseAll();
    settle();

    FunctionMenu* fromFoes = openMenu({{4, ""}}, 8);
    fromFoes->executeOption(4);
    EXPECT_EQ(sentLines(1).size(), 1u) << "sent at once";
    EXPECT_EQ(fromFoes->getResultCode(), FunctionMenu::kFoeReload);
    EXPECT_FALSE(stillOpen(fromFoes));
}

TEST_F(FunctionMenuTest, AddingAFriendClosesOnlyFromTheFriendWindowAndTheLegion) {
    for (uint8_t source : {0, 1, 2, 3, 5, 6, 7, 8}) {
        FunctionMenu* menu = openMenu({{3, ""}}, source);
        menu->executeOption(3);
        // source is cast for the message because a uint8_t would be printed as a character.
        EXPECT_EQ(stillOpen(menu), source != 1 && source != 7) << "source " << int(source);
        hudStack()->requestCloseAll();
        settle();
    }
}

TEST_F(FunctionMenuTest, CommandRowsCloseAfterTheListenerOnlyForTheirIds) {
    // Declared before the popups, which keep a pointer to it. Each popup is closed and settled
    // before the next opens.
    Caller caller;
    for (int id : {6, 7, 8, 10, 32, 33, 34, 35, 2, 3}) {
        FunctionMenu* menu = openMenu({{id, "cmd"}}, 1, &caller);
        tapRow(menu, 0);
        // These six ids close the popup once the listener has been told. The other four stay open,
        // among them 2 and 3, which also exist as options the popup can run itself.
        const bool closes = id == 6 || id == 7 || id == 8 || id == 10 || id == 32 || id == 33;
        EXPECT_EQ(stillOpen(menu), !closes) << "id " << id;
        EXPECT_EQ(caller.heard.back(), "cmd " + std::to_string(id));
        hudStack()->requestCloseAll();
        settle();
    }
    // Option 3 is in the list above and would send message 2200 if the popup ran it, so an empty
    // record shows that the listener took its place.
    EXPECT_TRUE(sentLines().empty()) << "a row with a command runs nothing itself";

    // Without a listener the popup runs the option itself.
    FunctionMenu* alone = openMenu({{3, "cmd"}}, 2);
    tapRow(alone, 0);
    EXPECT_EQ(sentLines(1).at(0).substr(0, 4), "2200");
}

// A window under the popup: what it is told as the popup closes.
class Beneath : public quorvel::MenuController {
public:
    void close() override { requestClose(); }
    // Keeps every call in order, so a second notice for the same popup would show up as an extra
    // pair.
    void onChildClosed(int type, int result) override { told.push_back({type, result}); }
    std::vector<std::pair<int, int>> told;
};

TEST_F(FunctionMenuTest, TheMainScreensMenuHearsBackThroughTheHudAsWindowType2) {
    quorvel::registerSocialFeature();  // the popup's own opener, not the recorder
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 19;
    quorvel::MainUI* hud = quorvel::MainUI::getInstance();
    ASSERT_NE(hud, nullptr);
    auto* press = new ui::Action(quorvel::MainUI::kCommand);
    press->setValue(quorvel::MainUI::kFunctionMenu);
    ui::ActionEvent event(nullptr, press);
    hud->actionPerformed(nullptr, &event);
    press->release();
    frame();
    auto* menu = dynamic_cast<FunctionMenu*>(top());
    ASSERT_NE(menu, nullptr) << "button 2 opens the popup";
    // In scene kind 19 the main screen offers one option only, to leave.
    EXPECT_EQ(ids(menu), std::vector<int>{FunctionMenu::kLeave});
    EXPECT_EQ(menu->getSource(), FunctionMenu::kFromMainScreen);
    // The cast gives the ActionListener part of the HUD object, the same base type as the pointer
    // the menu holds.
    EXPECT_EQ(menu->getListener(), static_cast<ui::ActionListener*>(hud));
    EXPECT_EQ(menu->getMenuType(), 2);
    hudStack()->requestCloseAll();
    settle();

    // Above another window the popup tells it its type and result as it
    // goes, and hands its listener what it does not run itself.
    Beneath* below = new Beneath();
    // Hands the first reference to the autorelease pool. The window must be on the stack before
    // the pool is next emptied, hence addMenu straight after.
    below->autorelease();
    hudStack()->addMenu(below, 0);
    Caller caller;
    // The numbers are the source first and the option ids after it, the same layout the nearby
    // page uses when it opens this popup.
    quorvel::MenuArgs args{{FunctionMenu::kFromMainScreen, FunctionMenu::kLeave}, {}};
    args.listener = &caller;
    args.menuType = 2;
    auto* above =
        dynamic_cast<FunctionMenu*>(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kFunctionMenu, args));
    ASSERT_NE(above, nullptr);
    frame();
    // The popup has no handling of its own for this command, so it passes it on with its value and
    // stays open.
    act(above, "elsewhere", 3);
    EXPECT_EQ(caller.heard, std::vector<std::string>{"elsewhere 3"});
    EXPECT_TRUE(stillOpen(above));
    above->onComponentClicked("totalcontainers", nullptr);
    settle();
    EXPECT_EQ(top(), below);
    EXPECT_EQ(below->told, (std::vector<std::pair<int, int>>{{2, 1}})) << "type 2, closed with result 1";
}

// First without a team: the vote is refused with a notice and the popup stays, so the same popup
// can be used again once a team is set.
TEST_F(FunctionMenuTest, AKickVoteNeedsATeamOfThree) {
    FunctionMenu* menu = openMenu({{12, ""}}, 2);
    menu->executeOption(12);
    settle();
    EXPECT_EQ(noticeText(), "t6/98");
    EXPECT_TRUE(sentLines().empty());
    EXPECT_TRUE(stillOpen(menu));

    // With three mates the vote goes out a frame later and the popup closes.
    auto mate = [](uint32_t roleId, const std::string& name) {
        // One mate as the team reply carries it. The order and width of the fields must match what
        // Team::createTeam reads, since a slip in one shifts all that follow.
        return nettest::Body().u32(roleId).str(name).u8(9).u8(1).u8(3).u16(uint16_t(-2)).str("field").str("s1").u8(1);
    };
    auto* team = new quorvel::Team();
    // The u16 is the number of mates and must agree with the three bodies appended after it.
    nettest::PacketPtr p = nettest::reply(
        0xd028, nettest::Body().u32(2).u16(3).append(mate(1, "a")).append(mate(2, "b")).append(mate(3, "c")));
    team->createTeam(p.get());
    ASSERT_EQ(team->getMateCount(), 3);
    quorvel::g_userData->setTeam(team);
    menu->executeOption(12);
    EXPECT_TRUE(sentLines().empty()) << "deferred";
    settle();
    EXPECT_EQ(sentLines(1).at(0), "430d:d1070000");
    // Closed and gone from the stack (its memory with it: only the pointer is compared).
    EXPECT_NE(top(), menu);
    // The team hangs on the global user data, so it is taken off again before the next test.
    quorvel::g_userData->setTeam(nullptr);
}

TEST_F(FunctionMenuTest, PrivateChatAndTheSocialTabs) {
    FunctionMenu* chat = openMenu({{0, ""}}, 6);
    chat->executeOption(0);
    settle();
    EXPECT_EQ(quorvel::ChatData::getInstance()->getPrivateTarget(), "Rowan");
    EXPECT_NE(quorvel::ChatRoomUI::getInstance(), nullptr);
    EXPECT_EQ(top(), quorvel::ChatRoomUI::getInstance()) << "the chat window takes the popup's place";
    hudStack()->requestCloseAll();
    settle();

    quorvel::MenuOpeners::remove(quorvel::MenuOpeners::kFriendList);
    for (int option : {20, 21}) {
        FunctionMenu* menu = openMenu({{option, ""}}, 4);
        menu->executeOption(option);
        settle();
        auto* tabs = dynamic_cast<quorvel::ChildMenuUI*>(top());
        ASSERT_NE(tabs, nullptr) << option;
        EXPECT_EQ(tabs->getGroup(), quorvel::ChildMenuUI::kSocialGroup);
        // Option 20 leads to tab 28 and option 21 to tab 27.
        EXPECT_EQ(tabs->getSelectedTab(), option == 20 ? 28 : 27);
        // From the frame the next popup switches its tab instead.
        FunctionMenu* again = openMenu({{21, ""}}, 4);
        again->executeOption(21);
        settle();
        // The window must be the same object as before: the second popup reuses it. After option
        // 20 the tab moves from 28 to 27, and after option 21 it stays at 27.
        EXPECT_EQ(top(), tabs);
        EXPECT_EQ(tabs->getSelectedTab(), 27);
        hudStack()->requestCloseAll();
        settle();
    }
}

// The popup reacts to these replies without having sent the request itself. Flag 1 is a refusal:
// its text is shown and the popup stays. Flag 0 shows a fixed text and closes it.
TEST_F(FunctionMenuTest, TheRepliesItWaitsFor) {
    FunctionMenu* call = openMenu({{11, ""}}, 1);
    deliver(0x4313, nettest::Body().str("<b>not now</b>"), 1);
    EXPECT_EQ(noticeText(), "<b>not now</b>") << "the server's text, escaped";
    EXPECT_TRUE(stillOpen(call));
    deliver(0x4313, nettest::Body().str("ok"));
    // The reply's own string "ok" is not what is shown; success has its own text.
    EXPECT_EQ(noticeText(), "t6/101");
    EXPECT_FALSE(stillOpen(call));
    hudStack()->requestCloseAll();
    settle();

    FunctionMenu* marry = openMenu({{28, ""}}, 1);
    deliver(0x7211, nettest::Body().str("refused"), 1);
    EXPECT_EQ(noticeText(), "refused");
    EXPECT_TRUE(stillOpen(marry));
    deliver(0x7211);
    EXPECT_EQ(noticeText(), "t6/344");
    EXPECT_FALSE(stillOpen(marry));
}

}  // namespace
