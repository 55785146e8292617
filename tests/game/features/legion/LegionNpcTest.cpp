// The legion NPC's windows on the sample pack's layouts: the panel's
// entries by position and its visibility, the legion list's pages, colours
// and paging rows, the preview and joining (each preview acting on its own
// legion), founding and the declaration.
#include "tests/game/features/legion/LegionTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/text_input/SGTextFieldTTF.h"
#include "game/features/legion/LegionCreate.h"
#include "game/features/legion/LegionDeclaration.h"
#include "game/features/legion/LegionJoin.h"
#include "game/features/legion/LegionNpcMenu.h"
#include "game/features/legion/LegionTable.h"
#include "game/ui/CloseChildListner.h"
#include "game/ui/ComboxTextInputArea.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/TopMessage.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/world/Npc.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"
#include "tests/game/net/WorldAsk.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using legiontest::Body;
using quorvel::LegionCreate;
using quorvel::LegionDeclaration;
using quorvel::LegionJoin;
using quorvel::LegionNpcMenu;
using quorvel::LegionOP;
using quorvel::LegionTable;
using quorvel::g_userData;

constexpr uint64_t kNpc = 0x77;
// Both 32-bit halves are non-zero (0x07000000 and 0x5701), so an id cut to its lower half would
// not compare equal.
constexpr uint64_t kOwnLegion = 0x0700000000005701ull;

// Takes the place of the NPC dialog and counts how often it is told that a child closed.
class Owner : public quorvel::CloseChildListner {
public:
    void onCloseChild(int) override { ++closed; }
    int closed = 0;
};

// One legion of a page: id, name, level, members, most, needed level and
// value, join state.
struct Row {
    // The defaults describe a legion that anyone may join: 10 of 30 members, needed level 1, no
    // needed value. Tests change just the field they are about.
    uint64_t id;
    std::string name;
    int level = 3, members = 10, most = 30, needLevel = 1;
    uint32_t needValue = 0;
    // 0 joins at once, 1 sends an application that has to wait, and 2 is drawn like an application
    // already sent.
    uint8_t state = 0;
};

// Writes a 0x3803 body in the order the reader takes it: the player's value, total pages, page
// number, a one-byte row count, then the rows. The one-byte count limits a page built here to 255
// rows.
Body page(uint32_t playerValue, uint16_t total, uint16_t number, const std::vector<Row>& rows) {
    Body b;
    b.u32(playerValue).u16(total).u16(number).u8(uint32_t(rows.size()));
    for (const Row& r : rows) {
        b.id(r.id).str("motto").str(r.name).u8(uint32_t(r.level)).u16(uint32_t(r.members)).u16(uint32_t(r.most));
        b.u8(uint32_t(r.needLevel)).u32(r.needValue).u8(r.state);
    }
    return b;
}

// Ids run on from "first" and names from L0, so legions(2, 0x900) gives the same names under other
// ids, which tells a record from its replacement.
std::vector<Row> legions(int n, uint64_t first = 0x100) {
    std::vector<Row> out;
    for (int i = 0; i < n; ++i) out.push_back(Row{first + uint64_t(i), "L" + std::to_string(i)});
    return out;
}

// The label keeps three colour bytes; full alpha is added so the result can be compared with the
// table's ARGB constants.
uint32_t argbOf(ui::UEPLabel* label) {
    const sg2d::sgColor3B c = label->getLabel()->getColor();
    return 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
}

