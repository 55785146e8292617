// The evolution page: opened by the stable's page reply (not by a refused
// or damaged one), the two names, the materials with their counts, icons
// and detail taps, the price by kind, the evolve request, and the result:
// a notice, a top-up offer or nothing by kind, and a success that plays the
// effect and closes the page.
#include "tests/game/features/mounts/training/MountActionsTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/mounts/CMountsEvolveUI.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UITextLookup.h"

namespace {

using mountstest::Body;
using mountstest::Material;
using quorvel::CMountsEvolveUI;
using quorvel::CMountsUI;

// The second and third numbers are the count owned and the count needed. The three entries cover
// too few (3 of 5), exactly enough (5 of 5) and more than enough (9 of 1).
const std::vector<Material> kThree = {{3101, 3, 5, 2, 12}, {3102, 5, 5, 3, 13}, {3103, 9, 1, 1, 12}};

// Each page here is reached through the stable, as in play: the button "b8" is pressed, the reply
// 0x601a is delivered, and the stable is then asked for its page.
class CMountsEvolveUITest : public mountstest::MountActionsTest {
protected:
    // Opens a page at the given prices, materials and qualities before and after. The result is
    // null if the stable did not open or holds no page, so callers assert on it.
    CMountsEvolveUI* pageWith(uint32_t gold, uint32_t diamonds, const std::vector<Material>& materials = kThree,
                              uint8_t now = 2, uint8_t after = 3) {
        // Lets a test call this repeatedly: windows left from an earlier call would otherwise sit
        // under the new stable.
        closeAll();
        stable = stableWith(mounttest::mounts(2));
        if (stable == nullptr) return nullptr;
        press(stable, "b8");
        // The reply names the stable's selected mount, so the page's mount id can be compared with
        // the selection afterwards.
        deliver(0x601a, mountstest::evolvePage(stable->getSelectedMount().id, now, after, gold, diamonds, materials));
        frame();
        // Drops the requests made while opening, so a later sentOf counts the evolve request
        // alone.
        forget();
        return stable->getEvolvePage();
    }
    static void tap(CMountsEvolveUI* page, const std::string& name) {
        // Calls the page's click handler directly with the named component, so no touch position
        // is involved.
        page->onComponentClicked(name, page->getSurface()->findComponent(name));
    }
    static std::string labelText(CMountsEvolveUI* page, const std::string& name) {
        ui::UEPLabel* l = page->getSurface()->findLabel(name);
        return l != nullptr && l->getLabel() != nullptr ? l->getLabel()->getString() : "<none>";
    }
    static sg2d::sgColor3B labelColour(CMountsEvolveUI* page, const std::string& name) {
        ui::UEPLabel* l = page->getSurface()->findLabel(name);
        // The fallback 1, 2, 3 matches none of the expected colours, so a missing label fails the
        // checks for red and white.
        return l != nullptr && l->getLabel() != nullptr ? l->getLabel()->getColor() : sg2d::sgColor3B{1, 2, 3};
    }
    static std::string nameIn(CMountsEvolveUI* page, const std::string& name) {
        qv_uiedit::UEComponent* c = page->getSurface()->findComponent(name);
        return c != nullptr && c->getChildrenCount() > 0
                   ? plain(static_cast<sg2d::SGNode*>(c->getChildren()->objectAtIndex(c->getChildrenCount() - 1)))
                   : "<none>";
    }
    // Kept beside the page because the stable is what tells whether a page is still open. Set by
    // pageWith, or by the test itself when no page is expected.
    CMountsUI* stable = nullptr;
};

TEST_F(CMountsEvolveUITest, ThePageShowsTheNamesMaterialsAndAGoldPrice) {
    // Set before the page opens, so that the amount owned is there when the page fills
    // "goldshowed2".
    quorvel::g_userData->setGold(8000);
    CMountsEvolveUI* page = pageWith(5000, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getMenuManage(), stable->getMenuManage());
    EXPECT_EQ(page->getMountId(), stable->getSelectedMount().id);
    const std::string name = stable->getSelectedMount().name;
    EXPECT_EQ(nameIn(page, "zqjj1"), name);
    // Both names are the same, although the quality goes from 2 to 3: evolving does not rename the
    // mount.
    EXPECT_EQ(nameIn(page, "zqjj2"), name);
    ui::UESurfaceNode* s = page->getSurface();
    for (int n = 1; n <= 3; ++n) {
        // The slots are named "1" to "3" while kThree counts from 0. The slot's tag carries the
        // item number, which links the slot to its material.
        qv_uiedit::UEComponent* slot = s->findComponent(std::to_string(n));
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->getTag(), int(kThree[size_t(n - 1)].item));
        EXPECT_EQ(slot->getChildrenCount(), 1u) << "the icon in slot " << n;
    }
    EXPECT_EQ(labelText(page, "cll1"), "3/5");
    EXPECT_EQ(labelText(page, "cll2"), "5/5");
    EXPECT_EQ(labelText(page, "cll3"), "9/1");
    // 3 of 5 is short and turns red, while 5 of 5 already counts as enough and keeps the layout's
    // colour.
    const sg2d::sgColor3B red = labelColour(page, "cll1");
    EXPECT_EQ(int(red.r), 255);
    EXPECT_EQ(int(red.g), 0);
    // Green is the channel to check, since red and white both have a red of 255.
    const sg2d::sgColor3B enough = labelColour(page, "cll2");
    EXPECT_EQ(int(enough.g), 255) << "the layout's white";
    EXPECT_TRUE(shown(s, "goldimage"));
    EXPECT_TRUE(shown(s, "goldimage1"));
    EXPECT_FALSE(shown(s, "zuanimage"));
    EXPECT_EQ(labelText(page, "goldshowed"), "5000");
    EXPECT_EQ(labelText(page, "goldshowed2"), "8000");
}

