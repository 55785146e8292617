// Gem composition: opened from a bag gem's popup or from a socket gem's on
// the inlay page; the terms drawn with owned and needed counts, the count
// set by the keypad and the "most" button, the composition and its
// re-query, the replies that change nothing, and the inlay page reloaded
// when the window goes after a composition.
#include <gtest/gtest.h>

#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/features/enhancement/ItemComp.h"
#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/enhancement/ItemSet.h"
#include "game/net/GemMessages.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPCanvas.h"
#include "tests/game/features/enhancement/CompositionTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using comptest::Body;
using comptest::Gem;
using comptest::terms;
using quorvel::ItemComp;

// The default terms: up to 10, the source Ruby (owned as given, 3 each), no
// second material, 100 gold each, an Emerald out.
Body rubyTerms(uint16_t owned, uint16_t perComposition = 3, uint16_t extraPer = 0) {
    // The Dust record is passed either way; extraPer decides whether it counts. At 0 the window
    // shows "none", at 2 it shows the 4 owned against 2 needed.
    return terms(10, {5001, owned}, perComposition, {7007, 4, 12, "Dust"}, extraPer, 100, {5011, 0, 12, "Emerald"});
}

// Low byte first, as the request bodies carry it: 5001 is 0x1389 and gives "89130000".
std::string u32Hex(uint32_t v) {
    char out[9];
    std::snprintf(out, sizeof out, "%02x%02x%02x%02x", v & 255, (v >> 8) & 255, (v >> 16) & 255, v >> 24);
    return out;
}

class ItemCompTest : public comptest::CompositionTest {
protected:
    // Goes the player's way: the gem's popup is shown, then its compose action opens the window
    // over it. What was sent before is forgotten just ahead of the action, so the window's own
    // first query is still there for the test to read. Null when entering failed or the menu on
    // top is not the composition window.
    ItemComp* openFromBag(uint16_t owned) {
        if (!enter()) return nullptr;
        popup = show(quorvel::ItemDetail::createForOwnItem(bagGem(5001, owned), 2, 1, 0));
        forget();
        popup->doAction(quorvel::ItemAction::kGemCompose);
        frame();
        return dynamic_cast<ItemComp*>(hudStack()->getCurrentMenu());
    }
    // Reads the colour of the drawn label, not a state of the window: only pure red (255, 0, 0)
    // counts. A component that is missing, or has no label yet, reads as not red.
    bool isRed(ItemComp* w, const std::string& name) {
        auto* label = dynamic_cast<qv_uiedit::UELabel*>(w->getSurface()->findComponent(name));
        if (label == nullptr || label->getLabel() == nullptr) return false;
        const sg2d::sgColor3B& c = label->getLabel()->getColor();
        return c.r == 255 && c.g == 0 && c.b == 0;
    }
    void tap(ItemComp* w, const std::string& name) { touch(w->getSurface(), name, w); }
    std::string text(ItemComp* w, const std::string& name) { return labelText(w->getSurface(), name); }

    // Set by openFromBag; it stays null in the tests that reach the window another way.
    quorvel::ItemDetail* popup = nullptr;
};