// The id as it stands in a sent body, low byte first: 0x100 becomes "0001000000000000".
std::string idHexOf(uint64_t v) {
    std::string out;
    for (int i = 0; i < 8; ++i) {
        static const char* digits = "0123456789abcdef";
        const unsigned b = unsigned(v >> (8 * i)) & 0xFF;
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Gives each test an entered world, an empty list of sent messages and an NPC with an id. The
// panel is created on demand by openPanel(), and `panel` must be null or alive when TearDown()
// runs.
class LegionNpcTest : public legiontest::LegionTest {
protected:
    void SetUp() override {
        legiontest::LegionTest::SetUp();
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        qvtest::TestPackWriter w;
        constexpr int64_t kNewest = 3;
        // The file holds legionIni() as a whole and then the five further lines whose texts the
        // tests here expect or the paging rows show.
        w.add("/legion.ini", legiontest::legionIni() + "110=Application sent.\n118=Founded.\n119=Declaration saved.\n"
                                                         "204=Back\n205=More\n", kNewest);
        const std::string pack = layouts.roots->tmp().file("legion-npc.pak");
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        quorvel::registerFeatures();
        ASSERT_TRUE(enter(20));
        // Takes up and drops what entering the world sent, so a test's first sent(1) is its own
        // message.
        sentTypes(5);
        forget();
        npc = quorvel::Npc::create();
        // The fixture's own hold on the NPC for as long as the test runs, given back by the
        // release() in TearDown().
        npc->retain();
        npc->setName("Warden Hale");
        npc->setUnitId(new quorvel::UnitId(uint32_t(kNpc)));
    }
    void TearDown() override {
        // The panel was made with the NPC, so it goes before the NPC is released. Both checks for
        // null matter: an assert in SetUp() can end it before either exists.
        if (panel != nullptr) panel->removeFromParentAndCleanup(true);
        if (npc != nullptr) npc->release();
        legiontest::LegionTest::TearDown();
    }

    // The position is seeded first because the entries are chosen from it at creation. An earlier
    // panel is removed, so there is one at a time; on failure `panel` is left null and null is
    // returned.
    LegionNpcMenu* openPanel(uint8_t position) {
        quorvel::UserDataSeed::legion(g_userData).legionPosition = position;
        if (panel != nullptr) panel->removeFromParentAndCleanup(true);
        panel = LegionNpcMenu::create(&owner, npc, quorvel::LegionNotifyCenter::getInstance());
        if (panel != nullptr) game->addChild(panel);
        return panel;
    }
    // Collects which of the four entry tags exist, in rising order. A tag belongs to its entry and
    // not to its place, so {10, 13} are two rows without a gap.
    std::vector<int> rowTags() {
        std::vector<int> tags;
        for (int t = 10; t < 14; ++t) {
            if (panel->findRow(t) != nullptr) tags.push_back(t);
        }
        return tags;
    }
    // The assert ends this helper and not the test, since it returns void; a failed lookup is
    // reported, and the test then goes on without the tap.
    void tapRow(int tag) {
        qv_uiedit::UEComponent* b1 = panel->findRow(tag)->findChildByName("question", true);
        ASSERT_NE(b1, nullptr);
        panel->onComponentClicked("question", b1);
    }
    LegionTable* openList() {
        auto* w = dynamic_cast<LegionTable*>(quorvel::MenuOpeners::open(hudStack(), LegionOP::kListWindow,
                                                                         quorvel::MenuArgs{{int64_t(kNpc)}}));
        frame();
        return w;
    }
    // Null for a missing row as well as for a missing label, so a test can ask about either.
    static ui::UEPLabel* cell(LegionTable* w, int tag, const char* name) {
        qv_uiedit::UEComponent* row = w->findRow(tag);
        return row != nullptr ? dynamic_cast<ui::UEPLabel*>(row->findChildByName(name, true)) : nullptr;
    }
    // The row must be on the page shown: neither lookup is checked for null.
    static void touchRow(LegionTable* w, int tag) {
        w->onComponentClicked("LegionItem", w->findRow(tag)->findChildByName("LegionItem", true));
    }
    // Picks the direct children of type T in child order, so previews opened one after another
    // come back as [0], [1] and so on.
    template <class T>
    static std::vector<T*> children(sg2d::SGNode* n) {
        std::vector<T*> out;
        for (unsigned i = 0; i < n->getChildrenCount(); ++i) {
            if (auto* c = dynamic_cast<T*>(static_cast<sg2d::SGNode*>(n->getChildren()->objectAtIndex(i)))) {
                out.push_back(c);
            }
        }
        return out;
    }

    quorvel::Npc* npc = nullptr;
    Owner owner;
    LegionNpcMenu* panel = nullptr;
};

TEST_F(LegionNpcTest, ThePanelShowsTheEntriesOfThePositionWithoutGaps) {
    struct Case {
        uint8_t position;
        // 0xFF is a role without a legion and may found one (11); 0 is the commander and gets the
        // declaration (12); 3 is a member who gets neither.
        std::vector<int> tags;
    } cases[] = {{0xFF, {10, 11}}, {3, {10, 13}}, {0, {10, 12, 13}}};
    for (const Case& c : cases) {
        ASSERT_NE(openPanel(c.position), nullptr);
        EXPECT_EQ(rowTags(), c.tags) << int(c.position);
        float y = 0;
        for (int tag : c.tags) {
            EXPECT_FLOAT_EQ(panel->findRow(tag)->getPositionY(), y) << int(c.position) << " row " << tag;
            // Each row must begin where the heights before it add up to; a place kept for an entry
            // not offered would push the next one down.
            y += float(panel->findRow(tag)->getHeight());
        }
    }
    ASSERT_NE(quorvel::LegionManager::getInstance()->getNpcId(), nullptr) << "the panel tells the manager the NPC";
    EXPECT_EQ(quorvel::LegionManager::getInstance()->getNpcId()->toU64(), kNpc);
}

TEST_F(LegionNpcTest, AWrappedEntryMakesItsRowTallerAndTheNextStartsLower) {
    quorvel::UITextLookup::set([](int table, int id) -> std::string {
        // Text 17 of table 9 is the list entry's label. Three words of twelve wide letters can't
        // fit on one line, and the spaces give it places to break; the other texts stay as they
        // are.
        if (table == 9 && id == 17) return std::string(12, 'W') + " " + std::string(12, 'W') + " " + std::string(12, 'W');
        return legiontest::texts(table, id);
    });
    ASSERT_NE(openPanel(0xFF), nullptr);
    const int plain = panel->findRow(11)->getHeight();
    const int wrapped = panel->findRow(10)->getHeight();
    // The plain row below serves as the measure for one line, so the check doesn't depend on the
    // layout's row height.
    EXPECT_GE(wrapped, plain + 15) << "a second line at least";
    EXPECT_FLOAT_EQ(panel->findRow(11)->getPositionY(), float(wrapped));
    EXPECT_EQ(panel->findRow(10)->findChildByName("question", true)->getHeight(), wrapped) << "the button fills it";
}

TEST_F(LegionNpcTest, FoundingAndTheDeclarationHideThePanelUntilARefusal) {
    struct Case {
        uint8_t position;
        int tag;
        uint16_t sent;
        // The two entries with a reply type ask the world first and hide the panel meanwhile; a
        // refusal must bring it back, or the player would be left with nothing to tap.
        uint16_t refused;  // 0: the entry keeps the panel visible
    } cases[] = {{0xFF, 11, 0x38FE, 0x38FF}, {0, 12, 0x38FA, 0x38FB}, {0xFF, 10, 0x3802, 0}, {0, 13, 0, 0}};
    for (const Case& c : cases) {
        ASSERT_NE(openPanel(c.position), nullptr);
        forget();
        tapRow(c.tag);
        // Checked before any reply is delivered: the tap itself hides the panel.
        EXPECT_EQ(panel->isVisible(), c.refused == 0) << c.tag;
        if (c.sent != 0) {
            EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{c.sent}) << c.tag;
        }
        if (c.refused != 0) {
            deliver(c.refused, refusal("No."), 1);
            EXPECT_TRUE(panel->isVisible()) << c.tag << ": the refusal shows it again";
        }
        // The list entry opens a window, so the stack is emptied before the next case begins.
        hudStack()->closeMenu();
        frame();
    }
}

TEST_F(LegionNpcTest, OnlyChangesOfThePositionRebuildTheEntries) {
    ASSERT_NE(openPanel(0xFF), nullptr);
    for (int code : {5, 7, 8}) {
        qv_uiedit::UEComponent* before = panel->findRow(10);
        quorvel::LegionNotifyCenter::getInstance()->notify(code, 1);
        // The same row object as before means that nothing was rebuilt; a rebuild with equal
        // entries would not show in the tags.
        EXPECT_EQ(panel->findRow(10), before) << code;
    }
    quorvel::UserDataSeed::legion(g_userData).legionPosition = 0;
    // The new position takes effect through the change: code 6 makes the panel read it and swap
    // founding for the commander's two entries.
    quorvel::LegionNotifyCenter::getInstance()->notify(6, -1);
    EXPECT_EQ(rowTags(), (std::vector<int>{10, 12, 13}));
    panel->onComponentClicked("close", nullptr);
    frame();
    frame();
    EXPECT_EQ(owner.closed, 1) << "the dialog hears the panel went";
    // The panel has removed itself; without this, TearDown() would use it once more.
    panel = nullptr;
    EXPECT_EQ(LegionNpcMenu::getCurrent(), nullptr);
}

TEST_F(LegionNpcTest, APageShowsItsRowsTaggedByPageWithTheirPagingRows) {
    LegionTable* w = openList();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x3802});
    // Eight zero bytes of NPC id, page 1 as a 16-bit number with the low byte first, then 0x32,
    // which is 50 rows to a page.
    EXPECT_EQ(sent(1)[0].body, "0000000000000000" "0100" "32");
    deliver(0x3803, page(0, 4, 3, legions(50)));
    // Page 3 starts at 3 * 100, so its 50 rows carry 300 to 349.
    for (int tag : {300, 325, 349}) EXPECT_NE(w->findRow(tag), nullptr) << tag;
    EXPECT_NE(w->getList()->getHeaderItem(), nullptr) << "page 3 asks for page 2";
    EXPECT_NE(w->getList()->getFooterItem(), nullptr);
    // Going from page 3 to page 1 must clear the old rows: their tags differ, so the new ones
    // would not overwrite them.
    deliver(0x3803, page(0, 4, 1, legions(4)));
    for (int tag : {300, 349}) EXPECT_EQ(w->findRow(tag), nullptr) << tag;
    EXPECT_NE(w->findRow(103), nullptr);
    EXPECT_EQ(w->getList()->getHeaderItem(), nullptr) << "no page before the first";
    deliver(0x3803, page(0, 4, 4, legions(2)));
    EXPECT_EQ(w->getList()->getFooterItem(), nullptr) << "no page after the last";
    EXPECT_EQ(w->getCurrentPage(), 4);
    forget();
    w->previousPage();
    ASSERT_EQ(sent(1).size(), 1u);
    EXPECT_EQ(sent(1)[0].body, "0000000000000000" "0300" "32");
    // The shown page changes with an accepted reply and not with the request; otherwise the list
    // would claim page 3 while showing page 4.
    deliver(0x3803, refusal("Busy."), 1);
    EXPECT_EQ(w->getCurrentPage(), 4) << "a refused page keeps what is shown";
    EXPECT_EQ(noticeText(), "Busy.") << "and says why";
}

