// The nearby-players page on the sample layout: the rows a reply builds,
// the options the action menu is given, the badge pictures, a damaged
// reply, and the page drawn headless and read back (the other nation's
// name in red). With NEARBY_SHOT set to a folder the screen is also
// written there, to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/UserData.h"
#include "game/features/social/CNEAR.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "engine/sprites/SGSprite.h"
#include "tests/game/features/social/SocialTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::CNEAR;

// What a test says about one player. players() turns it into the reply's bytes, and the checks
// compare the built rows with the same values.
struct Entry {
    uint32_t roleId;
    uint8_t nation;
    uint16_t level;
    std::string name;
    uint16_t badges;
    uint8_t limited;
};

// Builds the body of reply 220b: a u16 count, then the players one after another. The order and
// widths must follow the page's reader, because nothing in the body marks where a field begins.
nettest::Body players(const std::vector<Entry>& entries) {
    nettest::Body b;
    b.u16(uint16_t(entries.size()));
    for (const Entry& e : entries) {
        // The long id is a fixed base plus the role id, so players with different role ids differ
        // here too: role id 31 gives an id ending in 011f.
        b.id(0x1100000000000100ull + e.roleId).u32(e.roleId).u8(0).u8(11).u8(e.nation).u16(e.level).str(e.name);
        b.u16(e.badges).u8(e.limited);
    }
    return b;
}

// Each row covers another case: Bryn has bits 0 and 2 set and is of nation 1, Corin has bits 1 and
// 3 and is of nation 2, and Dara has no badges and is limited. Several tests rely on this order.
const std::vector<Entry> kThree = {{31, 1, 12, "Bryn", 0b0101, 0}, {32, 2, 30, "Corin", 0b1010, 0},
                                   {33, 1, 7, "Dara", 0, 1}};

// Fixture that opens the page on an 800 by 480 screen and finds its rows. The four badge pictures
// are copied into the test's layout folder first, since showBadges draws from them.
class NearbyTest : public socialtest::SocialTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override {
        SocialTest::SetUp();
        for (int k = 0; k < 4; ++k) copyPicture("ui_edit/res/big_picture/fj" + std::to_string(k) + ".png");
    }
    void copyPicture(const std::string& name) {
        int size = 0;
        unsigned char* bytes = qv::FileSystemReader::getInstance()->readFile("/" + name, &size);
        ASSERT_NE(bytes, nullptr) << name;
        // The length is given because picture data can hold zero bytes, at which a plain C string
        // would end. The copy is made before the buffer is freed.
        const std::string data(reinterpret_cast<const char*>(bytes), size_t(size));
        std::free(bytes);
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res(name), data));
    }
    // The nation is set before the page opens, so the rows are built against it. forget() also
    // comes before the opening, so the request the page sends as it opens is still there to be
    // checked.
    CNEAR* openPage(uint8_t ownNation = 1) {
        if (game == nullptr && !openHud()) return nullptr;
        quorvel::Player::getLocalPlayer()->setNation(ownNation);
        forget();
        quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kNearby);
        frame();
        return dynamic_cast<CNEAR*>(top());
    }
    // The list also holds things that are not player rows, such as the closing separator; the cast
    // leaves them out. A list without children gives an empty result.
    static std::vector<ui::UEPFileNode*> rows(CNEAR* page) {
        std::vector<ui::UEPFileNode*> out;
        sg2d::SGArray* children = page->getListView()->getContentChildren();
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            if (auto* r = dynamic_cast<ui::UEPFileNode*>(children->objectAtIndex(i))) out.push_back(r);
        }
        return out;
    }
    template <class T>
    static T* in(sg2d::SGNode* row, const char* name) {
        // Gives null when no child has the name or when it is of another type. The row itself must
        // be a UEComponent.
        return dynamic_cast<T*>(dynamic_cast<qv_uiedit::UEComponent*>(row)->findChildByName(name, true));
    }
    // Counts matches at every depth below the node, but not the node itself.
    static int countOf(sg2d::SGNode* node, bool (*is)(sg2d::SGNode*)) {
        int n = 0;
        sg2d::SGArray* children = node->getChildren();
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            auto* child = dynamic_cast<sg2d::SGNode*>(children->objectAtIndex(i));
            if (child != nullptr) n += (is(child) ? 1 : 0) + countOf(child, is);
        }
        return n;
    }
    ui::UEPFileNode* templateRow(CNEAR* page) {
        // Searches direct children only, because the name label inside a row is called "1" as
        // well.
        return dynamic_cast<ui::UEPFileNode*>(page->getSurface()->getRoot()->findChildByName("1", false));
    }
};

