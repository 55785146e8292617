// The avatar's profession screens: the selection window the world opens
// with the offered codes, and the change page with owned marks, switching
// and buying; their rows, pictures, showcase and the server's answers.
#include "game/features/avatar/AvatarChange.h"

#include <gtest/gtest.h>

#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "game/net/MessageTypes.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPToggleButton.h"
#include "game/world/Player.h"
#include "tests/game/features/avatar/AvatarTestSupport.h"

namespace {

using namespace quorvel;
using avatartest::AvatarTest;
namespace m = msg::avatar;

// Opens the profession window in its two uses and checks its rows, buttons, showcase and replies.
// offer() dispatches a list of codes through the world, which puts the selection window on the HUD
// stack; changePage() goes through the avatar frame and a list with owned marks and a price. Both
// store the window they find, and the other helpers work on it, so one of them must succeed first.
// Taps and confirmations are handed to the window directly, and the packets and notices that
// follow are compared.
constexpr const char* kJob = "ui_edit/res/big_picture/job/";

class AvatarChangeTest : public AvatarTest {
protected:
    // The body is a count followed by the codes, four bytes each. The cast gives null if another
    // window is on top of the stack, so callers check the result before using the other helpers.
    AvatarChange* offer(const std::vector<uint32_t>& codes) {
        nettest::Body b;
        b.u32(uint32_t(codes.size()));
        for (uint32_t c : codes) b.u32(c);
        forget();
        dispatch(msg::kAvatarProfessions, b);
        frames(1);
        window = dynamic_cast<AvatarChange*>(hudStack()->getCurrentMenu());
        return window;
    }
    // The page asks for its list once its tab is tapped, so the tab comes before the reply. The
    // window is looked up among the frame's own pages and not on the HUD stack.
    AvatarChange* changePage(const std::vector<std::pair<uint32_t, uint8_t>>& list, uint32_t price = 500) {
        AvatarMenuUI* frame = openFrame();
        if (frame == nullptr) return nullptr;
        click(frame, frame->getSurface(), "num4");
        receive(m::kProfChangeList, avatartest::changeList(list, price));
        frames(1);
        window = dynamic_cast<AvatarChange*>(frame->getPages()->getCurrentMenu());
        return window;
    }
    ui::UESurfaceNode* s() { return window->getSurface(); }
    void tapRow(size_t i) {
        ui::UEPToggleButton* row = window->getRow(i);
        window->onComponentClicked(row->getName(), row);
    }
    // Stands in for the pop-up's confirm button: the window gets the named command directly,
    // whether or not the pop-up is still shown.
    void command(const std::string& name) {
        ui::Action action(name);
        ui::ActionEvent event(nullptr, &action);
        window->actionPerformed(nullptr, &event);
    }
    static std::string upPicture(ui::UEPToggleButton* row) {
        return row->getImageUp() != nullptr ? row->getImageUp()->getPath() : "(none)";
    }
    static std::string downPicture(ui::UEPToggleButton* row) {
        int anchor = 0, x = 0, y = 0;
        // The anchor and position are returned through the pointers and ignored; only the
        // picture's path is compared.
        qv::UILayerImage* image = row->getImageDown(&anchor, &x, &y);
        return image != nullptr ? image->getPath() : "(none)";
    }
    // A row without a mark and a row with a hidden one both count as not marked.
    bool markShown(size_t i) {
        sg2d::SGNode* mark = window->getRow(i)->getChildByTag(AvatarChange::kOwnedMarkTag);
        return mark != nullptr && mark->isVisible();
    }
    AvatarChange* window = nullptr;
};

TEST_F(AvatarChangeTest, TheSelectionListsOnlyCodesWithARowAndSelectsTheFirst) {
    // 0x10c is 268 and its low byte is 12, so the rows are 2, 12 and 22, in the order sent. Row
    // indices count only the codes kept: the last of the five codes is row 2.
    ASSERT_NE(offer({6, 2, 40, 0x10c, 22}), nullptr);
    EXPECT_FALSE(shown(s(), "bt"));
    EXPECT_TRUE(shown(s(), "hsbt"));
    EXPECT_TRUE(shown(s(), "hszyxz"));
    EXPECT_TRUE(shown(s(), "hsqd"));
    EXPECT_FALSE(shown(s(), "qd"));
    ASSERT_EQ(window->getRowCount(), 3u) << "6 and 40 have no row";
    EXPECT_EQ(window->getSelectedCode(), 2);
    EXPECT_TRUE(window->getRow(0)->isChecked());
    EXPECT_EQ(window->getRow(1)->getTag(), 12) << "a listed value's low byte";
    EXPECT_EQ(upPicture(window->getRow(1)), std::string(kJob) + "zz_jopb61.png");
    EXPECT_EQ(downPicture(window->getRow(1)), std::string(kJob) + "zz_jopa6.png");
    EXPECT_EQ(upPicture(window->getRow(2)), std::string(kJob) + "zz_jopb41.png");
    EXPECT_EQ(downPicture(window->getRow(2)), std::string(kJob) + "zz_jopa4.png");
    EXPECT_GT(window->getRow(1)->getPositionY(), window->getRow(0)->getPositionY());
    ASSERT_NE(window->getPreview(), nullptr);
    EXPECT_EQ(window->getPreview()->getBodyEffect(), 42);

    tapRow(2);
    EXPECT_EQ(window->getSelectedCode(), 22);
    EXPECT_FALSE(window->getRow(0)->isChecked());
    EXPECT_EQ(window->getPreview()->getWeaponKind(), 5);
    window->onComponentClicked("hsqd", s()->findComponent("hsqd"));
    frames(1);
    EXPECT_EQ(popUpText(), "Choose prof22?");
    forget();
    command(AvatarChange::kSelected);
    // The code goes out as a single byte: 22 is hex 16.
    EXPECT_EQ(sentOf(m::kProfSelect, 1).at(0).body, "16");
}

TEST_F(AvatarChangeTest, TheShowcaseAlternatesAfterOneThenOneAndAHalfSeconds) {
    ASSERT_NE(offer({12}), nullptr);
    // Holds a step only when it differs from the one before, so the list shows the order of
    // changes and not the frame count. Changes fall at 1.0 s and 2.5 s; the next would come at 3.5
    // s, after the 60 frames are over.
    std::vector<int> steps;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        if (steps.empty() || steps.back() != window->getShowcaseStep()) steps.push_back(window->getShowcaseStep());
    }
    // 3 s: step 0 at once, 1 after 1.0 s, 0 again after 1.5 s more.
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 0}));
}