// A page the sample world does not hold is refused with why; the list says
// it, stops waiting and keeps the page it shows.
TEST_F(LegionNpcTest, TheWorldRefusesAPageItDoesNotHoldAndTheListSaysWhy) {
    // The same layout as the list's own request: an id of zero, page 9 low byte first, 50 rows.
    const std::vector<uint8_t> ninth = {0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 50};
    const qvtest::WorldFrame answer = nettest::askOwnWorld({"--legion-npc"}, 0x3802, ninth, 0x3803);
    ASSERT_EQ(answer.type, 0x3803) << "the world answers";
    LegionTable* w = openList();
    ASSERT_NE(w, nullptr);
    deliver(0x3803, page(0, 4, 1, legions(4)));
    // The waiting sign is started by hand because the question went out through askOwnWorld() and
    // not through the window, and the reply needs something to end.
    quorvel::notice::startWaiting();
    nettest::dispatchFrame(answer);
    frame();
    EXPECT_EQ(noticeText(), "That page of the legion list is empty.");
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_EQ(w->getCurrentPage(), 1);
    EXPECT_NE(w->findRow(103), nullptr);
}

TEST_F(LegionNpcTest, APageOfMoreThanAHundredLegionsIsCutAndAPageZeroDropped) {
    LegionTable* w = openList();
    ASSERT_NE(w, nullptr);
    // 120 legions for a page with room for 100: indexes 0 to 99 take the tags 100 to 199, and L99
    // is the last one kept.
    deliver(0x3803, page(0, 2, 1, legions(120)));
    EXPECT_NE(w->findRow(199), nullptr);
    EXPECT_EQ(w->findRow(200), nullptr) << "row 100 would carry page 2's first tag";
    EXPECT_EQ(w->findRecord(199)->name, "L99");
    // Pages count from 1: rows of a page 0 would take the paging rows' tags.
    deliver(0x3803, page(0, 2, 0, legions(3)));
    EXPECT_EQ(w->getCurrentPage(), 1);
    EXPECT_EQ(w->findRecord(1), nullptr);
}

