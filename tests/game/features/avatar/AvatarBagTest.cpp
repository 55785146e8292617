// The avatar attribute page: what it asks in and out of the form, the
// sheet's labels and bars, the equipment view and its slots, the figure
// built from the look, and the two form buttons.
#include "game/features/avatar/AvatarBag.h"

#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "game/features/avatar/AvatarEquipShow.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/net/Pack.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/UEPToggleButton.h"
#include "game/world/GameWorld.h"
#include "game/world/Player.h"
#include "game/world/User.h"
#include "tests/game/features/avatar/AvatarTestSupport.h"

namespace {

using namespace quorvel;
using avatartest::AvatarTest;
namespace m = msg::avatar;

// Opens the avatar page in or out of the form, feeds it server replies and reads its labels, bars,
// equipment view and figure. The state is stored in the user data before the frame opens, because
// it decides which queries go out and which form button shows. The attribute sheet fills the
// labels and ends the wait, while the look or the worn items build the equipment view. Replies are
// followed by a few frames where the page needs them to rebuild. The page is reached through its
// single instance, so the helpers work only while it is open.
class AvatarBagTest : public AvatarTest {
protected:
    // The state has to be stored before the frame opens, since the page reads it on opening. The
    // result is null if the page did not come up.
    AvatarBag* openPage(uint8_t state) {
        g_userData->setAvatarState(state);
        frame = openFrame();
        return AvatarBag::getInstance();
    }
    ui::UESurfaceNode* s() { return AvatarBag::getInstance()->getSurface(); }
    float barWidth(const char* name) { return s()->findComponent(name)->getContentSize().width; }
    // Sends the equipment view the command a tapped icon would raise, with the slot as its value.
    // The action and event live on the stack, so they are valid only during the call; the frame
    // after it lets a new window open. The equipment view must already exist.
    void tapSlot(int slot) {
        ui::Action action(AvatarEquipShow::kEquipCommand);
        action.setValue(slot);
        ui::ActionEvent event(nullptr, &action);
        AvatarBag::getInstance()->getEquipView()->actionPerformed(nullptr, &event);
        frames(1);
    }
    AvatarMenuUI* frame = nullptr;
};

TEST_F(AvatarBagTest, OutOfTheFormItAsksTheLookAndTheSheetFillsLabelsAndBars) {
    AvatarBag* bag = openPage(1);
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(shown(s(), "but1"));
    EXPECT_FALSE(shown(s(), "but2"));
    EXPECT_FALSE(shown(s(), "timesmwz"));
    EXPECT_TRUE(waiting());
    // Values not listed equal their own index, which makes the labels traceable: label "1" shows
    // value 0. Label "5" joins values 4 and 5 into a range, and label "7" shows value 8, so label
    // "20" shows value 21. Percentages are sent in hundredths: -50 reads -0.50% and 1234 reads
    // 12.34%.
    receive(m::kAttributesReply, avatartest::sheet({{4, 120}, {5, 180}, {8, -50}, {9, 0}, {10, 1234}}, 12, 50, 200, 7, 0));
    frames(1);
    EXPECT_FALSE(waiting()) << "the sheet ends the wait";
    EXPECT_EQ(textOf(s(), "1"), "0");
    EXPECT_EQ(textOf(s(), "5"), "120-180");
    EXPECT_EQ(textOf(s(), "7"), "-0.50%");
    EXPECT_EQ(textOf(s(), "8"), "0.00%");
    EXPECT_EQ(textOf(s(), "9"), "12.34%");
    EXPECT_EQ(textOf(s(), "20"), "21");
    EXPECT_EQ(textOf(s(), "hpnum"), "50/200");
    EXPECT_EQ(textOf(s(), "shili"), "3260");
    // 50 of 200 is a quarter of the bar.
    EXPECT_FLOAT_EQ(barWidth("hpshow"), avatartest::kBarWidth / 4);
    EXPECT_FLOAT_EQ(barWidth("spshow"), avatartest::kBarWidth) << "a maximum of 0 with mana left: full";
    ASSERT_NE(s()->findComponent("zymz")->getChildByTag(AvatarBag::kJobPictureTag), nullptr) << "profession 12's picture";

    click(bag, s(), "bqbut2");
    EXPECT_EQ(textOf(s(), "1"), "22") << "the second list starts at value 22";
    EXPECT_FALSE(s()->findToggleButton("bqbut1")->isChecked());
    // The reply carries flag 1, so the sheet and the chosen list both stay as they were.
    receiveError(m::kAttributesReply, 1, "no");
    EXPECT_EQ(textOf(s(), "1"), "22") << "a refusal changes nothing";
}

TEST_F(AvatarBagTest, InTheFormItAsksTheWornItemsAndFollowsTheOwnPlayer) {
    AvatarBag* bag = openPage(Player::kInAvatarForm);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(sentTypes(2), (std::vector<uint16_t>{m::kEquipQuery, m::kAttributes}));
    EXPECT_FALSE(shown(s(), "but1"));
    EXPECT_TRUE(shown(s(), "but2"));
    // The sheet says 200 of 200, so the 100/400 read below can only come from the own player.
    receive(m::kAttributesReply, avatartest::sheet({}, 12, 200, 200));
    User* me = world()->getUser();
    me->setMaxHp(400);
    me->setHp(100);
    // A frame is a twentieth of a second, so 12 frames last 0.6 s, just past the 0.5 s refresh.
    frames(12);
    EXPECT_EQ(textOf(s(), "hpnum"), "100/400") << "the bars follow the own player every 0.5 s";
    EXPECT_FLOAT_EQ(barWidth("hpshow"), avatartest::kBarWidth / 4);

    // The flag is 4 here and the items are still taken, whereas a look with a flag other than 0 is
    // refused.
    receive(m::kEquipReply, avatartest::items({1, 12}), 4);
    frames(1);
    ASSERT_NE(bag->getEquipView(), nullptr) << "the worn items whatever the flag";
    EXPECT_NE(bag->getEquipView()->getIcon(6)->getItemData(), nullptr) << "icon 6 shows slot 1";
    EXPECT_NE(bag->getEquipView()->getIcon(8)->getItemData(), nullptr) << "icon 8 shows slot 12";
    // Slot 1 is filled but icon 1 is empty: an icon's number is not its slot's number, and the
    // view maps one to the other.
    EXPECT_EQ(bag->getEquipView()->getIcon(1)->getItemData(), nullptr);
    EXPECT_EQ(bag->getFigure(), nullptr) << "the own player is the figure";

    forget();
    click(bag, s(), "but2");
    EXPECT_EQ(sentTypes(1), (std::vector<uint16_t>{m::kTransform}));
    EXPECT_FALSE(waiting()) << "back out of the form does not wait";
    frames(2);
    EXPECT_EQ(AvatarMenuUI::getInstance(), nullptr) << "the frame closes";
}

TEST_F(AvatarBagTest, TheIntoFormButtonWaits) {
    AvatarBag* bag = openPage(1);
    ASSERT_NE(bag, nullptr);
    // The sheet ends the wait that began on opening, so the wait seen after the tap is the
    // button's own.
    receive(m::kAttributesReply, avatartest::sheet({}, 12, 1, 1));
    ASSERT_FALSE(waiting());
    click(bag, s(), "but1");
    EXPECT_TRUE(waiting());
}

TEST_F(AvatarBagTest, TheLookBuildsAFigureAndALaterAnswerReplacesIt) {
    AvatarBag* bag = openPage(1);
    ASSERT_NE(bag, nullptr);
    // Each part is its index, a weapon kind and a look. Index 200 lies past the 18 looks and is
    // dropped, while 17 is the last one that counts.
    receive(m::kLookReply, avatartest::look({3}, 13, {{1, 7, 1001}, {200, 9, 77}, {17, 0, 55}}), 1);
    EXPECT_EQ(bag->getEquipView(), nullptr) << "a refused look shows nothing";
    receive(m::kLookReply, avatartest::look({3}, 13, {{1, 7, 1001}, {200, 9, 77}, {17, 0, 55}}));
    frames(1);
    Player* figure = bag->getFigure();
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(figure->isVisible());
    EXPECT_EQ(figure->getProfession(), 13);
    EXPECT_EQ(figure->getWeaponKind(), 7) << "part 1 carries the weapon kind";
    EXPECT_EQ(figure->getAppearance()[1], 1001);
    EXPECT_EQ(figure->getAppearance()[17], 55);
    ASSERT_NE(bag->getEquipView()->getPreview(), nullptr);

    receive(m::kLookReply, avatartest::look({1}, 24, {}));
    frames(1);
    EXPECT_EQ(bag->getFigure()->getProfession(), 24);
    EXPECT_EQ(bag->getItems()->getItemCount(), 1u);
    EXPECT_EQ(bag->getItems()->getItem(3), nullptr) << "the items of the first look are gone";
    // Counts the players attached to the page. A figure left behind by the first look would make
    // it 2, even though getFigure() already returns the new one.
    int figures = 0;
    sg2d::SGArray* children = bag->getChildren();
    for (uint32_t i = 0; i < children->count(); ++i) {
        if (dynamic_cast<Player*>(children->objectAtIndex(i)) != nullptr) ++figures;
    }
    EXPECT_EQ(figures, 1);
    qv_uiedit::UEComponent* stage = s()->findComponent("roleshow");
    EXPECT_EQ(stage->getChildrenCount(), 1u) << "one preview";
}

TEST_F(AvatarBagTest, ATappedSlotOpensItsItemAndAnEmptySlotNothing) {
    AvatarBag* bag = openPage(1);
    ASSERT_NE(bag, nullptr);
    receive(m::kLookReply, avatartest::look({1}, 13, {}));
    frames(1);
    MenuManage* pages = frame->getPages();
    // The empty slot goes first, while the page is still the current menu; after the filled slot
    // the item window lies on top.
    tapSlot(12);
    EXPECT_EQ(pages->getCurrentMenu(), bag);
    forget();
    tapSlot(1);
    EXPECT_NE(dynamic_cast<ItemDetail*>(pages->getCurrentMenu()), nullptr);
}

TEST(AvatarBagLook, PartsPastTheEighteenLooksAreSkipped) {
    int32_t looks[18] = {};
    int16_t kind = 0;
    // The array holds indices 0 to 17, so 18 is the first that would write past its end. The kind
    // stays 4 from part 1; the skipped parts' kinds 3 and 2 must not replace it.
    AvatarBag::applyLookParts(looks, {{0, 0, 5}, {1, 4, 9}, {18, 3, 7}, {255, 2, 8}}, &kind);
    EXPECT_EQ(looks[0], 5);
    EXPECT_EQ(looks[1], 9);
    EXPECT_EQ(kind, 4);
}

}  // namespace
