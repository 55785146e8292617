// The profession change the server offers: the choice buttons and their
// pictures, the current profession, the demonstration figure, the
// confirmation and the server's answer; and the world's 0x2730 that opens it.
#include "game/features/character/ChangeProMenu.h"

#include <gtest/gtest.h>

#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "game/core/UserData.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPToggleButton.h"
#include "game/world/Player.h"
#include "game/world/User.h"
#include "tests/game/features/character/CharacterTestSupport.h"

namespace {

using quorvel::ChangeProMenu;

// CharacterTest::SetUp writes the pictures under this prefix: job1 to job35, zz_1 to zz_4, and
// zz_jopa and zz_jopb from 1 to 61.
constexpr const char* kJob = "ui_edit/res/big_picture/job/";

class ChangeProMenuTest : public charactertest::CharacterTest {
protected:
    // Plays the server's offer and returns the window it opened, or null when the top window is
    // none of this kind. The helpers below use menu unchecked, so tests assert on the result
    // first.
    ChangeProMenu* offer(const std::vector<uint8_t>& codes, uint8_t current = 11) {
        // Set before the message goes out, because the window that opens shows the picture of the
        // current profession.
        world()->getUser()->setProfession(current);
        nettest::Body b;
        // The body is a 16-bit count followed by one byte for each code.
        b.u16(uint32_t(codes.size()));
        for (uint8_t c : codes) b.u8(c);
        dispatch(0x2730, b);
        frames(1);
        menu = dynamic_cast<ChangeProMenu*>(top());
        return menu;
    }
    ui::UESurfaceNode* s() { return menu->getSurface(); }
    std::string pictureOf(const char* box) {
        auto* b = s()->findImageBox(box);
        // A missing box and a box without a picture of its own both read "(layout)".
        return b != nullptr && b->getPicture() != nullptr ? b->getPicture()->getPath() : "(layout)";
    }
    bool on(int i) { return menu->getChoiceButton(i)->isChecked(); }
    // Hands the command straight to the window, so a test can play the popup's answer without
    // pressing its buttons.
    void command(const std::string& name) {
        ui::Action action(name);
        ui::ActionEvent event(nullptr, &action);
        menu->actionPerformed(nullptr, &event);
    }

    // Set by offer and not cleared when the window closes; top() tells whether it is still open.
    ChangeProMenu* menu = nullptr;
};

TEST_F(ChangeProMenuTest, NoOfferShowsOnlyTheCurrentProfessionAndTheButtonsDoNothing) {
    ASSERT_NE(offer({}), nullptr);
    EXPECT_FALSE(shown(s(), "zy2"));
    EXPECT_FALSE(shown(s(), "zy3"));
    EXPECT_EQ(pictureOf("zy1"), std::string(kJob) + "zz_2.png") << "base profession 11: picture 2";
    EXPECT_EQ(menu->getFigure(), nullptr);
    // Clears what was recorded so far, so the empty list below speaks for the clicks alone.
    forget();
    for (const char* name : {"zy2", "zy3", "qd"}) menu->onComponentClicked(name, nullptr);
    frames(5);
    EXPECT_EQ(shownPopUp(), nullptr);
    EXPECT_TRUE(sentTypes().empty());
}

TEST_F(ChangeProMenuTest, OneOfferShowsItsButtonOnWithItsPicturesDescriptionAndFigure) {
    ASSERT_NE(offer({12}, 13), nullptr);
    EXPECT_TRUE(shown(s(), "zy2"));
    EXPECT_FALSE(shown(s(), "zy3"));
    EXPECT_TRUE(on(0));
    EXPECT_EQ(pictureOf("zy1"), std::string(kJob) + "zz_jopa14.png") << "changed profession 13: its pressed picture";
    EXPECT_EQ(pictureOf("zy"), std::string(kJob) + "job12.png");
    ASSERT_NE(menu->getChoiceButton(0)->getImageUp(), nullptr);
    // Code 12 has the table row whose normalPicture is 61, hence zz_jopb61.
    EXPECT_EQ(menu->getChoiceButton(0)->getImageUp()->getPath(), std::string(kJob) + "zz_jopb61.png");
    quorvel::Player* figure = menu->getFigure();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getProfession(), 12);
    EXPECT_EQ(figure->getWeaponKind(), 3);
    EXPECT_EQ(figure->isFullQuality(), 1);
    menu->onComponentClicked("zy2", nullptr);
    EXPECT_TRUE(on(0)) << "the chosen button stays on";
}