TEST_F(LegionNpcTest, TheConditionsAreColouredByWhatThePlayerMeets) {
    quorvel::UserDataSeed::role(g_userData).level = 39;
    LegionTable* w = openList();
    ASSERT_NE(w, nullptr);
    std::vector<Row> rows = legions(6);
    // Each row moves one condition to its edge: full at 30 of 30 against 29, level 40 against the
    // role's 39, and a needed value of 1000 or 1001 against the 1000 sent with the page. An equal
    // value counts as met. Columns 4, 7, 8 and 9 are members, level, value and join state.
    rows[0].members = 30;
    rows[1].members = 29;
    rows[2].needLevel = 40;
    rows[3].needValue = 1000;
    rows[4].needValue = 1001;
    rows[0].state = 0;
    rows[1].state = 1;
    rows[2].state = 2;
    deliver(0x3803, page(1000, 1, 1, rows));
    struct Case {
        int tag;
        const char* label;
        const char* text;
        uint32_t colour;
    } cases[] = {
        {100, "4", "30/30", LegionTable::kRed},    {101, "4", "29/30", LegionTable::kGreen},
        {102, "7", "40", LegionTable::kRed},       {103, "8", "1000", LegionTable::kGreen},
        {104, "8", "1001", LegionTable::kRed},     {100, "9", "t1/245", LegionTable::kGreen},
        {101, "9", "t1/244", LegionTable::kWaiting}, {102, "9", "t1/246", LegionTable::kYellow},
        {100, "1", "L0", LegionTable::kWhite},
    };
    for (const Case& c : cases) {
        ui::UEPLabel* l = cell(w, c.tag, c.label);
        ASSERT_NE(l, nullptr) << c.tag << " " << c.label;
        EXPECT_EQ(l->getText(), c.text) << c.tag << " " << c.label;
        EXPECT_EQ(argbOf(l), c.colour) << c.tag << " " << c.label;
    }
    quorvel::UserDataSeed::role(g_userData).level = 40;
    // The page is delivered again because a changed level colours the rows when they are filled.
    deliver(0x3803, page(1000, 1, 1, rows));
    EXPECT_EQ(argbOf(cell(w, 102, "7")), LegionTable::kGreen) << "level 40 meets 40";
}

