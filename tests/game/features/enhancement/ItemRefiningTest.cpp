// The refining page: the requests of each mode byte for byte, the
// materials and the mode they set, the damaged refine and its restore, the
// attribute lines, the experience bar (drawn and read back), the lucky
// stones, the Taiwanese group's confirmation, and replies that do not
// decode or come before the first good one.
#include <gtest/gtest.h>

#include "engine/labels/SGLabelTTF.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "game/core/PublicConst.h"
#include "game/core/UserData.h"
#include "game/net/SendHandler.h"
#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/enhancement/ItemRefining.h"
#include "game/ui/TopMessage.h"
#include "game/features/items/ItemShow.h"
#include "game/ui/GameMenu.h"
#include "game/ui/NumInput.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "tests/game/features/enhancement/EnhancementTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using enhancetest::Body;
using enhancetest::RefiningBody;
using quorvel::ItemRefining;

// The frame opens on the refining page, so no page button is clicked. A 0x2b41 reply brings the
// materials and settles the mode, and the mode decides which request a click on "jl" sends. The
// damaged state is static in ItemRefining, so it belongs to no single page and can be set from
// outside one.
class ItemRefiningTest : public enhancetest::EnhancementTest {
protected:
    // The flags go onto the worn item before the frame opens. The result is null if any step
    // fails, so callers assert on it.
    ItemRefining* open(uint32_t flags = 0) {
        if (!enter()) return nullptr;
        quorvel::ItemMenuUI* f = openFrame(wear(3, flags));
        return f != nullptr ? dynamic_cast<ItemRefining*>(f->getCurrentPage()) : nullptr;
    }
    // Calls the page's handler directly and then runs a frame, so whatever the click opened is in
    // place when the checks look.
    void click(ItemRefining* p, const char* name) {
        p->onComponentClicked(name, p->getSurface()->findComponent(name));
        frame();
    }
    std::string text(ItemRefining* p, const char* name) { return textOf(p->getSurface(), name); }
    // A missing label gives "?" instead of an empty text, so the case that expects an empty cost
    // cannot pass because the label was not found.
    std::string label(ItemRefining* p, const char* name) {
        auto* l = p->getSurface()->findLabel(name);
        return l != nullptr ? l->getText() : "?";
    }
    // The bar is found by tag inside "expimage" and its text is a child of the bar itself. Both
    // are looked up afresh on each call, and the tests use them only after a first 0x2b41 reply.
    sg2d::SGProgressTimer* bar(ItemRefining* p) {
        return dynamic_cast<sg2d::SGProgressTimer*>(
            p->getSurface()->findCanvas("expimage")->getChildByTag(ItemRefining::kBarTag));
    }
    sg2d::SGLabelTTF* barText(ItemRefining* p) {
        return dynamic_cast<sg2d::SGLabelTTF*>(bar(p)->getChildByTag(ItemRefining::kBarTextTag));
    }
    // The worn item's id as it stands at the end of the refine and restore requests.
    static std::string idOf() { return idHex(unit(0x60)); }
};

TEST_F(ItemRefiningTest, EachModeSendsItsRequest) {
    ItemRefining* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getMode(), ItemRefining::kModeNone);
    forget();
    click(p, "jl");
    EXPECT_TRUE(sent().empty()) << "no mode before the first reply";

    RefiningBody body;
    deliver(0x2b41, body.build());
    EXPECT_EQ(p->getMode(), ItemRefining::kModeNormal);
    click(p, "jl");
    EXPECT_EQ(lastBody(0x2b42), "02" "01" "0300" + idOf());

    // Owning 1 of the first material is too few. The short mode first asks the server with 0x2b52,
    // and the refine itself leaves only after "ok2", with the same bytes as in the normal mode.
    body.materials[0].owned = 1;  // short of the first material
    deliver(0x2b41, body.build());
    EXPECT_EQ(p->getMode(), ItemRefining::kModeShort);
    forget();
    click(p, "jl");
    EXPECT_EQ(lastBody(0x2b52), "02" "0300" + idOf());
    deliver(0x2b53, Body().str("Short <b>of</b> ore; refine anyway?"));
    EXPECT_EQ(popUpText(), "Short <b>of</b> ore; refine anyway?") << "the server's text stays plain";
    forget();
    command(p, "ok2");
    EXPECT_EQ(lastBody(0x2b42), "02" "01" "0300" + idOf());

    // The body is still short of material, so this also shows that damage outranks shortage when
    // the reply settles the mode. The flag is set before the reply because the reply is what
    // changes the mode.
    ItemRefining::setDamaged(true);
    deliver(0x2b41, body.build());
    EXPECT_EQ(p->getMode(), ItemRefining::kModeDamaged);
    forget();
    click(p, "jl");
    EXPECT_EQ(lastBody(0x2b44), "02" "0300" + idOf());
    forget();
    // The restore goes out on "ok" alone, as 0x2b46. It has the "01" byte that the question 0x2b44
    // lacks.
    command(p, "ok");
    EXPECT_EQ(lastBody(0x2b46), "02" "01" "0300" + idOf());
}