TEST_F(ItemCompTest, ABagGemAsksItsTermsAndShowsThem) {
    ItemComp* w = openFromBag(5);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(popup->isVisible()) << "the popup waits hidden below";
    // A leading 00 names the gem by its template id alone; a gem in a socket is asked for with 01
    // and its equipment instead.
    EXPECT_EQ(bodyOf(0x5f00), "00" + u32Hex(5001));

    forget();
    tap(w, "hc");
    tap(w, "zuidazhi");
    EXPECT_TRUE(sent().empty()) << "nothing before the terms";

    // 150 lies between the fee for one (100) and for two (200), so raising the count by one is
    // enough to turn the fee red. It is set before the terms come, since the labels are checked
    // right after them.
    quorvel::UserDataSeed::money(quorvel::g_userData).gold = 150;
    deliver(0x5f01, rubyTerms(5));
    EXPECT_EQ(w->getCount(), 1);
    EXPECT_EQ(text(w, "bsxy1"), "Emerald");
    EXPECT_EQ(text(w, "bssy1"), "X 1");
    EXPECT_EQ(text(w, "shuru"), "1");
    EXPECT_EQ(text(w, "bssy2"), "5/3");
    EXPECT_FALSE(isRed(w, "bssy2"));
    EXPECT_EQ(text(w, "feiyong1"), "100");
    EXPECT_FALSE(isRed(w, "feiyong1"));
    EXPECT_TRUE(w->getSurface()->findComponent("none")->isVisible()) << "no second material";

    // Needs grow with the count: 2 x 3 = 6 gems against 5 owned, 2 x 100 = 200 gold against 150.
    // Both labels turn red, yet the count is accepted.
    w->onNumInput(2, 0);
    EXPECT_EQ(text(w, "bssy2"), "5/6");
    EXPECT_TRUE(isRed(w, "bssy2")) << "owned 5, needed 6";
    EXPECT_EQ(text(w, "feiyong1"), "200");
    EXPECT_TRUE(isRed(w, "feiyong1")) << "150 gold for 200";
    auto* source = dynamic_cast<quorvel::ItemShow*>(w->getSurface()->findCanvas("baoshi2")->getChildByTag(ItemComp::kIconTag));
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->getItemData(), nullptr);
    EXPECT_EQ(source->getItemData()->count, 6) << "the icon shows what is needed";
    w->onNumInput(0, 0);
    EXPECT_EQ(w->getCount(), 2) << "0 from the keypad keeps the count";

    // The result gem (icon 12, blue) is drawn in its canvas.
    frame();
    ui::UEPCanvas* result = w->getSurface()->findCanvas("baoshi1");
    const sg2dtest::Box b = sg2dtest::boxOf(result, result->getContentSize().width, result->getContentSize().height);
    // Red is bounded as well as outrun by blue, so pale pixels, high in every channel, are left
    // out of the count.
    auto blue = [](const sg2dtest::RGBA& c) { return c.b > 140 && c.r < 130 && c.b > c.r + 40; };
    EXPECT_GT(sg2dtest::countPixels(b, blue), 600);
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("QV_SCREENS_DIR", "item_comp", targetWidth(), targetHeight()));

    forget();
    tap(w, "baoshi3");
    EXPECT_EQ(hudStack()->getCurrentMenu(), w) << "no second material to show";
    // The request goes out although both gems and gold fall short: the red labels only warn, and
    // refusing is left to the reply. The count is the last two bytes, low byte first, so 2 is
    // "0200".
    tap(w, "hc");
    EXPECT_EQ(bodyOf(0x5f02), "00" + u32Hex(5001) + "0200");
}

// The divisor is three whatever the terms need for each composition. 7 owned gives 2 at 3 each and
// also at 5 each, and 3 owned at 1 each gives 1, not 3. 2 owned would give 0 and is raised to 1.
// 31 gives 10, which is also the limit in these terms.
TEST_F(ItemCompTest, TheMostButtonDividesTheOwnedGemsByThree) {
    const struct {
        uint16_t owned;
        uint16_t perComposition;
        uint16_t count;
    } cases[] = {{7, 3, 2}, {7, 5, 2}, {2, 3, 1}, {3, 1, 1}, {31, 2, 10}};
    for (const auto& c : cases) {
        ItemComp* w = openFromBag(c.owned);
        ASSERT_NE(w, nullptr);
        deliver(0x5f01, rubyTerms(c.owned, c.perComposition));
        tap(w, "zuidazhi");
        EXPECT_EQ(w->getCount(), c.count) << c.owned << " owned, " << c.perComposition << " each";
        // Each case opens its own popup and window, so the stack is emptied and given two frames
        // before the next one enters.
        hudStack()->requestCloseAll();
        frame();
        frame();
    }
}

// The second material scales with the count as the source does: 2 each at count 3 is 6, against 4
// owned. The 9 Rubies just cover 3 x 3, so the Dust alone falls short.
TEST_F(ItemCompTest, ASecondMaterialIsShownAndItsDetailOpens) {
    ItemComp* w = openFromBag(9);
    ASSERT_NE(w, nullptr);
    deliver(0x5f01, rubyTerms(9, 3, 2));
    EXPECT_FALSE(w->getSurface()->findComponent("none")->isVisible());
    EXPECT_EQ(text(w, "bsxy3"), "Dust");
    EXPECT_EQ(text(w, "bssy3"), "4/2");
    w->onNumInput(3, 0);
    EXPECT_EQ(text(w, "bssy3"), "4/6");
    EXPECT_TRUE(isRed(w, "bssy3"));
    forget();
    // The same tap does nothing when the terms have no second material; here it opens a detail
    // over the window and sends one query, by template id.
    tap(w, "baoshi3");
    auto* detail = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(detail, nullptr) << "the material's template detail";
    EXPECT_EQ(countSent(0x5f04), 1u);
    EXPECT_EQ(bodyOf(0x5f04), u32Hex(7007));
}

