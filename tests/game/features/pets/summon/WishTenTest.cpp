// The multi-wish window: the rewards fill their numbered slots one after
// the other in one chain (names under "tx2", "tx4", ...), each with the
// "slc" sound; taps before the end do nothing; an empty slot nothing; a
// filled one opens the wishing well's item detail with the wait; a missing
// slot is skipped; the buttons remove it; a layout without "bt" opens alike.
#include "tests/game/features/pets/summon/SummonTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/SoundController.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"

namespace {

using quorvel::WishRewardInfo;
using quorvel::WishTen;

WishRewardInfo reward(uint32_t detail, int16_t icon, uint8_t quality, const std::string& name) {
    WishRewardInfo r;
    r.detailId = detail;
    r.iconId = icon;
    r.quality = quality;
    r.count = 1;
    r.name = name;
    return r;
}

class WishTenTest : public summontest::SummonTest {
protected:
    void SetUp() override {
        summontest::SummonTest::SetUp();
        quorvel::SoundController::getInstance(1);
    }
    void TearDown() override {
        if (kept != nullptr) kept->release();
        kept = nullptr;
        summontest::SummonTest::TearDown();
    }
    WishTen* open(const std::vector<WishRewardInfo>& rewards) {
        if (!enter()) return nullptr;
        connect("{\"replies\": {}}");
        well = new itemstest::Fake();
        well->autorelease();
        hudStack()->addMenu(well, 0);
        WishTen* w = WishTen::create(rewards);
        if (w == nullptr) return nullptr;
        well->addChild(w, 2);
        // Held past its removal, to see it gone.
        kept = w;
        kept->retain();
        return w;
    }
    // The text under a name label, or "<none>".
    static std::string nameUnder(WishTen* w, const std::string& label) {
        qv_uiedit::UEComponent* l = w->getSurface()->findComponent(label);
        sg2d::SGArray* kids = l != nullptr ? l->getChildren() : nullptr;
        for (uint32_t i = 0; kids != nullptr && i < kids->count(); ++i) {
            if (auto* t = dynamic_cast<quorvel::TextShow*>(static_cast<sg2d::SGObject*>(kids->objectAtIndex(i)))) {
                return t->getPlainText();
            }
        }
        return "<none>";
    }
    static int iconsIn(WishTen* w, const std::string& slot) {
        qv_uiedit::UEComponent* s = w->getSurface()->findComponent(slot);
        sg2d::SGArray* kids = s != nullptr ? s->getChildren() : nullptr;
        int n = 0;
        for (uint32_t i = 0; kids != nullptr && i < kids->count(); ++i) {
            n += dynamic_cast<quorvel::ItemShow*>(static_cast<sg2d::SGObject*>(kids->objectAtIndex(i))) != nullptr;
        }
        return n;
    }
    int slcSounds() {
        int n = 0;
        for (const std::string& c : sound.output.calls) n += c.find("slc.mp3") != std::string::npos;
        return n;
    }
    // One icon's fade-in: the frame that starts it, then its 0.2 seconds.
    void fade() {
        frame(0);
        frame(0.21);
    }
    void tap(WishTen* w, const std::string& name) {
        w->onComponentClicked(name, w->getSurface()->findComponent(name));
    }
    coretest::RecordedSound sound;
    itemstest::Fake* well = nullptr;
    WishTen* kept = nullptr;
};

TEST_F(WishTenTest, TwoRewardsFillTheirSlotsInOrderOneChainAndThenOpenTheirDetail) {
    WishTen* w = open({reward(501, 1, 4, "Moon pearl"), reward(502, 2, 2, "Sun shard")});
    ASSERT_NE(w, nullptr);
    // The layout has no "bt": it opens alike, its hidden "btxy" shown.
    EXPECT_EQ(w->getSurface()->findComponent("bt"), nullptr);
    EXPECT_TRUE(shown(w->getSurface(), "btxy"));
    EXPECT_EQ(iconsIn(w, "1"), 1);
    EXPECT_EQ(iconsIn(w, "2"), 0) << "one after the other";
    EXPECT_EQ(nameUnder(w, "tx2"), "Moon pearl");
    EXPECT_EQ(slcSounds(), 1);
    // Taps before the end do nothing.
    tap(w, "icon");
    tap(w, "close");
    EXPECT_EQ(hudStack()->getCurrentMenu(), well);
    EXPECT_EQ(w->getParent(), well);
    fade();
    EXPECT_EQ(iconsIn(w, "2"), 1);
    EXPECT_EQ(nameUnder(w, "tx4"), "Sun shard");
    EXPECT_EQ(slcSounds(), 2);
    fade();
    ASSERT_TRUE(w->isRevealed());
    frame(0.5);
    EXPECT_EQ(iconsIn(w, "1"), 1) << "one chain: no slot filled twice";
    EXPECT_EQ(iconsIn(w, "2"), 1);
    EXPECT_EQ(slcSounds(), 2);

    // An empty slot does nothing; a filled one opens its detail with the wait.
    tap(w, "3");
    EXPECT_EQ(hudStack()->getCurrentMenu(), well);
    qv_uiedit::UEComponent* second = w->getSurface()->findComponent("2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getName(), "icon");
    EXPECT_EQ(second->getTag(), WishTen::kFilledTag);
    w->onComponentClicked("icon", second);
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());

    tap(w, "b1");
    frame();
    frame();
    EXPECT_EQ(w->getParent(), nullptr) << "the button removes it from the well";
}

TEST_F(WishTenTest, AMissingSlotIsSkippedAndAQualityPastFiveIsWhite) {
    // The layout holds four slots: the fifth reward has none.
    WishTen* w = open({reward(1, 1, 9, "Odd"), reward(2, 1, 1, "A"), reward(3, 1, 1, "B"), reward(4, 1, 1, "C"),
                       reward(5, 1, 1, "Lost")});
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 6; ++i) fade();
    EXPECT_TRUE(w->isRevealed()) << "the reveal goes on past the missing slot";
    EXPECT_EQ(iconsIn(w, "4"), 1);
    EXPECT_EQ(nameUnder(w, "tx2"), "Odd");
    tap(w, "close");
    frame();
    frame();
    EXPECT_EQ(w->getParent(), nullptr) << "its close removes it too";
    EXPECT_EQ(quorvel::petCardColour(9), 0xFFFFFFu);
}

}  // namespace
