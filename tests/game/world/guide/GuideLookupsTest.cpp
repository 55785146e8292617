// What the guide finds in the windows above the world, through the hooks the
// features fill: the bag's cells by the item a step names (its pages, its
// gem tab, the player's profession), the bag condition, the shop's goods and
// the NPC menu's entries (the hooks answer from cells made here); and what a forcing guide holds: the automatic fight,
// the notification strip's icons and the death window.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/core/ItemFast.h"
#include "game/core/SkillFast.h"
#include "game/core/UserData.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDisplay.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/Features.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/hud/HudControls.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/RightPad.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/MapTouchUnit.h"
#include "game/world/Monster.h"
#include "game/net/UnitId.h"
#include "game/world/User.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/game/ui/hud/HudControlsTestSupport.h"
#include "tests/game/world/guide/GuideTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::GuideWindows;
using quorvel::NewPlayerHelper;

// The bag the hooks show: cells by slot, the page shown, the mode.
struct Bag {
    // Keyed by bag slot, so a gap in the numbering is allowed; bagCell answers null for a slot
    // that put() never filled.
    std::map<int, sg2d::SGNode*> cells;
    int page = 0;
    // With 2 a "packsack" step finds its cell and a "packsack|gem" step does not; the first test
    // sets 20 to get the gem cells.
    int mode = 2;
    // Counts the bagShowItem calls, which lets a test tell one page turn from repeated ones.
    int turns = 0;
    std::string shopAsked;
    // -1 means that no page was asked for. The shop test puts it back to -1 before the step whose
    // element names no page.
    int shopPage = -1;
    sg2d::SGNode* goods = nullptr;
};
// The hooks below are lambdas without captures, so they reach the running fixture's bag through
// this pointer. They don't test it for null: it has to be set for as long as they are installed.
Bag* g_bag = nullptr;