TEST_F(LegionNpcTest, TheOwnLegionsRowOpensTheLegionWindowAndOthersAPreview) {
    // UnitId takes the lower 32 bits first and the upper 32 bits second.
    g_userData->setLegionId(quorvel::UnitId(uint32_t(kOwnLegion), uint32_t(kOwnLegion >> 32)));
    LegionTable* w = openList();
    ASSERT_NE(w, nullptr);
    std::vector<Row> rows = legions(2);
    rows[1].id = kOwnLegion;
    deliver(0x3803, page(0, 1, 1, rows));
    forget();
    touchRow(w, 101);
    // The list tells the player's own legion by its id, so this row opens the legion's window
    // directly and no preview request goes out.
    EXPECT_EQ(children<quorvel::LegionGetInfo>(w).size(), 1u);
    EXPECT_TRUE(children<LegionJoin>(w).empty());
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x3824}) << "the legion window asks, no preview";
    forget();
    touchRow(w, 100);
    ASSERT_EQ(children<LegionJoin>(w).size(), 1u);
    ASSERT_EQ(sent(1).size(), 1u);
    EXPECT_EQ(sent(1)[0].type, 0x3826);
    // An id of zero for the NPC, then the legion's id, low byte first.
    EXPECT_EQ(sent(1)[0].body, "0000000000000000" + idHexOf(0x100));
    deliver(0x3827, Body().str("L0").str("Hold fast").u8(4).u16(12).u16(30).str("We ride at dawn."));
    LegionJoin* p = children<LegionJoin>(w)[0];
    EXPECT_EQ(p->labelText("1"), "L0");
    EXPECT_EQ(p->labelText("4"), "12");
    EXPECT_EQ(p->getDeclarationArea()->getText(), "We ride at dawn.");
    // The one preview request was answered above, so this refusal has no preview left to go to and
    // changes nothing.
    deliver(0x3827, refusal("Gone."), 1);
    EXPECT_EQ(p->getDeclarationArea()->getText(), "We ride at dawn.") << "a reply nobody asked for";
    for (int code : {0, 1, 2, 4, 8}) {
        quorvel::LegionNotifyCenter::getInstance()->notify(code, -1);
        EXPECT_FALSE(w->isClosing()) << code;
    }
    // Change 3 is the one tried here that closes the list; the loop before it shows that five
    // others don't.
    quorvel::LegionNotifyCenter::getInstance()->notify(3, -1);
    EXPECT_TRUE(w->isClosing());
}