// Follows one window through a refusal, an accepted composition and a used-up source. The count is
// raised to 3 first, so that keeping it after the refusal and returning to 1 after the new terms
// can be told apart.
TEST_F(ItemCompTest, CompositionRepliesAndTheCountBackToOne) {
    ItemComp* w = openFromBag(9);
    ASSERT_NE(w, nullptr);
    deliver(0x5f01, rubyTerms(9));
    w->onNumInput(3, 0);

    deliver(0x5f03, itemstest::ItemsTest::refusal("Not enough gold"), 1);
    EXPECT_EQ(noticeText(), "Not enough gold");
    EXPECT_FALSE(w->hasComposed());
    EXPECT_EQ(w->getCount(), 3) << "a refusal keeps the state";

    forget();
    // The empty success reply does two things: it marks the window as having composed, which later
    // makes the inlay page reload, and it sends the terms query again, because the reply carries
    // no new counts.
    deliver(0x5f03, Body());
    EXPECT_TRUE(w->hasComposed());
    EXPECT_EQ(bodyOf(0x5f00), "00" + u32Hex(5001)) << "asks again";
    deliver(0x5f01, rubyTerms(0));
    EXPECT_EQ(w->getCount(), 1);
    EXPECT_EQ(text(w, "bssy2"), "0/3");

    // Terms with 6 owned come first so that the used-up reply has something to clear. That reply
    // has no body: the window keeps the terms it holds and sets only the owned count to 0, so the
    // 3 needed still shows.
    deliver(0x5f01, rubyTerms(6));
    deliver(0x5f01, Body(), ItemComp::kFlagUsedUp);
    EXPECT_EQ(w->getInfo()->sourceGem->count, 0) << "used up: owned 0, no text";
    EXPECT_EQ(text(w, "bssy2"), "0/3");
    EXPECT_TRUE(isRed(w, "bssy2"));

    // A body cut short changes nothing.
    Body whole = rubyTerms(8);
    // The last three bytes are missing. Had the window applied what it could read, the owned count
    // would be 8; it stays at the 0 left by the used-up reply.
    quorvel::SendHandler::dispatch(nettest::reply(0x5f01, whole.prefix(whole.size() - 3)).get());
    EXPECT_EQ(w->getInfo()->sourceGem->count, 0);

    // "shuru" with no count allowed: the red text, no keypad.
    deliver(0x5f01, terms(0, {5001, 9}, 3, {7007, 4}, 0, 100, {5011, 0}));
    tap(w, "shuru");
    EXPECT_EQ(noticeText(), "No count to enter");
    EXPECT_EQ(hudStack()->getCurrentMenu(), w);

    tap(w, "close");
    frame();
    frame();
    EXPECT_TRUE(hudStack()->isEmpty()) << "the hidden popup goes with the window";
}