TEST_F(CMountsEvolveUITest, TheCostKindFollowsWhichPriceIsSet) {
    struct Case {
        uint32_t gold, diamonds;
        bool goldShown, diamondShown;
        const char* price;
    };
    quorvel::g_userData->setDiamond(77);
    // A price is shown when exactly one of the two is set. With 100 gold and 40 diamonds, or with
    // none, both icons stay hidden and the price is empty. The case of gold alone is covered by
    // the test above.
    for (const Case& c : {Case{0, 40, false, true, "40"}, Case{100, 40, false, false, ""}, Case{0, 0, false, false, ""}}) {
        SCOPED_TRACE(testing::Message() << c.gold << " gold, " << c.diamonds << " diamonds");
        CMountsEvolveUI* page = pageWith(c.gold, c.diamonds);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(shown(page->getSurface(), "goldimage"), c.goldShown);
        EXPECT_EQ(shown(page->getSurface(), "zuanimage"), c.diamondShown);
        EXPECT_EQ(shown(page->getSurface(), "zuanimage1"), c.diamondShown);
        EXPECT_EQ(labelText(page, "goldshowed"), c.price);
        if (c.diamondShown) {
            // The labels with gold in their names serve both kinds: here "goldshowed" holds the
            // diamond price and "goldshowed2" the diamonds owned.
            EXPECT_EQ(labelText(page, "goldshowed2"), "77");
        }
        // The page closes before the stable it was opened from, and the frames run before the next
        // case opens a new pair.
        page->close();
        stable->close();
        frame();
        frame();
    }
}

TEST_F(CMountsEvolveUITest, OnlyTheFirstTwoMaterialsOpenTheirDetail) {
    fake<0>("ItemMenuUI");
    CMountsEvolveUI* page = pageWith(5000, 0);
    ASSERT_NE(page, nullptr);
    // Remembered so that the tap on the third slot can be shown to put no other window on top.
    quorvel::MenuController* before = hudStack()->getCurrentMenu();
    tap(page, "3");
    EXPECT_FALSE(waiting());
    EXPECT_EQ(hudStack()->getCurrentMenu(), before);
    tap(page, "1");
    EXPECT_TRUE(waiting()) << "the detail stops it";
    // The detail is looked for on the stack after a frame has run, not straight after the tap.
    frame();
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
}