// Puts a bag and a shop made of plain HUD nodes behind the guide's window hooks. A test fills them
// with put() or cell(), starts a script with run(), and compares the guide's targets with the very
// nodes it made. SetUp saves the hooks before replacing them and TearDown puts them back, so a
// test may install further hooks of its own without undoing them.
class GuideLookupsTest : public guidetest::GuideTest {
protected:
    void addGuideLayouts(qvtest::TestPackWriter& w) override {
        w.add("/ui_edit/kuang/ui_kuaijieshezhi.gui.xml", hudtest::padLayout());
    }
    void SetUp() override {
        // The base set-up and the HUD come first because cell() hangs its nodes on MainUI's
        // instance.
        guidetest::GuideTest::SetUp();
        ASSERT_NE(openHud(), nullptr);
        // A copy by value, taken before the assignments below overwrite the hooks.
        saved = NewPlayerHelper::windows();
        g_bag = &bag;
        // An empty model for the test to fill; put() reaches it again through getPack1Items().
        auto* model = new quorvel::PacksackResponse();
        model->makeEmpty(1);
        quorvel::g_userData->setPack1(model);
        GuideWindows& w = NewPlayerHelper::windows();
        // Items are read from the user data, while the mode, page and cells come from Bag. The two
        // halves have to agree, which put() sees to.
        w.bagItems = [] { return quorvel::g_userData->getPack1Items(); };
        w.bagMode = [] { return g_bag->mode; };
        w.bagPage = [] { return g_bag->page; };
        // Turns to the page that holds the item, with 20 slots to a page: slot 19 gives 19 / 20 =
        // 0, slot 25 gives 1. The page changes at once, but finding the cell is left to a later
        // bagCell call.
        w.bagShowItem = [](const quorvel::PropItemDisplay* item) {
            ++g_bag->turns;
            g_bag->page = item->slot / 20;
        };
        // Uses find() and not operator[], which would add a null entry for each slot asked about.
        w.bagCell = [](int slot) -> sg2d::SGNode* {
            auto it = g_bag->cells.find(slot);
            return it != g_bag->cells.end() ? it->second : nullptr;
        };
        w.shopShowPage = [](int page) {
            g_bag->shopPage = page;
            return true;
        };
        // Notes the name before comparing it, so a test can see what was asked even when the
        // answer is null. "Herb" is the one name with goods, and even that gives null until a test
        // sets them. The id is written whatever the name, so the caller has to pass a valid
        // pointer.
        w.shopGoodsCell = [](const std::string& name, uint32_t* templateId) -> sg2d::SGNode* {
            g_bag->shopAsked = name;
            *templateId = 4242;
            return name == "Herb" ? g_bag->goods : nullptr;
        };
    }
    void TearDown() override {
        // The base goes down first, while the hooks and the bag still answer; then the old hooks
        // return, and the pointer is cleared last. Clearing it earlier would leave installed hooks
        // reading through null.
        guidetest::GuideTest::TearDown();
        NewPlayerHelper::windows() = saved;
        g_bag = nullptr;
    }
    // An item of the bag with a cell on the HUD.
    void put(int slot, uint32_t templateId, uint16_t count) {
        // Fills both sides the guide looks at: the item in the user data's bag and the node that
        // stands for its cell. The slot goes into the item as well, since bagShowItem works out
        // the page from item->slot.
        auto* item = new quorvel::PropItemDisplay();
        item->slot = uint16_t(slot);
        item->templateId = templateId;
        item->count = count;
        quorvel::g_userData->getPack1Items()->setItem(int16_t(slot), item);
        bag.cells[slot] = cell(slot);
    }
    // Lays the nodes out five to a row and four rows high, 44 apart, so 40-wide neighbours don't
    // overlap. The pattern repeats after 20: cell 25 has column 0 and row 25 / 5 % 4 = 1, which
    // puts it at (300, 244), the place of cell 5. The HUD has to be open, as the node becomes its
    // child.
    sg2d::SGNode* cell(int n) {
        auto* node = sg2d::SGNode::create();
        node->setContentSize(sg2d::SGSize(40, 40));
        node->setPosition(sg2d::SGPoint(300 + 44 * (n % 5), 200 + 44 * (n / 5 % 4)));
        quorvel::MainUI::getInstance()->addChild(node);
        return node;
    }
    // Ends the running guide, if there is one, and lets two frames pass before the next script
    // starts. A guide that has already ended by itself is fine here.
    void end() {
        if (NewPlayerHelper* g = guide()) g->finish(0);
        frames(2);
    }
    GuideWindows saved;
    // Part of the fixture, so the page, the mode and the counters start afresh for each test.
    Bag bag;
};

