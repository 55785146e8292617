// The hall of heroes drawn headless and read back: the robots' portraits in
// their slots (and none in a hidden slot), the ranking's medals, the
// defence verdicts in green and red, the info window with both
// profession pictures, and the sample pack's picture of every profession.
// HEROES_SHOT=<folder> writes the screens.
#include "tests/game/features/pvp/heroes/HeroesTestSupport.h"

#include <cstdlib>

#include "engine/base/SGArray.h"
#include "tests/game/features/items/ItemsPixels.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/ui/UEPScrollPan.h"
#include "tests/support/places/TestPlaces.h"

namespace {

using heroestest::kMedal;
using heroestest::kPortrait;
using heroestest::kRobotPicture;

class HeroesDrawTest : public heroestest::HeroesTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void settle(const char* name) {
        for (int i = 0; i < 5; ++i) frame();
        px = itemstest::shotPixels("HEROES_SHOT", name, "HEROES_PNG", targetWidth(), targetHeight());
    }
    int count(sg2d::SGNode* node, uint32_t rgb, int tolerance = 24) {
        return itemstest::countColourIn(px, targetWidth(), node, rgb, tolerance);
    }
    ui::UEPFileNode* row(ui::UESurfaceNode* s, int tag) {
        sg2d::SGArray* kids = s->findScrollPan("nrk")->getScrollView()->getContentChildren();
        for (unsigned i = 0; kids != nullptr && i < kids->count(); ++i) {
            auto* r = dynamic_cast<ui::UEPFileNode*>(static_cast<sg2d::SGObject*>(kids->objectAtIndex(i)));
            if (r != nullptr && r->isVisible() && r->getTag() == tag) return r;
        }
        return nullptr;
    }
    std::vector<sg2dtest::RGBA> px;
};

TEST_F(HeroesDrawTest, RobotsShowTheirPortraitsAndAnEmptySlotNone) {
    heroestest::ChallengeBody b;
    b.list = heroestest::robots(6);
    quorvel::PKRobotChallenge* p = challengeWith(b);
    ASSERT_NE(p, nullptr);
    settle("heroes-challenge");
    // The frame picture (grey, 56 x 56) covers the portrait's edge; its middle shows.
    EXPECT_GT(count(p->panel(0)->findComponent("zyxs"), kRobotPicture), 500);
    EXPECT_GT(count(p->panel(1)->findComponent("zyxs"), kRobotPicture), 500);
    EXPECT_EQ(count(p->panel(1)->findComponent("wj1"), kRobotPicture), 0) << "slot 1 of group 1 is empty";
}

TEST_F(HeroesDrawTest, TheRankingsMedalsAndTheDefenceVerdicts) {
    quorvel::PKRobotManage* f = openFrame(2);
    ASSERT_NE(f, nullptr);
    deliver(0xd033, heroestest::rankingBody(heroestest::robots(4)));
    settle("heroes-ranking");
    ui::UESurfaceNode* s = f->getRankingPage()->getSurface();
    EXPECT_GT(count(row(s, 0)->findComponent("1"), kMedal), 300);
    EXPECT_GT(count(row(s, 2)->findComponent("1"), kMedal), 300);
    EXPECT_EQ(count(row(s, 3)->findComponent("1"), kMedal), 0);
    f->onComponentClicked("fangshou", f->getSurface()->findComponent("fangshou"));
    std::vector<heroestest::Robot> records = heroestest::robots(2);
    records[0].moved = 5;
    records[1].moved = -3;
    deliver(0x4343, heroestest::defenceBody(records));
    settle("heroes-defence");
    s = f->getDefendPage()->getSurface();
    EXPECT_GT(count(row(s, 0)->findComponent("6"), 0x00ff00, 60), 10);
    EXPECT_EQ(count(row(s, 0)->findComponent("6"), 0xff0000, 60), 0);
    EXPECT_GT(count(row(s, 1)->findComponent("6"), 0xff0000, 60), 10);
}

TEST_F(HeroesDrawTest, TheInfoWindowShowsBothProfessionPictures) {
    quorvel::PKRobotManage* f = openFrame(2);
    ASSERT_NE(f, nullptr);
    deliver(0xd033, heroestest::rankingBody(heroestest::robots(2)));
    ui::UESurfaceNode* s = f->getRankingPage()->getSurface();
    pressIn(f->getRankingPage(), row(s, 1), "qd");
    frame();
    quorvel::PKRobotInfoUI* info = infoWindow();
    ASSERT_NE(info, nullptr);
    settle("heroes-info");
    EXPECT_GT(count(info->getSurface()->findComponent("zy1"), kPortrait), 1000) << "the robot's, read back";
    EXPECT_GT(count(info->getSurface()->findComponent("zy"), kPortrait), 1000) << "the player's";
}

// The sample pack holds a profession picture for every robot the sample
// world sends (tools/standin/world_heroes.py), not the plain square every
// profession number starts with (that of 0, which no one has).
TEST(HeroesSamplePack, HasAPortraitForEveryRobotsProfession) {
    qv::FileSystemReader* files = qv::FileSystemReader::getInstance();
    ASSERT_EQ(files->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
    auto bytesOf = [files](int profession) {
        const std::string path = "/ui_edit/res/big_picture/bui/pro/" + std::to_string(profession) + ".png";
        int size = 0;
        unsigned char* data = files->readFile(path, &size);
        std::string bytes = data != nullptr ? std::string(reinterpret_cast<char*>(data), size_t(size)) : "";
        std::free(data);
        return bytes;
    };
    const std::string plain = bytesOf(0);
    ASSERT_FALSE(plain.empty());
    for (int profession : {1, 2, 11, 12, 21, 22, 31, 32}) {
        const std::string picture = bytesOf(profession);
        EXPECT_FALSE(picture.empty()) << profession;
        EXPECT_NE(picture, plain) << profession << " is the plain square";
    }
}

}  // namespace