TEST_F(LegionNpcTest, AJoinActsOnThePreviewsOwnLegion) {
    LegionTable* w = openList();
    ASSERT_NE(w, nullptr);
    std::vector<Row> rows = legions(2);
    rows[0].state = 1;
    rows[0].name = "Waits";
    rows[1].state = 0;
    rows[1].name = "Open";
    deliver(0x3803, page(0, 1, 1, rows));
    touchRow(w, 100);
    touchRow(w, 101);
    std::vector<LegionJoin*> previews = children<LegionJoin>(w);
    ASSERT_EQ(previews.size(), 2u);
    // The page comes again: the previews keep their own legions.
    deliver(0x3803, page(0, 1, 1, legions(2, 0x900)));
    forget();
    previews[0]->onComponentClicked("sqjr", nullptr);
    ASSERT_EQ(sent(1).size(), 1u);
    EXPECT_EQ(sent(1)[0].body, "0000000000000000" + idHexOf(0x100));
    // An accepted join has an empty body, so what happens next comes from the preview's own join
    // state: state 1 says that the application was sent and leaves the list open.
    deliver(0x3807, Body());
    EXPECT_EQ(noticeText(), "Application sent.") << "the first preview's legion waits, whichever row is selected";
    EXPECT_FALSE(w->isClosing());
    previews[1]->onComponentClicked("sqjr", nullptr);
    // A refusal closes nothing, so the same preview can ask again below.
    deliver(0x3807, refusal("The legion is full."), 1);
    EXPECT_EQ(noticeText(), "The legion is full.");
    EXPECT_EQ(hudStack()->getCurrentMenu(), w);
    forget();
    previews[1]->onComponentClicked("sqjr", nullptr);
    deliver(0x3807, Body());
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr) << "a join at once closes the stack";
    // The join itself, then the request for the information of the legion just joined.
    EXPECT_EQ(sentTypes(2), (std::vector<uint16_t>{0x3806, 0x3824}));
}

TEST_F(LegionNpcTest, EachPreviewShowsItsOwnLegionEvenWhenAnEarlierOneClosed) {
    LegionTable* w = openList();
    ASSERT_NE(w, nullptr);
    deliver(0x3803, page(0, 1, 1, legions(3)));
    for (int tag : {100, 101, 102}) touchRow(w, tag);
    std::vector<LegionJoin*> previews = children<LegionJoin>(w);
    ASSERT_EQ(previews.size(), 3u);
    previews[0]->removeFromParentAndCleanup(true);
    // The name is used as the declaration too. A preview's reply carries no legion id, so it can
    // be matched by the order of asking alone.
    auto look = [](const char* name) { return Body().str(name).str("m").u8(1).u16(1).u16(30).str(name); };
    // The closed preview's reply still arrives first and has to use up its turn; if it were handed
    // to the next preview, each would show the legion before its own.
    deliver(0x3827, look("L0"));
    deliver(0x3827, look("L1"));
    deliver(0x3827, look("L2"));
    EXPECT_EQ(previews[1]->labelText("1"), "L1") << "the closed preview's reply went nowhere";
    EXPECT_EQ(previews[2]->labelText("1"), "L2");
}

TEST_F(LegionNpcTest, AWaitingJoinTurnsItsRowYellow) {
    LegionTable* w = openList();
    ASSERT_NE(w, nullptr);
    std::vector<Row> rows = legions(1);
    rows[0].state = 1;
    deliver(0x3803, page(0, 1, 1, rows));
    touchRow(w, 100);
    children<LegionJoin>(w)[0]->requestJoin();
    deliver(0x3807, Body());
    EXPECT_EQ(cell(w, 100, "9")->getText(), "t1/246");
    EXPECT_EQ(argbOf(cell(w, 100, "9")), LegionTable::kYellow);
    // The row's text and colour change while the record stays as received, so "waiting" is
    // something the row shows and not a new state from the world.
    EXPECT_EQ(w->findRecord(100)->joinState, 1) << "the stored record keeps its state";
}

