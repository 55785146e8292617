// The world's item, progress, task and team rows: the containers the data
// store holds and the requests they send, the obtained notices and their
// chat lines, the currency and experience lines, the quick slots, the
// task list's mission pop-up and the two teams.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/core/Fast.h"
#include "game/core/PublicConst.h"
#include "game/core/UndercityTickCount.h"
#include "game/core/UserData.h"
#include "game/features/Features.h"
#include "game/features/missions/MissionsSupport.h"
#include "game/features/social/Team.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/TaskListNotifify.h"
#include "game/ui/Notices.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UITextLookup.h"
#include "game/world/WorldNotices.h"
#include "tests/game/world/WorldUnitsSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using nettest::Body;
using quorvel::g_userData;
namespace wm = quorvel::worldmessages;

// Short texts make the built lines easy to compare. In the gain and loss templates the first two
// places take colours and the third the amount, so a gain of 100 reads as up in one colour and 100
// in another. Every other id falls back to the fixture's usual text.
std::string inventoryTemplates(int table, int id) {
    if (table == 6 && id == 58) return "got";
    if (table == 6 && (id == 91 || id == 107 || id == 272)) return "<f {0%s}>up</f><f {1%s}>{2%d}</f>";
    if (table == 6 && (id == 92 || id == 108 || id == 273)) return "<f {0%s}>down</f><f {1%s}>{2%d}</f>";
    if (table == 6 && id == 57) return "exp";
    if (table == 6 && id == 167) return "parts:";
    return widgettest::fixedText(table, id);
}

Body item(uint16_t slot, const std::string& name = "Potion") {
    // Slot and name are what the tests tell items apart by; the other fields keep their defaults.
    nettest::ItemFields f;
    f.slot = slot;
    f.name = name;
    Body b;
    return nettest::itemRecord(b, f, true);
}

// The plain kind of item details (kind 9), without a time limit.
Body& detail(Body& b) {
    // Writes into the caller's body and returns it, so calls can be chained:
    // detail(details).u16(9) finishes one detail and starts the next entry with its slot.
    b.u32(5001).u16(77).str("Blade").u16(3).u16(1).u8(4).u8(1).u8(2).u8(0);
    b.u32(250).str("sharp").u32(0).u8(9);
    return b.u8(1).u32(2).u32(3).u8(0);
}

Body bag(std::initializer_list<uint16_t> slots) {
    Body b;
    // The count is taken from the list, so it always agrees with the records that follow. Tests of
    // a wrong count build their body by hand.
    b.u16(40).u16(40).u16(uint16_t(slots.size()));
    for (uint16_t s : slots) b.append(item(s));
    return b;
}

Body obtained(const std::string& name, uint8_t quality, uint16_t count) {
    // The fixed fields can be recognised in the notice: 12 comes back in the icon path
    // item/12.png, 300 as the value and the closing 1 as bound.
    return Body().id(0x0700000000000099ull).str(name).u8(quality).u16(count).u16(12).u16(300).u8(1);
}

// The third of the four bytes before the name stays 0, so the byte arguments are named by position
// and skip b3. The last two arguments default to 0 and matter for the change message 0x271c.
Body mission(uint32_t id, uint8_t b1, uint8_t b2, uint8_t b4, uint8_t c = 0, uint16_t v = 0) {
    Body b;
    b.u32(id).u8(b1).u8(b2).u8(0).u8(b4).str("M");
    b.u8(0).u8(0).u8(c).u8(0);
    return b.u16(v);
}

// A skill shortcut's record and an item shortcut's (its count follows).
Body skillRecord(int32_t id) {
    // The id goes in twice, the second time one higher and as a u16: skill 700 also carries 701. A
    // reader that took the wrong field would report the wrong number.
    Body b;
    b.u8(1).u32(uint32_t(id)).u8(3).str("s").u16(unsigned(id + 1));
    b.u8(1).u8(2).u8(3).u8(4).u8(5).u8(6);
    for (unsigned v : {10u, 11u, 12u, 13u, 14u, 15u, 160u, 170u, 18u, 19u}) b.u16(v);
    return b.u16(7).u32(8).u32(9).u16(20).u16(21).u8(2);
}

Body itemShortcut(uint32_t templateId) {
    return Body().u8(0).u32(templateId).id(0x0807060504030201ull).u16(44).u32(25).u32(9).u32(30);
}

Body mate(uint32_t roleId, const std::string& name) {
    return Body().u32(roleId).str(name).u8(0).u8(1).u8(2).u16(30).str("field").str("s1").u8(0);
}