TEST_F(NearbyTest, AReplyBuildsOneRowPerPlayerDownTheList) {
    CNEAR* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sentLines(1), std::vector<std::string>{"220a:"});
    ASSERT_NE(templateRow(page), nullptr);
    // Taken before the reply arrives, while the template row is still shown. Row i must then lie
    // at i times this height: with 60, the third row is at 120.
    const int h = int(templateRow(page)->getContentSize().height);
    deliver(0x220b, players(kThree));
    EXPECT_FALSE(templateRow(page)->isVisible());
    const std::vector<ui::UEPFileNode*> r = rows(page);
    ASSERT_EQ(r.size(), 3u);
    auto isImage = [](sg2d::SGNode* n) { return dynamic_cast<ui::UEPImageBox*>(n) != nullptr; };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(int(r[size_t(i)]->getPositionY()), i * h) << i;
        // Tags start at 1, so a row's tag is its index in the player list plus one.
        EXPECT_EQ(in<qv_uiedit::UEComponent>(r[size_t(i)], "xuanzhong")->getTag(), i + 1);
        EXPECT_EQ(in<ui::UEPLabel>(r[size_t(i)], "1")->getText(), kThree[size_t(i)].name);
        EXPECT_EQ(in<ui::UEPLabel>(r[size_t(i)], "3")->getText(), std::to_string(kThree[size_t(i)].level));
    }
    EXPECT_EQ(countOf(r[2], isImage), countOf(r[0], isImage) + 1) << "a separator closes the list";

    // Bits above 3 show nothing; 0b0101 shows two pictures side by side.
    auto isSprite = [](sg2d::SGNode* n) { return dynamic_cast<sg2d::SGSprite*>(n) != nullptr; };
    ui::UEPCanvas* badges = in<ui::UEPCanvas>(r[0], "a");
    EXPECT_EQ(countOf(badges, isSprite), 2);
    // 0xFFF0 sets every bit but the lowest four, which are the only ones with a picture.
    page->showBadges(in<ui::UEPCanvas>(r[2], "a"), 0xFFF0);
    EXPECT_EQ(countOf(in<ui::UEPCanvas>(r[2], "a"), isSprite), 0);

    // A second reply adds its players after the first ones.
    deliver(0x220b, players({{34, 1, 3, "Eli", 0, 0}}));
    ASSERT_EQ(page->getPlayers().size(), 4u);
    EXPECT_EQ(page->getPlayers()[3].name, "Eli");
}

TEST_F(NearbyTest, ADamagedOrEmptyReplyBuildsNoRows) {
    CNEAR* page = openPage();
    ASSERT_NE(page, nullptr);
    nettest::Body tooMany;
    // The count promises 400 players but the body ends inside the first one, so decoding fails and
    // not even a partial player is kept.
    tooMany.u16(400).id(1).u32(2);
    deliver(0x220b, tooMany);
    EXPECT_TRUE(page->getPlayers().empty());
    EXPECT_TRUE(rows(page).empty());
    EXPECT_TRUE(templateRow(page)->isVisible()) << "a failed reply leaves the page as it was";
    // A count of zero is a valid reply, unlike the one before: it builds no rows either, but it
    // does hide the template row.
    deliver(0x220b, nettest::Body().u16(0));
    EXPECT_TRUE(rows(page).empty());
    EXPECT_FALSE(templateRow(page)->isVisible());
}