TEST_F(ItemCompTest, ASocketGemIsNamedByItsEquipmentAndTheInlayPageReloads) {
    ASSERT_TRUE(enter());
    quorvel::ItemMenuUI* f = openFrame(wear(3));
    ASSERT_NE(f, nullptr);
    f->onComponentClicked("setbutton", f->getSurface()->findComponent("setbutton"));
    frame();
    auto* page = dynamic_cast<quorvel::ItemSet*>(f->getCurrentPage());
    ASSERT_NE(page, nullptr);
    Body materials;
    // The inlay page's reply ends with one set gem, in socket 2, its record, and then a zero for
    // no gems offered. The tap on "eq2" needs that gem to open a popup.
    materials.u16(0).str("").u16(5).u8(4).u8(1).u8(2);
    nettest::ItemFields gem;
    gem.templateId = 5001;
    gem.kind = 3;
    gem.flags = 0x40;
    nettest::itemRecord(materials, gem, false);
    materials.u8(0);
    deliver(0x580b, materials);
    page->onComponentClicked("eq2", page->getSurface()->findComponent("eq2"));
    frame();
    auto* gemPopup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(gemPopup, nullptr);

    forget();
    gemPopup->doAction(quorvel::ItemAction::kGemCompose);
    frame();
    auto* w = dynamic_cast<ItemComp*>(hudStack()->getCurrentMenu());
    ASSERT_NE(w, nullptr);
    const std::string equipment = idHex(unit(0x60));
    // The leading 01 marks a gem in a socket. After it come 02 for worn, the equipment's unit id
    // and the socket number, and the gem's template id is not sent at all. The composition request
    // repeats these bytes and adds the count.
    EXPECT_EQ(bodyOf(0x5f00), "0102" + equipment + "02") << "worn equipment, socket 2";
    deliver(0x5f01, rubyTerms(4));
    tap(w, "hc");
    EXPECT_EQ(bodyOf(0x5f02), "0102" + equipment + "02" + "0100");

    deliver(0x5f03, Body());
    // Forgotten after the composed reply and before the close, so the inlay query seen below can
    // only come from closing the window.
    forget();
    tap(w, "close");
    frame();
    frame();
    EXPECT_EQ(bodyOf(0x580a), "02" + equipment) << "the inlay page reloads its gems";
    EXPECT_NE(quorvel::ItemSet::getInstance(), nullptr);
}

// An empty source leaves the window with nothing to ask about. It also ignores terms that arrive
// anyway, so no info is stored, and it can still be closed.
TEST_F(ItemCompTest, WithoutAGemNothingIsAskedOrHeard) {
    ASSERT_TRUE(enter());
    forget();
    ItemComp* w = ItemComp::create(ItemComp::Source());
    ASSERT_NE(w, nullptr);
    hudStack()->addMenu(w, 0);
    frame();
    EXPECT_TRUE(sent().empty());
    deliver(0x5f01, rubyTerms(5));
    EXPECT_EQ(w->getInfo(), nullptr);
    tap(w, "close");
    frame();
    EXPECT_TRUE(hudStack()->isEmpty());
}

// Calls readReply directly, without a window or the fixture. The same flag is read differently by
// message: 2 means used up on the terms reply but a refusal on the composition reply. A refusal
// has to carry its whole text, so a length of 5 followed by two letters is broken, as is an empty
// body.
TEST(ItemCompReply, EachReplyReadsWholeOrIsBroken) {
    using Kind = ItemComp::Reply::Kind;
    const Body good = rubyTerms(5);
    const struct {
        const char* what;
        uint16_t type;
        uint8_t flag;
        std::vector<uint8_t> body;
        Kind kind;
    } cases[] = {
        {"terms", 0x5f01, 0, good.bytes(), Kind::kTerms},
        {"terms cut short", 0x5f01, 0, good.prefix(good.size() - 1), Kind::kBroken},
        {"terms without the result", 0x5f01, 0, good.prefix(40), Kind::kBroken},
        {"used up, nothing read", 0x5f01, 2, {}, Kind::kUsedUp},
        {"refused with text", 0x5f01, 1, Body().str("no").bytes(), Kind::kRefused},
        {"refused, text cut", 0x5f01, 1, {5, 0, 'n', 'o'}, Kind::kBroken},
        {"composed", 0x5f03, 0, {}, Kind::kComposed},
        {"composition refused", 0x5f03, 3, Body().str("gold").bytes(), Kind::kRefused},
        {"composition refused, no text", 0x5f03, 1, {}, Kind::kBroken},
        {"flag 2 on the composition is a refusal", 0x5f03, 2, Body().str("x").bytes(), Kind::kRefused},
    };
    for (const auto& c : cases) {
        nettest::PacketPtr p = nettest::reply(c.type, c.body, c.flag);
        ItemComp::Reply r = ItemComp::readReply(p.get());
        EXPECT_EQ(r.kind, c.kind) << c.what;
        EXPECT_EQ(r.info != nullptr, c.kind == Kind::kTerms) << c.what;
        // The terms are handed over with a reference that the caller has to give back; the other
        // kinds carry none.
        if (r.info != nullptr) r.info->release();
    }
}

}  // namespace