// Chat lines, item notices and mission pop-ups are kept outside the world, as are the two
// switches, so they outlive a test. SetUp therefore empties the lists, and TearDown puts the
// switches, the channel and the text lookup back for whatever runs next.
class WorldInventoryMessagesTest : public worldtest::WorldUnitsTest {
protected:
    void SetUp() override {
        WorldUnitsTest::SetUp();
        openOnMap(5, 5);
        quorvel::UITextLookup::set(&inventoryTemplates);
        quorvel::registerSocialFeature();
        wm::chatLines().clear();
        wm::itemNotices().clear();
        wm::missionPopUps().clear();
        wm::itemNoticesEnabled() = true;
        // Some tests change the channel to get the other word order. It sits in a shared object,
        // so the value is kept here for TearDown.
        savedChannel = quorvel::PublicConst::getInstance()->getChannelId();
        // Whatever opening the map has sent is dropped, so that each test counts just its own
        // requests.
        forget();
    }
    void TearDown() override {
        wm::itemNoticesEnabled() = true;
        wm::cardWindowOpen() = false;
        quorvel::PublicConst::getInstance()->setChannelId(savedChannel);
        quorvel::UITextLookup::set(&widgettest::fixedText);
        WorldUnitsTest::TearDown();
    }
    // No line at all reads as an empty string, which lets a table row expect silence by giving an
    // empty text.
    std::string lastChat() { return wm::chatLines().empty() ? std::string() : wm::chatLines().back().markup; }
    // Null means there is no team, or that the store holds an object of another type; the cast
    // gives null for both.
    quorvel::Team* team() { return dynamic_cast<quorvel::Team*>(g_userData->getTeam()); }
    quorvel::BotTeam* bots() { return dynamic_cast<quorvel::BotTeam*>(g_userData->getTeamExtra()); }
    int16_t savedChannel = 0;
};

TEST_F(WorldInventoryMessagesTest, TheBagInstallsAnEmptySecondPackAndAsksForTasksAndDetails) {
    ASSERT_TRUE(dispatch(0x2501, bag({0, 3})));
    quorvel::Pack* items = g_userData->getPack1Items();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getItemCount(), 2u);
    ASSERT_NE(g_userData->getPack2Items(), nullptr);
    EXPECT_EQ(g_userData->getPack2Items()->getSize(), 80);
    EXPECT_EQ(g_userData->getPack2Items()->getItemCount(), 0u);
    // The order is part of the check: the task request 0x271a goes out before 0x2515, which asks
    // for the bag's details.
    EXPECT_EQ(sentTypes(2), (std::vector<uint16_t>{0x271a, 0x2515}));

    // A task list already held: no second task request. 0x6801 replaces
    // the empty second pack and asks for its details.
    g_userData->getTaskListNotify(true);
    forget();
    ASSERT_TRUE(dispatch(0x2501, bag({1})));
    ASSERT_TRUE(dispatch(0x6801, bag({4, 5, 6})));
    EXPECT_EQ(g_userData->getPack2Items()->getItemCount(), 3u);
    EXPECT_EQ(g_userData->getPack2Items()->getKind(), 2);
    EXPECT_EQ(sentTypes(2), (std::vector<uint16_t>{0x2515, 0x6814}));
}

TEST_F(WorldInventoryMessagesTest, WornEquipmentAndItsChangesAskForDetailsOfAddedAndReplacedItems) {
    // Nothing worn still has to install a pack, with 20 places and no items, and still asks for
    // details with 0x2821.
    ASSERT_TRUE(dispatch(0x2801, Body().u16(0)));
    quorvel::Pack* worn = g_userData->getEquipItems();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->getSize(), 20);
    EXPECT_EQ(worn->getItemCount(), 0u);
    EXPECT_EQ(sentTypes(1), (std::vector<uint16_t>{0x2821}));
    forget();

    // The first byte is the operation: 0 adds, 2 replaces and 1 removes. All three messages name
    // slot 7, so the two requests expected must come from the first two, and the slot is empty at
    // the end.
    dispatch(0x2806, Body().u8(0).u16(1).append(item(7)));
    dispatch(0x2806, Body().u8(2).u16(1).append(item(7, "Better")));
    dispatch(0x2806, Body().u8(1).u16(1).append(item(7)));
    const std::vector<worldtest::Sent> asked = sent(2);
    ASSERT_EQ(asked.size(), 2u) << "a removal asks nothing";
    for (const auto& s : asked) {
        EXPECT_EQ(s.type, 0x2823);
        EXPECT_EQ(s.body, "010700") << "code 1, slot 7";
    }
    EXPECT_EQ(worn->getItem(7), nullptr);

    // A count larger than the bytes left reads nothing.
    dispatch(0x2806, Body().u8(0).u16(500).append(item(2)));
    EXPECT_EQ(worn->getItem(2), nullptr);
    // An unknown operation neither stores nor leaks its items.
    dispatch(0x2501, bag({}));
    forget();
    dispatch(0x2806, Body().u8(3).u16(1).append(item(4)));
    dispatch(0x2504, Body().u8(3).u8(0).u16(1).append(item(4)));
    EXPECT_EQ(worn->getItem(4), nullptr);
    EXPECT_EQ(g_userData->getPack1Items()->getItem(4), nullptr);
    EXPECT_TRUE(sent().empty());
}