TEST_F(LegionNpcTest, TheNameFieldTakesSixCharactersAndTheEmptyNameIsSent) {
    auto* w = dynamic_cast<LegionCreate*>(quorvel::MenuOpeners::open(hudStack(), LegionOP::kFoundingWindow,
                                                                      quorvel::MenuArgs{{int64_t(kNpc), 50000}}));
    ASSERT_NE(w, nullptr);
    // The second number the window is opened with is the price, shown as it is.
    EXPECT_EQ(w->labelText("jine"), "50000");
    sg2d::SGTextFieldTTF* field = w->getNameInput()->getTextField();
    forget();
    w->onComponentClicked("qd", nullptr);
    ASSERT_EQ(sent(1).size(), 1u);
    EXPECT_EQ(sent(1)[0].type, 0x3800);
    EXPECT_EQ(sent(1)[0].body, idHexOf(kNpc) + Body().str("").hex()) << "an empty name is sent";
    struct Case {
        std::vector<std::string> typed;
        // What is left after typing. The limit counts characters and not bytes: the seventh letter
        // is dropped, eight at once are cut to six, and six characters of three bytes each, 18
        // bytes, all stay.
        std::string kept;
    } cases[] = {
        {{"abcdef", "g"}, "abcdef"},
        {{"12345678"}, "123456"},
        {{"\xe5\x86\x9b\xe5\x86\x9b\xe5\x86\x9b\xe5\x86\x9b\xe5\x86\x9b\xe5\x86\x9b"},
         "\xe5\x86\x9b\xe5\x86\x9b\xe5\x86\x9b\xe5\x86\x9b\xe5\x86\x9b\xe5\x86\x9b"},
    };
    for (const Case& c : cases) {
        field->setString("");
        for (const std::string& t : c.typed) field->insertText(t.c_str(), int(t.size()));
        EXPECT_EQ(w->getNameInput()->getText(), c.kept);
    }
}

TEST_F(LegionNpcTest, FoundingShowsTheRefusalInTheWindowAndSuccessReplacesIt) {
    ASSERT_NE(openPanel(0xFF), nullptr);
    tapRow(11);
    ASSERT_FALSE(panel->isVisible());
    deliver(0x38FF, Body().u32(50000));
    frame();
    auto* w = dynamic_cast<LegionCreate*>(hudStack()->getCurrentMenu());
    ASSERT_NE(w, nullptr) << "the pre-check opens the founding window";
    deliver(0x3801, refusal("Taken"), 1);
    EXPECT_EQ(w->labelText("tishi"), "Taken");
    // The hint and the refusal share the room around the name field: starting to edit clears both,
    // and ending with no name brings back the hint alone.
    w->onIMEAttached(nullptr);
    EXPECT_FALSE(w->getHint()->isVisible());
    EXPECT_EQ(w->labelText("tishi"), "") << "editing clears the refusal";
    w->onIMEDetached(nullptr);
    EXPECT_TRUE(w->getHint()->isVisible()) << "no name: the hint again";
    coretest::RecordedSound sound;
    // Emptied just before the success is delivered, so the first change heard belongs to the
    // founding.
    recorder.heard.clear();
    // New legion's id, its name, position 0, then 0x0104 and 1. The flags checked below are the
    // low byte of 0x0104, which is 4, the right to edit the announcement.
    deliver(0x3801, Body().id(kOwnLegion).str("Ironhold").u8(0).u16(0x0104).u8(1));
    EXPECT_EQ(g_userData->legion().legionPosition, 0);
    EXPECT_EQ(g_userData->legion().legionName, "Ironhold");
    EXPECT_EQ(g_userData->getLegionId()->toU64(), kOwnLegion);
    EXPECT_EQ(g_userData->legion().legionFlags, 4);
    ASSERT_FALSE(recorder.heard.empty());
    EXPECT_EQ(recorder.heard.front(), std::make_pair(6, -1));
    EXPECT_EQ(noticeText(), "Founded.");
    int played = 0;
    // rfind() with start 0 tests for a prefix, and the result adds 1 for each matching call, so a
    // sound played twice would be caught.
    for (const std::string& c : sound.output.calls) played += c.rfind("playEffect ", 0) == 0 && c.find("LegionCreate") != std::string::npos;
    EXPECT_EQ(played, 1);
    // Read before any frame has run: the panel is rebuilt while the change is being told, though
    // the founding window is still closing.
    EXPECT_EQ(rowTags(), (std::vector<int>{10, 12, 13})) << "code 6 rebuilt the panel for the founder";
    frame();
    frame();
    EXPECT_NE(dynamic_cast<quorvel::LegionGetInfo*>(hudStack()->getCurrentMenu()), nullptr);
    EXPECT_TRUE(panel->isVisible()) << "the founding window went";
}