// Item 1002 lies in two stacks, of 1 and 7, to tell "the first stack" from "the stack of this
// count". Items 2002 and 2001 lie in the reverse of the order in which the pairs name them, so
// taking the first template listed would give slot 4 and not slot 3.
TEST_F(GuideLookupsTest, TheBagCellOfTheNamedItem) {
    put(0, 1001, 3);
    put(1, 1002, 1);
    put(2, 1002, 7);
    put(3, 2002, 1);
    put(4, 2001, 1);
    quorvel::User* user = quorvel::GameScene::getInstance()->getGameWorld()->getUser();
    ASSERT_NE(user, nullptr);
    const int profession = user->getProfession();
    // The element gives the number of pairs, then the professions, then the templates in the same
    // order. For a player of profession 1 it reads "2|2|1|2001|2002": the profession is second in
    // its list, so the second template, 2002, is meant, and that lies in slot 3.
    const std::string pairs = "2|" + std::to_string(profession + 1) + "|" + std::to_string(profession) + "|2001|2002";
    struct Case {
        std::string kind, element;
        int slot;  // the cell found; -1 none yet, -2 the guide ended
    } cases[] = {
        {"packsack", "1001", 0},
        {"packsack", "1002", 1},
        {"packsack", "1002|7", 2},
        {"packsack", "1002|0", 1},  // a count below 1 is not looked at
        {"packsack", "null", 4},    // the highest slot
        {"packsack", pairs, 3},     // the template paired with the profession
        {"packsack", "1|99|2001", -2},
        {"packsack", "9999", -2},
        {"packsack", "1002|5", -2},
        {"packsack|gem", "1001", -1},  // not on the gem tab
    };
    // Three outcomes are told apart: a cell is found, the guide lives on without a target, or the
    // guide ends. The bag stays in mode 2 throughout, which is why the gem case finds nothing yet.
    for (const Case& c : cases) {
        NewPlayerHelper* g = run("[1]\nInitAction=create:" + c.kind + "," + c.element + ",arrow\nNormalAction=return\n");
        frames(2);
        // Asks guide() and leaves g alone, since g may refer to a guide that is already over.
        if (c.slot == -2) {
            EXPECT_EQ(guide(), nullptr) << c.element << ": no such item ends the guide";
            end();
            continue;
        }
        ASSERT_NE(g, nullptr) << c.element;
        // Shows that g is still the running guide before its targets are read.
        ASSERT_EQ(guide(), g) << c.element;
        if (c.slot < 0) {
            EXPECT_TRUE(g->getTargets().empty()) << c.element;
        } else {
            ASSERT_EQ(g->getTargets().size(), 1u) << c.element;
            EXPECT_EQ(g->getTargets().front(), bag.cells[c.slot]) << c.element;
        }
        end();
    }
    // The same element as the last case of the table, with nothing but the mode changed, now finds
    // slot 0.
    bag.mode = 20;
    NewPlayerHelper* g = run("[1]\nInitAction=create:packsack|gem,1001,arrow\nNormalAction=return\n");
    frames(2);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->getTargets().size(), 1u) << "the gem tab shows the gems";
    EXPECT_EQ(g->getTargets().front(), bag.cells[0]);
}

// The equipment lookup asks for the worn equipment once (0x280f), sorts the
// reply (0x2810) by the equipment part and points at the first piece that
// still needs punching, or, once punching is done, at one to inlay.
TEST_F(GuideLookupsTest, TheEquipmentToPunchThenToInlayFromTheWornList) {
    // Static so that the hook, which captures nothing, can use it. It outlives the test body,
    // hence the clear() for a repeated run in the same process.
    static std::map<int, sg2d::SGNode*> s_parts;
    s_parts.clear();
    // Part 2 gets a cell too, so when it is passed over the reason is its lack of sockets and not
    // a missing node.
    for (int part : {1, 2, 3, 5}) s_parts[part] = cell(part);
    NewPlayerHelper::windows().equipCell = [](int part) -> sg2d::SGNode* {
        auto it = s_parts.find(part);
        return it != s_parts.end() ? it->second : nullptr;
    };
    // Builds the wire form of one worn piece: capacity is how many sockets it may have, sockets
    // how many are punched. piece(1, 2, 1) is part 1 with one of two punched.
    auto piece = [](uint8_t part, uint8_t capacity, uint8_t sockets) {
        itemstest::DetailBody d;
        d.type = part;
        d.socketHeader = capacity;
        d.sockets = sockets;
        return d.build();
    };
    // Out of order: parts 5 and 3 unpunched, 1 punched, 2 without sockets.
    nettest::Body worn;
    // The leading byte is the number of pieces that follow and has to match the appends.
    worn.u8(4).append(piece(5, 2, 0)).append(piece(1, 2, 1)).append(piece(2, 0, 0)).append(piece(3, 2, 0));
    struct Case {
        uint32_t tags;
        int part;  // 0: the guide ends
    } cases[] = {{0, 3}, {0x04, 1}};
    // Sorted by part the list runs 1, 2, 3, 5. With tags 0 the guide looks for a piece to punch:
    // part 1 has a socket already, part 2 can have none, so part 3 is the first. With 0x04 it
    // looks for a piece to inlay, and part 1 is the one with a punched socket.
    for (const Case& c : cases) {
        quorvel::g_userData->setGuideTags(c.tags);
        // By its type: the world's own entry message may reach the server
        // after the count is taken on a loaded machine.
        const size_t asked = sentOf(0x280f, 0).size();
        NewPlayerHelper* g = run("[1]\nInitAction=create:equip,autoCheckPunchingAndInset,arrow\nNormalAction=return\n");
        frames(1);
        ASSERT_NE(g, nullptr);
        // Exactly one more than before the run. The second pass asks again, so a new guide does
        // not live on the list received by the one before it.
        EXPECT_EQ(sentOf(0x280f, asked + 1).size(), asked + 1) << "the worn list is asked for";
        // The target can be found only after this reply; until then the guide waits.
        receive(0x2810, worn);
        frames(2);
        ASSERT_EQ(guide(), g) << c.tags;
        ASSERT_EQ(g->getTargets().size(), 1u) << c.tags;
        EXPECT_EQ(g->getTargets().front(), s_parts[c.part]) << c.tags;
        end();
    }
    // Nothing with sockets to punch or inlay: the guide ends.
    quorvel::g_userData->setGuideTags(0);
    // The guide does start, since it can't know the list yet; it is the reply with a single piece
    // of capacity 0 that ends it.
    NewPlayerHelper* g = run("[1]\nInitAction=create:equip,autoCheckPunchingAndInset,arrow\nNormalAction=return\n");
    frames(1);
    ASSERT_NE(g, nullptr);
    nettest::Body bare;
    bare.u8(1).append(piece(2, 0, 0));
    receive(0x2810, bare);
    frames(2);
    EXPECT_EQ(guide(), nullptr);
}