TEST_F(ChangeProMenuTest, TheOtherChoiceRestartsTheDemonstrationAtItsFirstSkill) {
    ASSERT_NE(offer({2, 4}), nullptr);
    EXPECT_TRUE(shown(s(), "zy3"));
    frames(1);
    EXPECT_EQ(menu->getDemoStep(), 0) << "the loop starts with skill 0";
    frames(30);
    EXPECT_EQ(menu->getDemoStep(), 1) << "then skill 1 after 1.3 s";
    quorvel::Player* before = menu->getFigure();
    // Keeps the old figure alive past the switch. Without it the getParent call below could read a
    // freed object, and a new figure might even get the same address.
    before->retain();
    menu->onComponentClicked("zy3", nullptr);
    EXPECT_EQ(menu->getSelected(), 1);
    EXPECT_FALSE(on(0));
    EXPECT_TRUE(on(1));
    EXPECT_NE(menu->getFigure(), before) << "a new figure";
    EXPECT_EQ(before->getParent(), nullptr) << "the old one left";
    before->release();
    EXPECT_EQ(menu->getFigure()->getProfession(), 4);
    frames(1);
    EXPECT_EQ(menu->getDemoStep(), 0);
    EXPECT_EQ(pictureOf("zy"), std::string(kJob) + "job4.png");
}

TEST_F(ChangeProMenuTest, ConfirmingAsksFirstThenSendsTheCodeAndTheAnswerDecides) {
    ASSERT_NE(offer({14, 15}), nullptr);
    menu->onComponentClicked("zy3", nullptr);
    menu->onComponentClicked("qd", nullptr);
    frames(5);
    ASSERT_NE(shownPopUp(), nullptr);
    // The texts come from the fixture's lookup: table 8 gives "intro31" for id 31, which fills the
    // slot of "Become {0%s}?".
    EXPECT_EQ(popUpText(), "Become intro31?") << "the name is the text before the description";
    EXPECT_EQ(shownPopUp()->getOkAction()->getCommand(), "confirm");
    forget();
    // Any message sent on "back" would show here, before "confirm" is tried.
    command("back");
    EXPECT_TRUE(sentTypes().empty());
    command("confirm");
    const auto sentNow = sent(1);
    ASSERT_EQ(sentNow.size(), 1u);
    EXPECT_EQ(sentNow[0].type, 0x2731);
    // The second choice was picked, so the one byte sent is code 15, 0f in hex.
    EXPECT_EQ(sentNow[0].body, "0f");
    receiveError(0x2732, 1, "<b>not yet</b>");
    frames(2);
    EXPECT_EQ(noticeText(), "<b>not yet</b>");
    EXPECT_EQ(top(), menu) << "a refusal leaves the window";
    receive(0x2732);
    frames(2);
    EXPECT_EQ(top(), nullptr) << "success closes it";
}

TEST_F(ChangeProMenuTest, DamagedOffersAndCodesWithoutARowIndexNothing) {
    // A count past the bytes left opens nothing.
    dispatch(0x2730, nettest::Body().u16(5).u8(2));
    frames(1);
    EXPECT_EQ(top(), nullptr);
    // Code 7 has no row and comes first, so the window opens on a choice without picture, figure
    // or name. Code 2 behind it shows that the window still works once a valid choice is picked.
    ASSERT_NE(offer({7, 2, 3}), nullptr) << "more than two codes: the first two";
    EXPECT_EQ(menu->getOffered(), (std::vector<uint8_t>{7, 2}));
    EXPECT_EQ(menu->getRecordIndex(), -1);
    EXPECT_EQ(pictureOf("zy"), "(layout)");
    EXPECT_EQ(menu->getFigure(), nullptr);
    menu->onComponentClicked("qd", nullptr);
    frames(5);
    EXPECT_EQ(shownPopUp(), nullptr) << "no row, no name to confirm";
    menu->onComponentClicked("zy3", nullptr);
    EXPECT_EQ(menu->getRecordIndex(), 0) << "code 2, the table's first row";
    EXPECT_NE(menu->getFigure(), nullptr);
    // A refused offer is a notice, no window.
    hudStack()->closeMenu();
    // The earlier window has to be gone, or top() would be non-null whatever the refusal did.
    frames(1);
    nettest::Body refusal;
    refusal.str("no change now");
    // The last argument is the flag: with 1 the body holds only the server's text, no count and no
    // codes.
    dispatch(0x2730, refusal, 1);
    frames(1);
    EXPECT_EQ(top(), nullptr);
    EXPECT_EQ(noticeText(), "no change now");
}

}  // namespace