TEST_F(AvatarChangeTest, TheChangePageMarksOwnedRowsAndBuyingShowsTheMarkWithoutARebuild) {
    // Code 40 is dropped although it is marked as owned, and the mark of 13 must follow it to row
    // 1 instead of staying at its place in the list.
    ASSERT_NE(changePage({{2, 0}, {40, 1}, {13, 1}}), nullptr);
    ASSERT_EQ(window->getRowCount(), 2u);
    EXPECT_FALSE(markShown(0));
    EXPECT_TRUE(markShown(1));
    EXPECT_TRUE(shown(s(), "b11")) << "the first row is not owned";
    EXPECT_FALSE(shown(s(), "b10"));
    EXPECT_EQ(textOf(s(), "1"), "500");
    tapRow(1);
    EXPECT_TRUE(shown(s(), "b10"));
    EXPECT_FALSE(shown(s(), "b11"));
    EXPECT_FALSE(shown(s(), "1"));
    // Back to the row not yet owned, because the buy button is shown only for such a row.
    tapRow(0);
    window->onComponentClicked("b11", s()->findComponent("b11"));
    frames(1);
    EXPECT_EQ(popUpText(), "Buy prof2 for 500?");
    command(AvatarChange::kBuy);
    EXPECT_TRUE(waiting());
    EXPECT_EQ(sentOf(m::kProfBuy, 1).at(0).body, "02");

    // Kept to compare by address after the reply: the same pointer means the row was updated in
    // place.
    ui::UEPToggleButton* first = window->getRow(0);
    // The first number goes to label "2" and the second to label "1", where it also becomes the
    // new price: 800 replaces 500.
    receive(m::kProfBuyReply, nettest::Body().str("yours").u32(700).u32(800));
    EXPECT_FALSE(waiting());
    EXPECT_EQ(window->getRow(0), first) << "not rebuilt";
    EXPECT_TRUE(markShown(0));
    EXPECT_TRUE(shown(s(), "b10"));
    EXPECT_EQ(textOf(s(), "2"), "700");
    EXPECT_EQ(textOf(s(), "1"), "800");
    EXPECT_EQ(window->getCost(), 800);
    EXPECT_EQ(noticeText(), "yours");
    EXPECT_EQ(noticeRgb(), 0x00FF00) << "a bought form is a success";

    receiveError(m::kProfBuyReply, 1, "too poor");
    EXPECT_EQ(noticeText(), "too poor");
    EXPECT_EQ(noticeRgb(), 0xFF0000);
    // A refusal leaves the price of the last successful purchase in place.
    EXPECT_EQ(textOf(s(), "1"), "800");
}

TEST_F(AvatarChangeTest, ASwitchResultShowsTheFailureInRedOrOffersTheFormEscaped) {
    ASSERT_NE(changePage({{13, 1}, {2, 1}}), nullptr);
    window->onComponentClicked("b10", s()->findComponent("b10"));
    // Row 0 is selected on opening, so the code sent is 13, hex 0d.
    EXPECT_EQ(sentOf(m::kProfChange, 1).at(0).body, "0d");
    EXPECT_FALSE(waiting()) << "a switch does not wait";

    // A 0 after the notice is a failure and no code follows it; a 1 is followed by the new code.
    receive(m::kProfChangeResult, nettest::Body().str("not yours").u8(0));
    EXPECT_EQ(noticeText(), "not yours");
    EXPECT_EQ(shownPopUp(), nullptr);

    receive(m::kProfChangeResult, nettest::Body().str("now <b>24</b>").u8(1).u8(24));
    frames(1);
    EXPECT_EQ(window->getSelectedCode(), 24);
    EXPECT_EQ(window->getSelectedRow()->getTag(), 24) << "the same row stands for the new code";
    EXPECT_EQ(upPicture(window->getSelectedRow()), std::string(kJob) + "zz_jopb3.png");
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(shownPopUp()->getOkAction()->getCommand(), AvatarChange::kChangeForm);
    EXPECT_EQ(popUpText(), "now <b>24</b>") << "the server's notice reads back as it came";

    receive(m::kProfChangeResult, nettest::Body().str("odd").u8(1).u8(40));
    EXPECT_EQ(window->getSelectedCode(), 40);
    // The selected index is looked up from the code, so it becomes -1 for 40, while the selected
    // row still points to a real row. The index therefore cannot be used to reach the row.
    EXPECT_EQ(window->getSelectedIndex(), -1);
    EXPECT_EQ(upPicture(window->getSelectedRow()), std::string(kJob) + "zz_jopb3.png") << "a code without a row keeps the pictures";
    EXPECT_TRUE(shown(s(), "b10"));
}

}  // namespace