TEST_F(NearbyTest, TheActionMenuGetsTheOptionsOfThePlayersNationAndMap) {
    const struct {
        const char* what;
        bool same;
        uint8_t mapType;
        bool limited;
        std::vector<int> options;
    } cases[] = {
        {"same nation", true, 0, false, {0, 1, 25, 5, 3, 2, 4}},
        {"other nation", false, 0, false, {0, 1, 25, 23, 4}},
        {"duel map", false, 3, false, {0, 1, 25, 23, 4, 27}},
        {"limited", true, 3, true, {1, 25}},
    };
    for (const auto& c : cases) {
        // Limited wins over the rest: with map type 3 the list is still cut down to 1 and 25.
        EXPECT_EQ(CNEAR::playerOptions(c.same, false, c.mapType, c.limited), c.options) << c.what;
    }
    // With the second flag set, 14 comes in between 3 and 2; the rest equals the same-nation list.
    EXPECT_EQ(CNEAR::playerOptions(true, true, 0, false), (std::vector<int>{0, 1, 25, 5, 3, 14, 2, 4}));

    CNEAR* page = openPage();
    ASSERT_NE(page, nullptr);
    deliver(0x220b, players(kThree));
    // Set after the rows were built and before the clicks. Option 27 in Corin's menu shows that
    // the scene is read at the click and not at the reply.
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 3;
    for (ui::UEPFileNode* row : rows(page)) {
        auto* select = in<qv_uiedit::UEComponent>(row, "xuanzhong");
        page->onComponentClicked("xuanzhong", select);
    }
    ASSERT_EQ(socialtest::opened().size(), 3u);
    // The leading 6 is the source, and the option ids follow. Corin is of nation 2 while the page
    // was opened with nation 1, so he gets 23 in place of 5, 3 and 2.
    EXPECT_EQ(socialtest::opened()[1].numbers, (std::vector<int64_t>{6, 0, 1, 25, 23, 4, 27}));
    EXPECT_EQ(socialtest::opened()[1].text(0), "Corin");
    EXPECT_EQ(socialtest::opened()[1].text(1), "32");
    EXPECT_EQ(socialtest::opened()[2].numbers, (std::vector<int64_t>{6, 1, 25})) << "Dara's menu is limited";
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;

    // A stale tag opens nothing.
    auto* stale = in<qv_uiedit::UEComponent>(rows(page)[0], "xuanzhong");
    // Tag 9 would be index 8 in a list of three players, so the click must be ignored.
    stale->setTag(9);
    page->onComponentClicked("xuanzhong", stale);
    EXPECT_EQ(socialtest::opened().size(), 3u);
}

bool red(const sg2dtest::RGBA& p) { return p.r > 180 && p.g < 80 && p.b < 80; }
using socialtest::white;
// The sample badges fj1 (blue) and fj3 (green).
bool badge1(const sg2dtest::RGBA& p) { return std::abs(p.r - 80) < 20 && std::abs(p.g - 170) < 20 && p.b > 200; }
bool badge3(const sg2dtest::RGBA& p) { return std::abs(p.r - 90) < 20 && p.g > 170 && std::abs(p.b - 90) < 20; }

TEST_F(NearbyTest, TheDrawnPageShowsTheOtherNationInRedAndItsBadgesInOrder) {
    quorvel::UITextLookup::set(nullptr);
    CNEAR* page = openPage();
    ASSERT_NE(page, nullptr);
    deliver(0x220b, players(kThree));
    for (int i = 0; i < 3; ++i) frame();
    const std::vector<ui::UEPFileNode*> r = rows(page);
    ASSERT_EQ(r.size(), 3u);
    auto nameBox = [&](ui::UEPFileNode* row) {
        ui::UEPLabel* l = in<ui::UEPLabel>(row, "1");
        return sg2dtest::boxOf(l, float(l->getWidth()), float(l->getHeight()));
    };
    EXPECT_GT(sg2dtest::countPixels(nameBox(r[1]), &red), 15) << "Corin is of the other nation";
    // Exactly zero, not merely few: one red pixel in a countryman's name would fail.
    EXPECT_EQ(sg2dtest::countPixels(nameBox(r[0]), &red), 0);
    EXPECT_GT(sg2dtest::countPixels(nameBox(r[0]), &white), 15);
    ui::UEPCanvas* a = in<ui::UEPCanvas>(r[1], "a");
    const sg2dtest::Box b = sg2dtest::boxOf(a, float(a->getWidth()), float(a->getHeight()));
    // The first two quarters of the badge canvas. Corin's bits 1 and 3 must fill them side by
    // side, so the second picture follows the first and does not stand in a fourth place kept for
    // bit 3.
    const sg2dtest::Box left{b.x, b.y, b.w / 4, b.h}, right{b.x + b.w / 4, b.y, b.w / 4, b.h};
    EXPECT_GT(sg2dtest::countPixels(left, &badge1), 50) << "fj1 first";
    EXPECT_GT(sg2dtest::countPixels(right, &badge3), 50) << "then fj3";
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("NEARBY_SHOT", "nearby", targetWidth(), targetHeight()));
}

}  // namespace