TEST_F(CMountsEvolveUITest, TheResultIsToldByKindAndASuccessClosesThePage) {
    CMountsEvolveUI* page = pageWith(5000, 0);
    ASSERT_NE(page, nullptr);
    tap(page, "b4");
    // The wait begins with the request and has to end with the answer, whether it refuses or not.
    EXPECT_TRUE(waiting());
    const auto evolve = sentOf(0x601b, 1);
    ASSERT_EQ(evolve.size(), 1u);
    // The request's body is the mount's eight id bytes and nothing more.
    EXPECT_EQ(evolve[0].body, idHex(stable->getSelectedMount().id));
    // A refusal carries flag 1, a text and a kind: 0 tells the text as a notice, 1 offers it in a
    // pop-up and 2 shows nothing.
    deliver(0x601c, Body().str("Not now").u8(0), 1);
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(told("Not now"));
    EXPECT_EQ(shownPopUp(), nullptr);
    deliver(0x601c, Body().str("<i>Top up</i>").u8(1), 1);
    quorvel::PopUpUI* offer = shownPopUp();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(commandShown(offer), "evolve_ok");
    // The tags are part of the plain text, so the pop-up shows the message literally instead of
    // reading it as markup.
    EXPECT_EQ(offer->getMessageText()->getPlainText(), "<i>Top up</i>");
    // Holds both for a pop-up without a cancel button and for one whose button is hidden.
    EXPECT_EQ(offer->getCancelButton() != nullptr && offer->getCancelButton()->isVisible(), false);
    // The offer has to be gone before the silent refusal, or the check for no pop-up would find
    // this one.
    offer->markClosed();
    frame();
    deliver(0x601c, Body().str("Silent").u8(2), 1);
    EXPECT_FALSE(told("Silent"));
    EXPECT_EQ(shownPopUp(), nullptr);
    EXPECT_EQ(stable->getEvolvePage(), page) << "a refusal leaves the page open";
    // Success comes without the flag and with an empty body. The stable lets go of its page at
    // once, but the stack is checked only after two more frames; the page pointer is not used
    // again from here on.
    deliver(0x601c, Body());
    EXPECT_EQ(stable->getEvolvePage(), nullptr);
    EXPECT_TRUE(told(quorvel::UITextLookup::get(6, 963))) << "the success is told";
    frame();
    frame();
    EXPECT_EQ(dynamic_cast<CMountsEvolveUI*>(hudStack()->getCurrentMenu()), nullptr);
    // With no page a success still plays and breaks nothing.
    deliver(0x601c, Body());
    EXPECT_EQ(stable->getEvolvePage(), nullptr);
}

TEST_F(CMountsEvolveUITest, ARefusedOrDamagedPageOpensNothing) {
    stable = stableWith(mounttest::mounts(2));
    ASSERT_NE(stable, nullptr);
    press(stable, "b8");
    // A refused page holds just a text, which is told, and no page is made from it.
    deliver(0x601a, Body().str("Too young"), 1);
    EXPECT_TRUE(told("Too young"));
    EXPECT_EQ(stable->getEvolvePage(), nullptr);
    // Pressed again so that the damaged reply also answers a request of its own.
    press(stable, "b8");
    // The body ends right after the count of 40, so reading the materials runs out of bytes. The
    // wait must end all the same, and no half-filled page may appear.
    deliver(0x601a, Body().u64(stable->getSelectedMount().id).u8(2).u8(3).u32(1).u32(0).u32(40));
    EXPECT_FALSE(waiting());
    EXPECT_EQ(stable->getEvolvePage(), nullptr) << "forty materials promised, none sent";
}

}  // namespace