TEST_F(ItemRefiningTest, MaterialsSetTheModeTheCountsAndTheCost) {
    const struct {
        std::vector<enhancetest::RefiningMaterial> materials;
        uint8_t mode;
        const char* secondCount;
        const char* cost;
    } cases[] = {
        {{{101, 12, 2, "Ore", 3, 5}, {102, 13, 4, "Gem", 2, 1}}, ItemRefining::kModeShort, "1/2", "4321"},
        {{{101, 12, 2, "Ore", 3, 5}, {102, 13, 4, "Gem", 2, 2}, {103, 12, 9, "Dust", 1, 1}},
         ItemRefining::kModeNormal, "2/2", ""},
        {{}, ItemRefining::kModeNormal, "", "4321"},
    };
    // A material lists the needed count before the owned one, while the label shows owned first:
    // "Gem", 2, 1 reads "1/2" and makes the mode short. With three materials the cost label is
    // empty; with two or none it shows 4321. No materials at all counts as having enough.
    for (const auto& c : cases) {
        ItemRefining* p = open();
        ASSERT_NE(p, nullptr);
        RefiningBody body;
        body.materials = c.materials;
        body.cost = 4321;
        deliver(0x2b41, body.build());
        EXPECT_EQ(p->getMode(), c.mode);
        EXPECT_EQ(text(p, "shuliang1"), c.secondCount);
        EXPECT_EQ(label(p, "qian"), c.cost) << c.materials.size() << " materials";
        if (!c.materials.empty()) { EXPECT_EQ(text(p, "cailiao0"), "Ore"); }
        hudStack()->closeMenu();
        frame();
    }
}

TEST_F(ItemRefiningTest, ADamagingRefineAndItsRestore) {
    ItemRefining* p = open();
    ASSERT_NE(p, nullptr);
    RefiningBody body;
    // All three materials suffice, so the mode is normal when the damaging result arrives.
    body.materials = {{101, 12, 2, "Ore", 3, 5}, {102, 13, 4, "Gem", 2, 2}, {103, 12, 2, "Dust", 1, 1}};
    deliver(0x2b41, body.build());
    EXPECT_EQ(text(p, "zbname1"), "+3 Iron Sword");
    forget();
    Body result;
    // The result carries the damage as flag 0x2 and as code 4. The byte 2 between them matches the
    // level that the next materials reply brings.
    result.u16(12).u8(3).str("Iron Sword").u32(0x2).u8(2).str("").u8(4).u32(2);
    deliver(0x2b43, result);
    EXPECT_TRUE(ItemRefining::isDamaged());
    EXPECT_EQ(noticeText(), "t6/962") << "the damage is told";
    EXPECT_EQ(countSent(0x2b40), 1u) << "the page asks again";
    body.level = 2;
    // The page is still in normal mode when this reply comes, so all three cells are drawn before
    // the mode turns to damaged.
    body.materials[2].name = "Drawn once";
    deliver(0x2b41, body.build());
    EXPECT_EQ(p->getMode(), ItemRefining::kModeDamaged);
    EXPECT_EQ(text(p, "zbname1"), "+2 Iron Sword (t1/16)");
    EXPECT_EQ(text(p, "cailiao2"), "Drawn once") << "drawn in the mode the reply found";
    // Now the mode is already damaged, so only the first two cells are filled again. The third
    // keeps its old text, which is why the new name must not turn up.
    body.materials[2].name = "Never shown";
    deliver(0x2b41, body.build());
    EXPECT_EQ(text(p, "cailiao2"), "Drawn once") << "a damaged item shows two material slots";

    Body restored;
    // A restore reply is a text and then the item's new flags; 0 clears the damage. The mode goes
    // back to normal at once, before any new materials come.
    restored.str("Restored").u32(0);
    deliver(0x2b47, restored);
    EXPECT_EQ(noticeText(), "Restored");
    EXPECT_FALSE(ItemRefining::isDamaged());
    EXPECT_EQ(p->getMode(), ItemRefining::kModeNormal);
    deliver(0x2b41, body.build());
    EXPECT_EQ(text(p, "zbname1"), "+2 Iron Sword");
    EXPECT_EQ(p->getMode(), ItemRefining::kModeNormal);
}