TEST_F(WorldInventoryMessagesTest, DetailsAttachToHeldItemsOnly) {
    dispatch(0x2501, bag({3}));
    Body details;
    // Two entries follow, each a slot and its detail. The bag holds slot 3 but not slot 9, so the
    // second detail has to be read and then thrown away without creating an item.
    details.u16(2).u16(3);
    detail(details).u16(9);
    detail(details);
    dispatch(0x2516, details);
    quorvel::Pack* items = g_userData->getPack1Items();
    ASSERT_NE(items->getItem(3), nullptr);
    EXPECT_NE(items->getItem(3)->getDetail(), nullptr);
    EXPECT_EQ(items->getItem(9), nullptr) << "a detail for an empty slot is dropped";

    // 0x2824: code 2 is the bag; code 4 ends the handler.
    dispatch(0x2501, bag({5}));
    Body one;
    one.u8(2).u16(5);
    dispatch(0x2824, detail(one));
    // The pack is fetched again here, because the second bag message may have replaced the one
    // held in items.
    EXPECT_NE(g_userData->getPack1Items()->getItem(5)->getDetail(), nullptr);
    Body other;
    other.u8(4).u16(5);
    EXPECT_TRUE(dispatch(0x2824, detail(other)));
}

TEST_F(WorldInventoryMessagesTest, ObtainedItemsWriteChatLinesAndNotices) {
    // A count of 1 is left out of the line and a larger one follows the name, so 3 gives Herb*3.
    // The quality picks the colour: white for 0, FF3D84DC for 2.
    dispatch(0x250f, obtained("Herb", 0, 1));
    EXPECT_EQ(lastChat(), "got<f color=\"FFFFFFFF\">Herb</f>");
    dispatch(0x250f, obtained("Herb", 2, 3));
    EXPECT_EQ(lastChat(), "got<f color=\"FF3D84DC\">Herb*3</f>");
    ASSERT_EQ(wm::itemNotices().size(), 2u);
    const wm::ItemNotice& n = wm::itemNotices().back();
    EXPECT_EQ(n.kind, 1);
    EXPECT_EQ(n.name, "Herb") << "the notice shows the plain name";
    EXPECT_EQ(n.icon, "item/12.png");
    EXPECT_EQ(n.extra, 2);
    EXPECT_EQ(n.userValue, 1);
    EXPECT_EQ(n.itemUid, 0x0700000000000099ull);
    EXPECT_EQ(n.value, 300);
    EXPECT_EQ(n.bound, 1);
    EXPECT_EQ(n.secondPack, 0);

    // Server names are escaped; a quality past the table is white.
    dispatch(0x6809, obtained("<b>x</b>", 9, 1));
    EXPECT_EQ(lastChat(), "got<f color=\"FFFFFFFF\">&lt;b&gt;x&lt;/b&gt;</f>");
    EXPECT_EQ(wm::itemNotices().back().secondPack, 1);

    // The other word order puts the name first.
    quorvel::PublicConst::getInstance()->setChannelId(1180);
    dispatch(0x250f, obtained("Herb", 2, 1));
    EXPECT_EQ(lastChat(), "<f color=\"FF3D84DC\">Herb</f><f>got</f>");

    // Switch off: the chat line only.
    wm::itemNoticesEnabled() = false;
    const size_t notices = wm::itemNotices().size();
    // The channel is still 1180, so this line too puts the name first.
    dispatch(0x250f, obtained("Ore", 1, 1));
    EXPECT_EQ(lastChat(), "<f color=\"FFFFFFFF\">Ore</f><f>got</f>");
    EXPECT_EQ(wm::itemNotices().size(), notices);
}