// The right pad builds its buttons only with their pictures.
class GuideRightPadTest : public GuideLookupsTest {
protected:
    // Calls the parent's version first so that the pad's layout stays in the pack, then writes the
    // pictures under the test roots.
    void addGuideLayouts(qvtest::TestPackWriter& w) override {
        GuideLookupsTest::addGuideLayouts(w);
        ASSERT_TRUE(hudtest::writeControlPictures(*layouts.roots));
    }
};

// Slot 0 holds a potion and slots 1 and 2 hold skills, so the first skill is in slot 1. Case "2"
// shows that a named skill slot is taken as it is, while "0" and "9" reach slot 1 by two different
// ways: an item in the slot, and a slot that does not exist.
TEST_F(GuideRightPadTest, TheMainButtonASlotOrTheFirstSkillPastAnItem) {
    quorvel::RightPad* pad = quorvel::MainUI::getInstance()->getRightPad();
    ASSERT_NE(pad, nullptr);
    quorvel::User* user = quorvel::GameScene::getInstance()->getGameWorld()->getUser();
    ASSERT_NE(user, nullptr);
    auto* potion = new quorvel::ItemFast();
    potion->setKind(quorvel::Fast::kItem);
    potion->setCount(3);
    user->setQuickSlot(potion, 0);
    for (int slot : {1, 2}) {
        auto* skill = new quorvel::SkillFast();
        skill->setKind(quorvel::Fast::kSkill);
        skill->setId(100 + slot);
        user->setQuickSlot(skill, slot);
    }
    // A frame passes between filling the slots and taking the button pointers for the table.
    frames(1);
    struct Case {
        const char* element;
        sg2d::SGNode* target;
    } cases[] = {
        {"ok", pad->getMainButton()},
        {"2", pad->getSlotButton(2)},
        {"0", pad->getSlotButton(1)},  // an item there: the first skill instead
        {"9", pad->getSlotButton(1)},  // no such slot
    };
    for (const Case& c : cases) {
        // Catches a button that the pad did not build before a guide is started for it.
        ASSERT_NE(c.target, nullptr) << c.element;
        NewPlayerHelper* g = run(std::string("[1]\nInitAction=create:rightpad,") + c.element + ",arrow\nNormalAction=return\n");
        frames(2);
        ASSERT_NE(g, nullptr) << c.element;
        ASSERT_EQ(g->getTargets().size(), 1u) << c.element;
        EXPECT_EQ(g->getTargets().front(), c.target) << c.element;
        end();
    }
}