TEST_F(ItemRefiningTest, EachRefineResultIsToldInWords) {
    ItemRefining* p = open();
    ASSERT_NE(p, nullptr);
    deliver(0x2b41, RefiningBody().build());
    const struct {
        uint8_t code;
        const char* told;
    } cases[] = {{1, "t6/960"}, {2, "t6/961"}, {3, "t6/961"}};
    for (const auto& c : cases) {
        // Codes 2 and 3 are told with the same words, so a notice left from code 2 would let code
        // 3 pass without saying anything.
        if (quorvel::TopMessage* top = quorvel::TopMessage::getInstance()) top->removeMessage("");
        Body result;
        result.u16(12).u8(3).str("Iron Sword").u32(0).u8(3).str("").u8(c.code).u32(2);
        deliver(0x2b43, result);
        EXPECT_EQ(noticeText(), c.told) << "code " << int(c.code);
        EXPECT_FALSE(ItemRefining::isDamaged());
    }
}

TEST_F(ItemRefiningTest, AttributeLinesAndTheHeaderKeepServerTextPlain) {
    ItemRefining* p = open();
    ASSERT_NE(p, nullptr);
    RefiningBody body;
    body.level = 12;
    // Plain values come first and percentages follow in the same run of lines, so the one
    // percentage lands on q3. The tags in the second name must come out as text.
    body.currentValues = {{"Attack", 40}, {"<i>Defence</i>", 7}};
    body.currentPercents = {{"Crit", 1250}};
    deliver(0x2b41, body.build());
    EXPECT_EQ(text(p, "q1"), "Attack + 40");
    EXPECT_EQ(text(p, "q2"), "<i>Defence</i> + 7");
    // Percentages arrive in hundredths: 1250 is 12.50%, with both decimals kept.
    EXPECT_EQ(text(p, "q3"), "Crit + 12.50%");
    EXPECT_EQ(text(p, "h1"), "Attack + 48");
    // The name is escaped because the result is markup. Quality 2 picks the blue, and level 12
    // adds the "+12" part in a colour of its own; at level 0, below, that part is left out
    // altogether.
    EXPECT_EQ(ItemRefining::headerMarkup("<b>x</b>", 2, 12, false),
              "<f size=\"18\" color=\"FF3D84DC\"><f color=\"ff63ff02\">+12<p/></f><f>&lt;b&gt;x&lt;/b&gt;</f></f>");
    EXPECT_EQ(ItemRefining::headerMarkup("Sword", 0, 0, false), "<f size=\"18\" color=\"FFFFFFFF\"><f>Sword</f></f>");
    EXPECT_EQ(ItemRefining::headerMarkup("Sword", 9, 0, false), "<f size=\"18\" color=\"FFFFFFFF\"><f>Sword</f></f>")
        << "a quality above 5 is white";
}