// While the dungeon's card window is open the cards show the gains: an
// item obtained then writes neither its chat line nor its notice.
TEST_F(WorldInventoryMessagesTest, ObtainedItemsWriteNothingWhileTheCardWindowIsOpen) {
    wm::cardWindowOpen() = true;
    for (const uint16_t type : {uint16_t(0x250f), uint16_t(0x6809)}) {
        // The sizes are noted before the message, so the check does not depend on what earlier
        // messages left in the lists.
        const size_t lines = wm::chatLines().size(), notices = wm::itemNotices().size();
        dispatch(type, obtained("Ruby", 3, 2));
        EXPECT_EQ(wm::chatLines().size(), lines) << std::hex << type;
        EXPECT_EQ(wm::itemNotices().size(), notices) << std::hex << type;
    }
    wm::cardWindowOpen() = false;
    dispatch(0x250f, obtained("Ruby", 3, 2));
    EXPECT_EQ(lastChat(), "got<f color=\"FFFF00FF\">Ruby*2</f>") << "the window shut, the line again";
}

TEST_F(WorldInventoryMessagesTest, TheNoticeKindsAndTheTitleWhateverTheSwitch) {
    // One row gives a message and the kind, icon path and extra value its notice must have.
    struct Case {
        uint16_t type;
        Body body;
        int kind;
        std::string icon;
        int extra;
    };
    // The three pet rows show that the class does not rise with the grade: 2 stays 2, 12 becomes 5
    // and 17 becomes 4. Icons are built from the id and a folder of the kind, and kinds 4, 5 and 7
    // have none.
    const std::vector<Case> cases = {
        {0x6012, Body().u16(8).u8(3).str("Horse"), 2, "item/8.png", 3},
        {0x3519, Body().u16(9).str("Slash"), 3, "skillicon/9.png", 0},
        {0x662e, Body().u16(4).str("Cat").u8(2), 6, "peticon/4.png", 2},
        // A pet card's grade gives its quality class.
        {0x662e, Body().u16(4).str("Cat").u8(12), 6, "peticon/4.png", 5},
        {0x662e, Body().u16(4).str("Cat").u8(17), 6, "peticon/4.png", 4},
        {0x6404, Body().u32(1).str("Hero"), 4, "", 0},
        {0x5316, Body().u32(10).u32(20).str("Gift"), 5, "", 0},
        {0x4375, Body().u32(1).str("Plain"), 7, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        wm::itemNotices().clear();
        ASSERT_TRUE(dispatch(c.type, c.body));
        ASSERT_EQ(wm::itemNotices().size(), 1u);
        EXPECT_EQ(wm::itemNotices().back().kind, c.kind);
        EXPECT_EQ(wm::itemNotices().back().icon, c.icon);
        EXPECT_EQ(wm::itemNotices().back().extra, c.extra);
    }
    // The list is emptied for every row, so this looks at the notice of the last one, 0x4375,
    // which carries no reward.
    EXPECT_EQ(wm::itemNotices().back().rewardA, 0u);
    wm::itemNoticesEnabled() = false;
    for (const Case& c : cases) {
        wm::itemNotices().clear();
        dispatch(c.type, c.body);
        // With the switch off, only the title message 0x6404 may still leave a notice.
        EXPECT_EQ(wm::itemNotices().size(), c.type == 0x6404 ? 1u : 0u) << c.type;
    }
}

TEST_F(WorldInventoryMessagesTest, DecompositionListsTheEscapedPartsAndBoundsItsCount) {
    // The second part is named like a tag. It has to appear in the notice with its brackets, which
    // it would lose if it were read as markup.
    dispatch(0x5f09, Body().u16(2).u32(1).str("Iron").u8(2).u32(2).str("<i>").u8(1));
    frame();
    EXPECT_EQ(noticeText(), "parts:Iron x2, <i> x1");
    // More entries than bytes: nothing is shown.
    dispatch(0x5f09, Body().u16(9000).u32(1).str("Gold").u8(2));
    frame();
    EXPECT_NE(noticeText().find("Iron"), std::string::npos) << "the earlier notice stays";
}

TEST_F(WorldInventoryMessagesTest, ExperienceAndCurrencyLines) {
    quorvel::User* own = world()->getUser();
    // The first number is what was gained and the second the new total. The total is stored even
    // when the gain is 0, as the third message shows.
    dispatch(0x3505, Body().u32(40).u32(900));
    EXPECT_EQ(lastChat(), "exp<f color=\"ffffff00\">40</f>");
    EXPECT_EQ(own->getExp(), 900u);
    quorvel::PublicConst::getInstance()->setChannelId(1170);
    dispatch(0x3505, Body().u32(5).u32(905));
    EXPECT_EQ(lastChat(), "<f color=\"ffffff00\">5</f><f>exp</f>");
    wm::chatLines().clear();
    dispatch(0x3505, Body().u32(0).u32(906));
    EXPECT_TRUE(wm::chatLines().empty()) << "nothing gained, no line";
    EXPECT_EQ(own->getExp(), 906u);
    // The currency rows expect the usual word order, so the channel goes back before them and not
    // only in TearDown.
    quorvel::PublicConst::getInstance()->setChannelId(savedChannel);

    struct Case {
        uint8_t kind;
        int32_t delta;
        std::string note;
        std::string line;
    };
    // The sign picks the up or down text and the amount is shown without it. INT32_MIN has no
    // positive counterpart in 32 bits, so the amount must be widened before it is negated to give
    // 2147483648. A note replaces the built line and is escaped, and a delta of 0 writes nothing.
    const std::vector<Case> cases = {
        {4, 100, "", "<f color=\"FFE7E7E7\">up</f><f color=\"FFFFFF00\">100</f>"},
        {2, -7, "", "<f color=\"FFE7E7E7\">down</f><f color=\"FFFFFF00\">7</f>"},
        {5, INT32_MIN, "", "<f color=\"FFE7E7E7\">down</f><f color=\"FFFFFF00\">2147483648</f>"},
        {4, 3, "<b>bonus</b>", "&lt;b&gt;bonus&lt;/b&gt;"},
        {2, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        wm::chatLines().clear();
        // A negative delta travels as its unsigned 32-bit form, so -7 is sent as 4294967289. The
        // 1234 is the new balance, the same in every row, and the three kinds together must reach
        // gold, diamonds and coupons.
        dispatch(0x350c, Body().u8(c.kind).u32(uint32_t(c.delta)).u32(1234).str(c.note).u8(0));
        EXPECT_EQ(lastChat(), c.line);
    }
    EXPECT_EQ(g_userData->getGold(), 1234);
    EXPECT_EQ(g_userData->getDiamond(), 1234);
    EXPECT_EQ(g_userData->getCoupons(), 1234) << "the coupons the bag and the shops show";

    // Kind 3: only the show byte follows the delta.
    wm::chatLines().clear();
    // Kind 3 has a shorter body, with no balance and no note. Read like the others it would run
    // past its end, so the gold is checked to be untouched.
    EXPECT_TRUE(dispatch(0x350c, Body().u8(3).u32(50).u8(1)));
    EXPECT_TRUE(wm::chatLines().empty());
    EXPECT_EQ(g_userData->getGold(), 1234);
}

TEST_F(WorldInventoryMessagesTest, QuickSlotsAndSoul) {
    quorvel::User* own = world()->getUser();
    // A skill record of kind 4 lands in the soul slot whatever position it names.
    dispatch(0x3400, Body().u8(4).u8(3).append(skillRecord(700)));
    ASSERT_NE(own->getQuickSlot(21), nullptr);
    EXPECT_TRUE(own->getQuickSlot(21)->isSpecialSkill());
    EXPECT_EQ(own->getQuickSlot(21)->getId(), 700);
    // Kind 2 is an item, so the count, 6 here, comes after the shortcut record.
    dispatch(0x3400, Body().u8(2).u8(2).append(itemShortcut(33)).u32(6));
    ASSERT_NE(own->getQuickSlot(2), nullptr);
    EXPECT_EQ(own->getQuickSlot(2)->getKind(), 2);
    dispatch(0x3400, Body().u8(9).u8(4));
    EXPECT_TRUE(own->getQuickSlot(4)->isEmpty()) << "an unknown kind is an empty slot";
    // Position 30 is off the bar. The message still counts as handled, but nothing may be stored
    // for it.
    EXPECT_TRUE(dispatch(0x3400, Body().u8(0).u8(30).append(skillRecord(5))));
    // 0x3355 empties the soul slot of that skill.
    dispatch(0x3355, Body().u32(700));
    EXPECT_TRUE(own->getQuickSlot(21)->isEmpty());
    dispatch(0x3401, Body().u8(3));
    // A cleared slot holds an entry that reports itself empty; it is not null, and callers may
    // rely on that.
    ASSERT_NE(own->getQuickSlot(3), nullptr);
    EXPECT_TRUE(own->getQuickSlot(3)->isEmpty());
    // Positions past the bar are ignored.
    EXPECT_TRUE(dispatch(0x3401, Body().u8(40)));

    dispatch(0x3515, Body().u32(30).u32(60));
    EXPECT_EQ(own->getSoulPoints(), 30);
    EXPECT_EQ(own->getSoulMax(), 60);
    dispatch(0x3411, Body().u32(0x55));
    EXPECT_EQ(g_userData->getGuideTags(), 0x55u);
    dispatch(0x351a);
    EXPECT_EQ(g_userData->notices().soulButtonShown, 1);
}

TEST_F(WorldInventoryMessagesTest, GroupBytesAndStateNotices) {
    struct Case {
        uint16_t type;
        Body body;
        uint8_t flag;
        int group;
        uint8_t expected;
    };
    // The group is the high byte of the type, so 0x611e belongs to 0x61. Rows for one group run in
    // order, the setting one first: 0x6505 proves something only because 0x6501 has just set the
    // byte.
    const std::vector<Case> cases = {
        {0x611e, Body().u8(1), 0, 0x61, 1}, {0x611e, Body().u8(2), 0, 0x61, 0},
        {0x6501, Body(), 0, 0x65, 1},       {0x6505, Body(), 0, 0x65, 0},
        {0x6901, Body(), 0, 0x69, 1},       {0x6903, Body(), 0, 0x69, 0},
        {0x6c51, Body().u32(77), 0, 0x6c, 1}, {0x6c54, Body(), 0, 0x6c, 0},
        {0x5308, Body(), 0, 0x53, 1},       {0x3c08, Body().u8(0).u32(42), 0, 0x3c, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(dispatch(c.type, c.body, c.flag));
        EXPECT_EQ(g_userData->notices().groupFlags[c.group], c.expected);
    }
    // The 77 came with 0x6c51 and is still there after 0x6c54, which clears the group's byte but
    // not its value.
    EXPECT_EQ(g_userData->notices().groupValue6c, 77);
    EXPECT_EQ(world()->getServerValue(), 42);

    // A refusal is shown by its feature (the seal battle's, the dungeons')
    // and sets nothing.
    quorvel::registerFeatures();
    // The byte is first given the value that an accepted message would change: 0 before the
    // refused 0x6501 and 1 before the refused 0x6903. A refusal that wrote anything would then
    // show.
    quorvel::UserDataSeed::notices(g_userData).groupFlags[0x65] = 0;
    dispatch(0x6501, Body().str("Not yet"), 1);
    frame();
    EXPECT_EQ(noticeText(), "Not yet");
    EXPECT_EQ(g_userData->notices().groupFlags[0x65], 0);
    quorvel::UserDataSeed::notices(g_userData).groupFlags[0x69] = 1;
    dispatch(0x6903, Body().str("Stay"), 1);
    frame();
    EXPECT_EQ(noticeText(), "Stay");
    EXPECT_EQ(g_userData->notices().groupFlags[0x69], 1);
    // So is the trial's; the store keeps its value.
    dispatch(0x6c51, Body().str("Trial closed"), 1);
    frame();
    EXPECT_EQ(noticeText(), "Trial closed");
    EXPECT_EQ(g_userData->notices().groupValue6c, 77);

    dispatch(0x272e, Body().u32(5));
    EXPECT_EQ(g_userData->getBadgeCount(0x272e), 5u);
    dispatch(0x272e, Body().u32(9), 1);
    EXPECT_EQ(g_userData->getBadgeCount(0x272e), 5u) << "a flagged notice is ignored";
}

TEST_F(WorldInventoryMessagesTest, StoreRowsFromTheServer) {
    // 0x4382: the countdown counts up from the seconds; flagged, it stays.
    dispatch(0x4382, Body().u32(30), 1);
    EXPECT_EQ(g_userData->getUndercityTick(), -1);
    ASSERT_TRUE(dispatch(0x4382, Body().u32(30)));
    ASSERT_NE(g_userData->getUndercityTickCount(), nullptr);
    EXPECT_EQ(g_userData->getUndercityTick(), 30);
    EXPECT_EQ(g_userData->getUndercityTickCount()->countUp, 1);

    dispatch(0x6717, Body().str("seal"));
    dispatch(0x7a09, Body().str("stars"));
    dispatch(0x7a09, Body().u16(9));  // short: nothing taken
    using Tips = std::vector<std::pair<int32_t, std::string>>;
    // Tips queue in order of arrival, each with the number of its source: 1 for 0x6717 and 2 for
    // 0x7a09.
    EXPECT_EQ(g_userData->notices().pendingTips, (Tips{{1, "seal"}, {2, "stars"}}));

    dispatch(0xd069, Body().u8(6));
    EXPECT_EQ(g_userData->legion().legionLevel, 6);
    // Level, rank, two values: the rank is the store's VIP byte.
    dispatch(0x5608, Body().u8(4).u8(3).u32(100).u32(200));
    EXPECT_EQ(g_userData->money().vipLevel, 3);
    // The second of the two values is missing. The 9 for the rank could already be read, but
    // nothing may be stored until the whole body is there.
    dispatch(0x5608, Body().u8(9).u8(9).u32(1));
    EXPECT_EQ(g_userData->money().vipLevel, 3) << "a short body changes nothing";

    // 0x7307: the state only without the flag, the wait ends either way.
    dispatch(0x7307, Body().u8(2));
    EXPECT_EQ(g_userData->getAvatarState(), 2);
    EXPECT_EQ(world()->getUser()->getAvatarState(), 2);
    dispatch(0x7307, Body().u8(5), 1);
    EXPECT_EQ(g_userData->getAvatarState(), 2);

    // Only a 1 sets the flag; the 2 clears it and is not stored as a number.
    dispatch(0x7337, Body().u8(1));
    EXPECT_EQ(g_userData->notices().stripFlagA, 1);
    dispatch(0x7337, Body().u8(2));
    EXPECT_EQ(g_userData->notices().stripFlagA, 0);
    // Sent with the flag first, so the byte is still 0. The same body without it then sets the
    // byte and takes 3 as the total.
    dispatch(0x4381, Body().u8(1).u8(3), 1);
    EXPECT_EQ(g_userData->notices().groupFlags[0x43], 0);
    dispatch(0x4381, Body().u8(1).u8(3));
    EXPECT_EQ(g_userData->notices().undercityCountTotal, 3);
    EXPECT_EQ(g_userData->notices().groupFlags[0x43], 1);
}

TEST_F(WorldInventoryMessagesTest, TheUnderCitysAnswerStartsItsCountdownOrSaysWhyNot) {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    ASSERT_NE(top, nullptr);
    // Entered: the seconds count down, and the wait on the entry ends.
    quorvel::notice::startWaiting();
    ASSERT_TRUE(dispatch(0x7904, Body().u32(90)));
    EXPECT_FALSE(top->isWaiting());
    EXPECT_EQ(g_userData->getUndercityTick(), 90);
    EXPECT_EQ(g_userData->getUndercityTickCount()->countUp, 0);
    // Two whole seconds pass in 2.5, so 90 becomes 88; the half second left over takes nothing
    // off.
    runSeconds(2.5);
    EXPECT_EQ(g_userData->getUndercityTick(), 88) << "one second off each second";

    // A countdown about to end passes 0 and stops.
    dispatch(0x7904, Body().u32(1));
    // From 1 the count goes to 0 and then to -1, the value for no countdown. Time for a third step
    // is left, which must not take it on to -2.
    runSeconds(3.5);
    EXPECT_EQ(g_userData->getUndercityTick(), -1);

    // Refused: the reason, when there is one; the countdown is not touched.
    struct Refusal {
        const char* text;
        const char* shown;
    };
    dispatch(0x7904, Body().u32(50));
    // The empty reason runs first, since a notice once shown stays and would hide whether the
    // empty one raised its own. The 50 set before the loop is what neither refusal may change.
    for (const Refusal& r : {Refusal{"", ""}, Refusal{"The under-city is closed.", "The under-city is closed."}}) {
        quorvel::notice::startWaiting();
        ASSERT_TRUE(dispatch(0x7904, Body().str(r.text), 1));
        EXPECT_FALSE(top->isWaiting()) << r.text;
        EXPECT_EQ(noticeText(), r.shown);
        EXPECT_EQ(g_userData->getUndercityTick(), 50) << r.text;
    }

    // A short answer starts nothing.
    dispatch(0x7904, Body().u16(7));
    EXPECT_EQ(g_userData->getUndercityTick(), 50);
}

TEST_F(WorldInventoryMessagesTest, TheTaskListWaitsForTheBagAndOpensOneMission) {
    // The list is the store's; its pop-up choice is the missions feature's.
    quorvel::registerFeatures();
    quorvel::missions::MissionsState& pick = quorvel::missions::state();
    Body list;
    list.u16(3).append(mission(1, 0, 4, 0)).append(mission(2, 1, 0, 0)).append(mission(3, 0, 1, 0));
    // The same list is sent twice, before the bag and after it, so the order of the two messages
    // is the only thing that differs.
    dispatch(0x271b, list);
    EXPECT_EQ(g_userData->getTaskListNotify(false), nullptr) << "before the bag: nothing";

    dispatch(0x2501, bag({}));
    quorvel::TaskListNotifify* tasks = g_userData->getTaskListNotify(true);
    pick.pickPending = true;
    // Mission 2 would win by the general rule, so opening 3 proves that a remembered id comes
    // first. Both the id and the pending mark are used up by it, and later lists open nothing
    // until the mark is set again.
    pick.rememberedMissionId = 3;
    dispatch(0x271b, list);
    ASSERT_EQ(tasks->getMissions().size(), 3u);
    EXPECT_EQ(wm::missionPopUps(), (std::deque<uint32_t>{3}));
    EXPECT_FALSE(pick.pickPending);
    EXPECT_EQ(pick.rememberedMissionId, 0u);

    // Without a remembered id: b1 1 and b4 0 first, then b1 0 with b2 not 4 or 5.
    pick.pickPending = true;
    dispatch(0x271b, list);
    EXPECT_EQ(wm::missionPopUps().back(), 2u);
    Body open;
    // Mission 1 has 4 as its second byte and is passed over although it comes first, so 3 is
    // opened.
    open.u16(2).append(mission(1, 0, 4, 0)).append(mission(3, 0, 1, 0));
    pick.pickPending = true;
    dispatch(0x271b, open);
    EXPECT_EQ(wm::missionPopUps().back(), 3u);
    Body none;
    // A second byte of 5 rules the mission out as well, and with no other in the list no pop-up
    // may open.
    none.u16(1).append(mission(1, 0, 5, 0));
    pick.pickPending = true;
    wm::missionPopUps().clear();
    dispatch(0x271b, none);
    EXPECT_TRUE(wm::missionPopUps().empty());

    // 0x271c: the first change whose pop-up is due opens it and ends the walk.
    Body changes;
    // Mission 7 is not due and 8 is, so 8 alone opens. Mission 9 stands behind the point where the
    // walk ends but is in the list all the same, so merging has to be finished before the walk
    // begins.
    changes.u16(3).u8(0).append(mission(7, 0, 0, 1)).u8(0).append(mission(8, 1, 0, 0, 1)).u8(0).append(
        mission(9, 0, 0, 0, 0, 100));
    dispatch(0x271c, changes);
    EXPECT_EQ(wm::missionPopUps(), (std::deque<uint32_t>{8}));
    EXPECT_NE(tasks->findMission(9), nullptr) << "every change is merged first";
}

TEST_F(WorldInventoryMessagesTest, TeamsFollowTheServer) {
    const uint32_t own = uint32_t(world()->getUser()->getRoleId());
    dispatch(0xd029, mate(5, "early"));
    EXPECT_EQ(team(), nullptr) << "no team: mates are ignored";

    // The leader's id comes first, then the count and the mates. The first mate has that id, which
    // is what marks it as leader.
    dispatch(0xd028, Body().u32(own).u16(3).append(mate(own, "me")).append(mate(5, "b")).append(mate(6, "c")));
    ASSERT_NE(team(), nullptr);
    EXPECT_EQ(team()->getMateCount(), 3);
    EXPECT_TRUE(team()->getMates()[0]->leader);

    // A replacement keeps none of the old mates.
    dispatch(0xd028, Body().u32(9).u16(1).append(mate(9, "d")));
    ASSERT_EQ(team()->getMateCount(), 1);
    EXPECT_EQ(team()->getMates()[0]->name, "d");
    dispatch(0xd029, mate(own, "me"));
    dispatch(0xd02c, Body().u32(own));
    EXPECT_EQ(team()->getLeaderId(), own);

    // Change kind 12 reads no value: the next byte is the next kind.
    dispatch(0xd02e, Body().u32(9).u8(2).u8(12).u8(1).u32(500));
    EXPECT_EQ(team()->getMates()[0]->hp, 500u);
    // 0x2430 has the same layout as 0xd02e; here a single change of kind 2 sets the maximum.
    dispatch(0x2430, Body().u32(9).u8(1).u8(2).u32(1000));
    EXPECT_EQ(team()->getMates()[0]->max_hp, 1000u);

    // Mate 9 leaving takes one off and the team stays. The same message with the player's own id
    // ends the whole team.
    dispatch(0xd02a, Body().u32(9));
    EXPECT_EQ(team()->getMateCount(), 1);
    dispatch(0xd02a, Body().u32(own));
    EXPECT_EQ(team(), nullptr) << "the own id disbands";

    Body robot;
    robot.id(worldtest::unitId(4, 1)).u32(10).u32(20).str("bot").u8(1).u8(5).str("field");
    dispatch(0x2434, robot);
    // The identical record is sent again on purpose, since a repeat must not add a second mate.
    dispatch(0x2434, robot);
    ASSERT_NE(bots(), nullptr);
    EXPECT_EQ(bots()->getMateCount(), 1) << "a second record of one id is ignored";
    // Robot mates are found by their unit id and not by a role id. The health goes from 10 to 15
    // and the second number stays 20.
    dispatch(0x2435, Body().id(worldtest::unitId(4, 1)).u32(15).u32(20));
    EXPECT_EQ(bots()->getMates()[0]->hp, 15u);
    dispatch(0x2436, Body().id(worldtest::unitId(4, 1)));
    EXPECT_EQ(bots(), nullptr) << "the last robot mate takes its team along";
}

}  // namespace