// Slot 25 is on page 1 and the bag opens on page 0. The first try happens inside run(), before any
// frames() call: it turns the page and finds no target. A later try sees the right page and takes
// the cell without turning again, so turns stays at 1.
TEST_F(GuideLookupsTest, AnItemOnALaterPageTurnsTheBagFirst) {
    put(25, 1001, 1);
    NewPlayerHelper* g = run("[1]\nInitAction=create:packsack,1001,arrow\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->getTargets().empty()) << "the first frame only turns the page";
    EXPECT_EQ(bag.turns, 1);
    EXPECT_EQ(bag.page, 1);
    frames(2);
    ASSERT_EQ(g->getTargets().size(), 1u);
    EXPECT_EQ(g->getTargets().front(), bag.cells[25]);
    EXPECT_EQ(bag.turns, 1);
}

// The bag holds three of item 1001. A given count has to be equal, not merely reached, so {2}
// fails although there are more than two; {0} is below 1 and is not compared. An empty item name
// never holds.
TEST_F(GuideLookupsTest, TheBagConditionComparesTheCountWhenItIsGiven) {
    put(0, 1001, 3);
    const struct {
        const char* condition;
        bool holds;
    } cases[] = {
        {"packsack{1001}", true},    {"packsack{1001}{3}", true}, {"packsack{1001}{2}", false},
        {"packsack{1001}{0}", true}, {"packsack{1002}", false},   {"packsack{}", false},
    };
    for (const auto& c : cases) {
        // When the condition holds, goto moves the guide to step 5; otherwise the list goes on to
        // "return" and the step stays 1. Section 5 is there so that the jump has somewhere to
        // land.
        NewPlayerHelper* g = run(std::string("[1]\nInitAction=if:") + c.condition + ",goto:5 return\n[5]\nInitAction=return\n");
        ASSERT_NE(g, nullptr) << c.condition;
        frames(2);
        EXPECT_EQ(g->getStep(), c.holds ? 5 : 1) << c.condition;
        end();
    }
}

// "2|Herb" names a page and the goods on it, while "Stone" names goods alone. The second form must
// leave the shop's page as it is, and goods that are not found keep the guide waiting without a
// target.
TEST_F(GuideLookupsTest, ShopGoodsOnTheirPageAndNpcMenuEntries) {
    bag.goods = cell(0);
    NewPlayerHelper* g = run("[1]\nInitAction=create:npcshop,2|Herb,arrow\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(bag.shopPage, 2) << "the shop shows the page named";
    ASSERT_EQ(g->getTargets().size(), 1u);
    EXPECT_EQ(g->getTargets().front(), bag.goods);
    end();
    bag.shopPage = -1;
    g = run("[1]\nInitAction=create:npcshop,Stone,arrow\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(bag.shopPage, -1);
    EXPECT_EQ(bag.shopAsked, "Stone");
    EXPECT_TRUE(g->getTargets().empty()) << "goods not on the page: the create keeps trying";
    end();

    sg2d::SGNode* entry = cell(1);
    // Static for the hooks, which capture nothing. The value is assigned in a statement of its own
    // because a static's initialiser runs once, and a repeated run would otherwise keep the node
    // of the run before.
    static sg2d::SGNode* s_entry = nullptr;
    s_entry = entry;
    NewPlayerHelper::windows().npcMenuEntry = [](const std::string& name) {
        return name == "shop" ? s_entry : static_cast<sg2d::SGNode*>(nullptr);
    };
    g = run("[1]\nInitAction=create:npcmenu,shop,arrow\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->getTargets().size(), 1u);
    EXPECT_EQ(g->getTargets().front(), entry);
    end();

    // The world map's row of an NPC by its id; no such row waits.
    NewPlayerHelper::windows().worldMapNpc = [](int npcId) {
        return npcId == 2001 ? s_entry : static_cast<sg2d::SGNode*>(nullptr);
    };
    // "2002" is a number without a row and "x" is no number at all; both leave the guide without a
    // target and don't end it.
    for (const char* id : {"2002", "x"}) {
        g = run(std::string("[1]\nInitAction=create:worldmap_npc,") + id + ",arrow\nNormalAction=return\n");
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->getTargets().empty()) << id;
        end();
    }
    g = run("[1]\nInitAction=create:worldmap_npc,2001,arrow\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->getTargets().size(), 1u);
    EXPECT_EQ(g->getTargets().front(), entry);
}

// The first unit placed is 300 away, the second 60, and one of another template stands nearest at
// 20. Neither "the first added" nor "the nearest of all" would therefore pick units[1].
TEST_F(GuideLookupsTest, ASpriteOfATemplateIsTheNearestSuchUnitAndThePlayersTarget) {
    const sg2d::SGPoint me = player()->getPosition();
    quorvel::Monster* units[3] = {};
    const struct {
        int32_t templateId;
        float dx;
    } placed[] = {{6001, 300}, {6001, 60}, {6002, 20}};
    for (int i = 0; i < 3; ++i) {
        units[i] = quorvel::Monster::create();
        // Byte 7 is the unit's type and byte 0 tells the three apart with 50, 51 and 52.
        const uint8_t bytes[8] = {uint8_t(50 + i), 0, 0, 0, 0, 0, 0, 1};
        units[i]->setUnitId(new quorvel::UnitId(bytes));
        units[i]->setTemplateId(placed[i].templateId);
        units[i]->setPosition(sg2d::SGPoint(me.x + placed[i].dx, me.y));
        world()->addUnit(units[i], 1, 1, quorvel::GameWorld::kUnitLayer);
    }
    NewPlayerHelper* g = run("[1]\nInitAction=create:sprite,6001,arrow\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getMapTarget(), units[1]) << "the nearer of the two";
    // The create does more than point: it makes the unit the player's target and sets the chase
    // flag.
    EXPECT_EQ(player()->getTarget(), units[1]);
    EXPECT_EQ(player()->getChaseFlag(), 1);
    // The unit first, so its prompt is the one rebuilt; the tap marker
    // beside it, without a hole, so the ground stays tappable.
    quorvel::MapTouchUnit* marker = world()->getTapMarker();
    ASSERT_NE(marker, nullptr);
    ASSERT_EQ(g->getTargets().size(), 2u);
    EXPECT_EQ(g->getTargets().front(), units[1]);
    EXPECT_EQ(g->getTargets().back(), marker);
    end();
    g = run("[1]\nInitAction=create:sprite,6003,arrow\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->getTargets().empty()) << "no unit of that template: the create keeps trying";
    EXPECT_EQ(g->getMapTarget(), nullptr);
}

// Read by the on-hook query, a lambda without captures, so it can't be a local of the test.
bool g_fighting = false;
// Holds the arguments of each death window opened. It outlives the test and has to be cleared
// before it is counted.
std::vector<quorvel::MenuArgs> g_deathWindows;

// Runs through two ways of letting go: an "unforce" in the script, and a guide finished while it
// still forces. Both must release the fight, and the death window asked for meanwhile opens only
// if the player is still dead by then.
TEST_F(GuideLookupsTest, AForcingGuideHoldsTheFightTheStripIconsAndTheDeathWindow) {
    // A local whose address goes to setOnHookHold, so it has to be unhooked before the test
    // returns.
    hudtest::RecordingHold hold;
    g_fighting = true;
    quorvel::GameMenu::setOnHookQuery([] { return g_fighting; });
    quorvel::hud::setOnHookHold(&hold);
    // Noted before add() so that the end of the test knows whether there was an opener to bring
    // back.
    const bool hadDeathWindow = quorvel::MenuOpeners::has(quorvel::MenuOpeners::kKillPopup);
    quorvel::MenuOpeners::add(quorvel::MenuOpeners::kKillPopup, [](const quorvel::MenuArgs& args) {
        g_deathWindows.push_back(args);
        return static_cast<quorvel::MenuController*>(nullptr);
    });
    g_deathWindows.clear();
    quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(strip->find("gxyl"), nullptr);
    ASSERT_NE(strip->find("zxljkuang"), nullptr);
    // One icon is shown and one hidden beforehand, which lets the later checks tell "restored"
    // from "shown regardless".
    strip->find("gxyl")->setVisible(true);
    strip->find("zxljkuang")->setVisible(false);

    // The final sleep:100 keeps the guide alive after "unforce", so the checks below see the
    // effect of letting go and not of the guide's end.
    NewPlayerHelper* g = run("[1]\nInitAction=force\nNormalAction=sleep:3 unforce sleep:100\n");
    ASSERT_NE(g, nullptr);
    frames(1);
    ASSERT_TRUE(g->isForcing());
    EXPECT_EQ(hold.log, (std::vector<std::string>{"+7"}));
    EXPECT_FALSE(strip->find("gxyl")->isVisible());
    // Killed while held: the death window waits for the guide to let go.
    quorvel::UserDataSeed::role(quorvel::g_userData).hp = 0;
    // Of the four leading numbers the third, 10, is the countdown read back below as number(2).
    // The call comes while the force holds and hp is 0.
    quorvel::GameWorld::showDeathWindow(0, 5, 10, 0, "a", "b", 0, 0, "killer", 1);
    EXPECT_TRUE(g_deathWindows.empty());
    // Enough frames to pass sleep:3 and "unforce" but not sleep:100.
    frames(6);
    ASSERT_EQ(guide(), g);
    EXPECT_FALSE(g->isForcing());
    EXPECT_EQ(hold.log, (std::vector<std::string>{"+7", "-7"}));
    EXPECT_TRUE(strip->find("gxyl")->isVisible());
    EXPECT_FALSE(strip->find("zxljkuang")->isVisible()) << "only what the force hid comes back";
    ASSERT_EQ(g_deathWindows.size(), 1u);
    EXPECT_EQ(g_deathWindows[0].texts, (std::vector<std::string>{"a", "b", "killer"}));
    EXPECT_EQ(g_deathWindows[0].number(2), 10) << "the countdown as the world gave it";

    // A guide that ends while forcing lets go too; a living player gets no window.
    g_deathWindows.clear();
    hold.log.clear();
    g = run("[1]\nInitAction=force\nNormalAction=sleep:100\n");
    frames(1);
    ASSERT_TRUE(g->isForcing());
    // Hp is still 0 from the first half, so this window is held back as before; the player is
    // revived on the next line, before the guide lets go, and the window is dropped.
    quorvel::GameWorld::showDeathWindow(0, 5, 10, 0, "a", "b", 0, 0, "killer", 1);
    quorvel::UserDataSeed::role(quorvel::g_userData).hp = 30;
    g->finish(0);
    frames(2);
    EXPECT_EQ(hold.log, (std::vector<std::string>{"+7", "-7"}));
    EXPECT_TRUE(g_deathWindows.empty());

    // The recording opener is removed first. The character feature is registered again only if an
    // opener was there at the start, which leaves the openers as they were found.
    quorvel::MenuOpeners::remove(quorvel::MenuOpeners::kKillPopup);
    if (hadDeathWindow) quorvel::registerCharacterFeature();
    quorvel::hud::setOnHookHold(nullptr);
    quorvel::GameMenu::setOnHookQuery(nullptr);
}

}  // namespace