TEST_F(ItemRefiningTest, TheExperienceBar) {
    const struct {
        uint32_t value, maximum;
        float percent;
        const char* text;
        bool textShown, maxShown;
    } cases[] = {
        {50, 200, 25.0f, "25.0%", true, false},
        {1999, 2000, 99.95f, "99.9%", true, false},  // the text is cut, not rounded
        {300, 200, 100.0f, "100.0%", false, true},
        {10, 0, 0.0f, "0.0%", true, false},
    };
    ItemRefining* p = open();
    ASSERT_NE(p, nullptr);
    deliver(0x2b41, RefiningBody().build());
    // 300 of 200 is held at 100%, and "max" takes the place of the text, which is still set though
    // hidden. A maximum of 0 gives 0% without dividing. As that case follows the full one, it also
    // proves that the text comes back and "max" goes away again.
    for (const auto& c : cases) {
        p->showExperience(c.value, c.maximum, true);
        EXPECT_NEAR(bar(p)->getPercentage(), c.percent, 0.001) << c.value << "/" << c.maximum;
        EXPECT_EQ(std::string(barText(p)->getString()), c.text);
        EXPECT_EQ(barText(p)->isVisible(), c.textShown);
        EXPECT_EQ(p->getSurface()->findImageBox("max")->isVisible(), c.maxShown);
    }
    RefiningBody refused;
    // The text was visible after the last case, so its absence here is the refusal's doing.
    refused.message = "Refused <f>";
    deliver(0x2b41, refused.build(), 1);
    EXPECT_EQ(noticeText(), "Refused <f>");
    EXPECT_FALSE(barText(p)->isVisible()) << "a refused reply is shown without the bar's text";
}

// The bar is drawn as wide as its percentage: a quarter, then all of it.
TEST_F(ItemRefiningTest, TheBarIsDrawnToItsPercentage) {
    ItemRefining* p = open();
    ASSERT_NE(p, nullptr);
    deliver(0x2b41, RefiningBody().build());
    auto green = [](const sg2dtest::RGBA& c) { return c.g > 180 && c.r < 90 && c.b < 110; };
    ui::UEPCanvas* holder = p->getSurface()->findCanvas("expimage");
    // One box serves both counts, so they differ only by how much of the bar is green.
    const sg2dtest::Box all = sg2dtest::boxOf(holder, holder->getContentSize().width, holder->getContentSize().height);
    frame();
    const int quarter = sg2dtest::countPixels(all, green);
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("QV_SCREENS_DIR", "refining_bar", targetWidth(), targetHeight()));
    p->showExperience(200, 200, true);
    frame();
    const int full = sg2dtest::countPixels(all, green);
    // A quarter of a 400 by 40 bar is 4000 pixels, and 400 of them are allowed to be lost at the
    // edges. The bound is needed beside the ratio, as two tiny counts could also come out four to
    // one.
    EXPECT_GT(quarter, 400 * 40 / 4 - 400);
    EXPECT_NEAR(double(full) / double(quarter), 4.0, 0.3);
}

TEST_F(ItemRefiningTest, LuckyStones) {
    ItemRefining* p = open();
    ASSERT_NE(p, nullptr);
    deliver(0x2b41, RefiningBody().build());  // 3 owned, at most 2 now
    click(p, "sy");
    auto* pad = dynamic_cast<quorvel::NumInput*>(hudStack()->getCurrentMenu());
    ASSERT_NE(pad, nullptr);
    // The pad's limit is the smaller number: 2 may be used now although 3 are owned.
    EXPECT_EQ(pad->getMaxValue(), 2);
    // Zero stones is answered with a notice and spends nothing.
    p->onNumInput(0, 0);
    EXPECT_EQ(noticeText(), "t6/558");
    forget();
    p->onNumInput(2, 0);
    // The count goes out as four bytes, lowest first, so 2 is "02000000".
    EXPECT_EQ(lastBody(0x2b62), "02" "03" "02000000");
    // The reply holds the experience, its maximum and the stones left: 150 of 200 is 75.0%, and
    // one stone remains. The bar, the count on the icon and the limit must all follow from this
    // one reply, without new materials.
    deliver(0x2b63, Body().u32(150).u32(200).u32(1));
    EXPECT_EQ(p->getLuckyOwned(), 1);
    EXPECT_EQ(p->getLuckyMax(), 1u);
    EXPECT_EQ(std::string(barText(p)->getString()), "75.0%");
    auto* icon = dynamic_cast<quorvel::ItemShow*>(p->getSurface()->findCanvas("xys")->getChildren()->objectAtIndex(0));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getItemData()->count, 1);
    EXPECT_TRUE(p->getSurface()->findCanvas("xys")->isVisible());
    p->onNumInput(1, 0);
    // With no stones left the icon is hidden, and a click on "sy" gives a notice instead of the
    // pad.
    deliver(0x2b63, Body().u32(160).u32(200).u32(0));
    EXPECT_FALSE(p->getSurface()->findCanvas("xys")->isVisible()) << "none left";
    click(p, "sy");
    EXPECT_EQ(noticeText(), "t6/555");
}