TEST_F(LegionNpcTest, ClosingTheFoundingWindowShowsTheHiddenPanel) {
    ASSERT_NE(openPanel(0xFF), nullptr);
    tapRow(11);
    deliver(0x38FF, Body().u32(50000));
    frame();
    auto* w = dynamic_cast<LegionCreate*>(hudStack()->getCurrentMenu());
    ASSERT_NE(w, nullptr);
    w->onComponentClicked("close", nullptr);
    frame();
    // The panel comes back when the founding window has gone, so the frames that take it off the
    // stack must pass first.
    frame();
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(LegionNpcTest, TheDeclarationCountsAgainstTwoHundredAndKeepsARefusedText) {
    auto open = [&](int editable, const std::string& text) {
        // Numbers are the right to edit and the NPC's id, in that order; the text goes in the
        // separate list of strings.
        return dynamic_cast<LegionDeclaration*>(quorvel::MenuOpeners::open(
            hudStack(), LegionOP::kDeclarationWindow, quorvel::MenuArgs{{editable, int64_t(kNpc)}, {text}}));
    };
    LegionDeclaration* ro = open(0, "Read me.");
    ASSERT_NE(ro, nullptr);
    EXPECT_FALSE(ro->getTextArea()->isTouchEnabled()) << "editable 0 opens no keyboard";
    forget();
    ro->onComponentClicked("qd", nullptr);
    ASSERT_EQ(sent(1).size(), 1u);
    EXPECT_EQ(sent(1)[0].type, 0x38F8);
    // The body is the NPC's id and the text in the area, with no sign of whether it was changed.
    EXPECT_EQ(sent(1)[0].body, idHexOf(kNpc) + Body().str("Read me.").hex());
    ro->close();
    frame();
    LegionDeclaration* w = open(1, "");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->getTextArea()->isTouchEnabled());
    EXPECT_EQ(w->getCounter()->getPlainText(), "0/200");
    EXPECT_TRUE(w->getHint()->isVisible());
    w->getTextArea()->insertText("a", 1);
    EXPECT_EQ(w->getCounter()->getPlainText(), "1/200");
    EXPECT_FALSE(w->getHint()->isVisible());
    // 1 + 199 letters reach the limit of 200 exactly, so the single "c" after them is the first
    // that must be dropped.
    const std::string more(199, 'b');
    w->getTextArea()->insertText(more.c_str(), int(more.size()));
    w->getTextArea()->insertText("c", 1);
    EXPECT_EQ(w->getTextArea()->getTextLength(), 200);
    EXPECT_EQ(w->getCounter()->getPlainText(), "200/200");
    deliver(0x38F9, refusal("Not allowed."), 1);
    EXPECT_EQ(noticeText(), "Not allowed.");
    EXPECT_EQ(noticeRgb(), ui::kRed);
    // What the player wrote survives a refusal and can be corrected and sent again.
    EXPECT_EQ(w->getTextArea()->getText(), "a" + std::string(199, 'b'));
    // On success the stored text replaces the typed one, here all 200 characters.
    deliver(0x38F9, Body().str("As stored."));
    EXPECT_EQ(w->getTextArea()->getText(), "As stored.");
    EXPECT_EQ(noticeText(), "Declaration saved.");
    EXPECT_EQ(noticeRgb(), ui::kGreen) << "a saved declaration is a success";
}

TEST_F(LegionNpcTest, ChangesOneToThreeCloseTheDeclarationAndShowThePanel) {
    ASSERT_NE(openPanel(0), nullptr);
    // Code 2 comes last: it closes the window and shows the panel, while the six before it must do
    // neither.
    for (int code : {0, 4, 5, 6, 7, 8, 2}) {
        tapRow(12);
        deliver(0x38FB, Body().str("Hold.").u8(1));
        frame();
        auto* w = dynamic_cast<LegionDeclaration*>(hudStack()->getCurrentMenu());
        ASSERT_NE(w, nullptr) << code;
        EXPECT_FALSE(panel->isVisible());
        quorvel::LegionNotifyCenter::getInstance()->notify(code, -1);
        // Read right after the change and before the next frame, while the closing window can
        // still be asked.
        EXPECT_EQ(w->isClosing(), code == 2) << code;
        EXPECT_EQ(panel->isVisible(), code == 2) << code;
        // For the codes that leave the window open it is closed here, so the next pass starts from
        // the panel again.
        if (!w->isClosing()) w->close();
        frame();
        frame();
    }
}

TEST_F(LegionNpcTest, TheNoLegionPopUpsOkOpensTheList) {
    LegionOP* op = quorvel::LegionManager::getInstance()->getController();
    forget();
    // Sends the command that the pop-up's OK stands for straight to the controller, without
    // showing the pop-up.
    command(op, LegionOP::kLookLegionTable);
    frame();
    EXPECT_NE(dynamic_cast<LegionTable*>(hudStack()->getCurrentMenu()), nullptr);
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x3802});
}

}  // namespace