TEST_F(ItemRefiningTest, TheTaiwaneseGroupConfirmsFirst) {
    // The channel is shared by the whole program, so the old value is put back at the end;
    // otherwise later tests would get the confirmation box instead of a request. It is changed
    // before the page opens.
    const int16_t saved = quorvel::PublicConst::getInstance()->getChannelId();
    quorvel::PublicConst::getInstance()->setChannelId(1170);
    ItemRefining* p = open();
    ASSERT_NE(p, nullptr);
    deliver(0x2b41, RefiningBody().build());
    forget();
    click(p, "jl");
    EXPECT_EQ(popUpText(), "t6/249");
    EXPECT_EQ(countSent(0x2b42, 0), 0u);
    command(p, "send");
    EXPECT_EQ(countSent(0x2b42), 1u);
    quorvel::PublicConst::getInstance()->setChannelId(saved);
}

// A short reply, or one before the first materials, changes neither the
// page nor the frame's copy.
TEST_F(ItemRefiningTest, RepliesThatDoNotDecodeChangeNothing) {
    ItemRefining* p = open();
    ASSERT_NE(p, nullptr);
    // The name, flags and numbers all differ from the worn item's, so any part that slipped
    // through would show.
    Body result;
    result.u16(14).u8(4).str("Renamed").u32(0x2).u8(5).str("").u8(4).u32(6);
    deliver(0x2b43, result);
    quorvel::PropItemDisplay* copy = quorvel::ItemMenuUI::getInstance()->getEquipment();
    EXPECT_EQ(copy->name, "Iron Sword") << "no materials yet";
    for (const char* name : {"dj0", "dj1", "xys", "sy"}) click(p, name);
    EXPECT_EQ(hudStack()->getCurrentMenu(), quorvel::ItemMenuUI::getInstance()) << "touches do nothing yet";

    RefiningBody first;
    first.level = 7;
    deliver(0x2b41, first.build());
    // The default body has level 3, so the 7 below can only have stayed from the first reply. One
    // missing byte at the very end is enough to reject the whole.
    const Body longer = RefiningBody().build();
    nettest::PacketPtr cut = nettest::reply(0x2b41, longer.prefix(longer.size() - 1));
    quorvel::SendHandler::dispatch(cut.get());
    EXPECT_EQ(p->getMaterials()->level, 7) << "the short reply was not kept";
    const Body shortResult = result;
    // Only the last number is cut, to two of its four bytes. The new name and the flags 0x2 before
    // it are complete, so the unchanged copy proves that nothing is applied until the whole result
    // has been read.
    nettest::PacketPtr shortOne = nettest::reply(0x2b43, shortResult.prefix(shortResult.size() - 2));
    quorvel::SendHandler::dispatch(shortOne.get());
    EXPECT_EQ(copy->name, "Iron Sword");
    EXPECT_EQ(copy->flags, 0u);
    // A restore carries its flags after the text, and this one ends before they are complete.
    nettest::PacketPtr restore = nettest::reply(0x2b47, Body().str("x").prefix(4));
    quorvel::SendHandler::dispatch(restore.get());
    EXPECT_EQ(copy->flags, 0u);
}

}  // namespace
