// Gem conversion and exchange: opened from a bag gem's popup, the pickers'
// strips and the pick handed back through the gem's popup, the quantity's
// limits, the requests and the replies (success, used up, refusals).
#include <gtest/gtest.h>

#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/core/Pack.h"
#include "game/features/enhancement/GemChange.h"
#include "game/features/enhancement/GemExchange.h"
#include "game/features/enhancement/GemPicker.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/net/GemMessages.h"
#include "game/net/PacksackResponse.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "tests/game/features/enhancement/EnhancementTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using enhancetest::Body;
using itemstest::box;
using quorvel::ItemChange;
using quorvel::ItemExchange;
using quorvel::ItemExchangeGemSelect;
using quorvel::ItemGemSelect;

constexpr uint32_t kRuby = 5001;

std::string pickerLayout() {
    const std::string strip = box("UECanvas", "fw", 40, 0, 600, 100, "ff202838",
                                  box("UEScrollPan", "zz", 10, 10, 580, 80, "", "", "EnableScrollH=\"true\""));
    return widgettest::layout("ui_zhuangyuan2", 960, 640,
                              box("UECanvas", "total", 0, 0, 960, 640, "", strip));
}

// The slots, their name and count labels, and the controls both windows use.
std::string gemWindowLayout(const char* name, int slots) {
    std::string c;
    for (int n = 1; n <= slots; ++n) {
        const std::string k = std::to_string(n);
        c += box("UECanvas", "baoshi" + k, 60 + 150 * (n - 1), 80, 64, 64, "ff303030") +
             box("UELabel", "bsxy" + k, 40 + 150 * (n - 1), 150, 120, 24) +
             box("UELabel", "bssy" + k, 40 + 150 * (n - 1), 176, 120, 24);
    }
    c += box("UEImageBox", "wenhao", 70, 90, 40, 40, "ffc0c000");
    c += box("UEButton", "shuru", 60, 240, 100, 30, "ff404040") + box("UEButton", "zuidazhi", 170, 240, 60, 30, "ff406040");
    c += box("UELabel", "feiyong1", 260, 240, 160, 30) + box("UEButton", "hc", 440, 300, 120, 40, "ff604040");
    c += box("UEButton", "close", 600, 20, 40, 30, "ff803030");
    return widgettest::layout(name, 960, 640, box("UECanvas", "totalcontainers", 0, 0, 960, 640, "", c));
}

nettest::ItemFields gemFields(uint32_t templateId, uint16_t count, uint16_t iconId = 13, const std::string& name = "Gem") {
    nettest::ItemFields f;
    f.templateId = templateId;
    f.unitId = 0x0700000000000000ull + templateId;
    f.count = count;
    f.iconId = iconId;
    f.kind = 3;
    f.quality = 2;
    f.name = name;
    return f;
}

struct Target {
    uint32_t choice;
    uint16_t choiceCount;
    uint32_t product;
};

Body changeInfo(uint16_t sourceCount, uint32_t gold, uint16_t materialCount, uint32_t perUnit, uint8_t waived,
                const std::vector<Target>& targets) {
    Body b;
    nettest::itemRecord(b, gemFields(kRuby, sourceCount, 13, "Ruby"), false);
    b.u32(gold);
    nettest::itemRecord(b, gemFields(7001, materialCount, 12, "Dust"), false);
    b.u32(perUnit).u8(waived).u8(uint32_t(targets.size()));
    for (const Target& t : targets) {
        nettest::itemRecord(b, gemFields(t.choice, t.choiceCount, 12, "Choice"), false);
        nettest::itemRecord(b, gemFields(t.product, 1, 13, "Product"), false);
    }
    return b;
}

Body exchangeInfo(uint16_t sourceCount, const std::vector<std::pair<uint32_t, uint16_t>>& targets, uint32_t gold) {
    Body b;
    b.u32(kRuby).str("Ruby").u16(sourceCount).u16(13).u8(2).u8(0).u16(uint32_t(targets.size()));
    for (const auto& [id, count] : targets) b.u32(id).str("Topaz").u16(count).u16(12).u8(3).u8(7);
    return b.u32(gold);
}

std::string u32Hex(uint32_t v) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (int k = 0; k < 4; ++k) {
        const uint8_t b = uint8_t(v >> (8 * k));
        out += d[b >> 4];
        out += d[b & 15];
    }
    return out;
}

class GemChangeTest : public enhancetest::EnhancementTest {
protected:
    void SetUp() override {
        enhancetest::EnhancementTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/zhuanyuan/ui_zhuangyuan2.gui.xml", pickerLayout());
        w.add("/ui_edit/hecheng/ui_bianhuan.gui.xml", gemWindowLayout("ui_bianhuan", 4));
        w.add("/ui_edit/hecheng/ui_duihuan.gui.xml", gemWindowLayout("ui_duihuan", 2));
        const std::string pack = layouts.roots->tmp().file("gems.pak");
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    }

    // A Ruby in bag slot 0, its popup, then its "convert" (44) or
    // "exchange" (51): the window the opener made.
    quorvel::MenuController* openFromBag(int action) {
        if (!enter()) return nullptr;
        auto* bag = new quorvel::PacksackResponse();
        bag->makeEmpty(1);
        quorvel::g_userData->setPack1(bag);
        auto* ruby = new quorvel::PropItemDisplay();
        ruby->templateId = kRuby;
        ruby->unitId = std::make_unique<quorvel::UnitId>(unit(0x43));
        ruby->kind = 3;
        ruby->count = 5;
        ruby->iconId = 13;
        ruby->name = "Ruby";
        ruby->flags = 0x20000 | 0x200000;
        quorvel::g_userData->getPack1Items()->setItem(0, ruby);
        quorvel::ItemDetail* p = quorvel::ItemDetail::createForOwnItem(ruby, 2, 1, 0);
        hudStack()->addMenu(p, 0);
        frame();
        EXPECT_EQ(p->getActionState(action), quorvel::ItemDetail::kOffered);
        forget();
        p->doAction(action);
        frame();
        return hudStack()->getCurrentMenu();
    }
    ItemChange* openChange() {
        auto* w = dynamic_cast<ItemChange*>(openFromBag(44));
        if (w != nullptr) {
            EXPECT_EQ(bodyOf(0x5f18), u32Hex(kRuby));
        }
        return w;
    }
    ItemExchange* openExchange() {
        auto* w = dynamic_cast<ItemExchange*>(openFromBag(51));
        if (w != nullptr) {
            EXPECT_EQ(bodyOf(0x5f2c), u32Hex(kRuby));
        }
        return w;
    }
    template <class W>
    void touch(W* w, const std::string& name) {
        w->onComponentClicked(name, w->getSurface()->findComponent(name));
        frame();
    }
    static std::string label(ui::UESurfaceNode* s, const std::string& name) {
        qv_uiedit::UEComponent* c = s->findComponent(name);
        if (auto* l = dynamic_cast<qv_uiedit::UELabel*>(c)) return l->getText();
        if (auto* b = dynamic_cast<qv_uiedit::UEButton*>(c)) return b->getText();
        return "?";
    }
    static bool red(ui::UESurfaceNode* s, const std::string& name) {
        auto* l = dynamic_cast<qv_uiedit::UELabel*>(s->findComponent(name));
        if (l == nullptr || l->getLabel() == nullptr) return false;
        const sg2d::sgColor3B& c = l->getLabel()->getColor();
        return c.r == 255 && c.g == 0 && c.b == 0;
    }
    // Another notice over the last, so the next one is seen to come.
    static void quiet() {
        if (quorvel::TopMessage* top = quorvel::TopMessage::getInstance()) top->addMessage("-", 0xFFFFFF, 0);
    }
    static bool shown(ui::UESurfaceNode* s, const std::string& name) {
        qv_uiedit::UEComponent* c = s->findComponent(name);
        return c != nullptr && c->isVisible();
    }
};

TEST_F(GemChangeTest, ConversionPickerStripHandsTheIndexBackThroughThePopup) {
    ItemChange* w = openChange();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getSurface(), nullptr) << "nothing is drawn before the reply";
    deliver(0x5f19, changeInfo(5, 10, 7, 2, 0, {{6001, 3, 6101}, {6002, 9, 6102}, {6003, 4, 6103}}));
    ASSERT_NE(w->getSurface(), nullptr);

    touch(w, "baoshi3");
    ItemGemSelect* picker = ItemGemSelect::getInstance();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(hudStack()->getCurrentMenu(), picker);
    const float width = picker->getIcon(0)->getContentSize().width;
    for (int i = 0; i < 3; ++i) {
        quorvel::ItemShow* icon = picker->getIcon(size_t(i));
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->getPositionX(), float(i) * (width + 4)) << i;
        EXPECT_EQ(icon->getTag(), i);
        EXPECT_EQ(icon->getActionValue(), i);
    }
    EXPECT_EQ(picker->getIcon(3), nullptr);

    picker->onComponentClicked("fw", nullptr);
    picker->actionPerformed(nullptr, nullptr);
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), picker) << "only an icon or \"total\" acts";

    forget();
    picker->actionPerformed(picker->getIcon(1), nullptr);
    frame();
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getSource(), 26);
    EXPECT_EQ(popup->getPickerValue(), 1u);
    EXPECT_EQ(bodyOf(0x5f22), u32Hex(6002)) << "the popup asks for the chosen gem";

    popup->doAction(quorvel::ItemAction::kGemTarget);
    frame();
    frame();
    EXPECT_EQ(w->getSelected(), 1);
    EXPECT_EQ(w->getQuantity(), 1);
    EXPECT_EQ(ItemGemSelect::getInstance(), nullptr) << "the choice closes the picker";
    EXPECT_EQ(hudStack()->getCurrentMenu(), w);
    EXPECT_EQ(label(w->getSurface(), "bsxy3"), "Choice");
    EXPECT_EQ(label(w->getSurface(), "bssy3"), "9/1");
    EXPECT_EQ(label(w->getSurface(), "bssy1"), "X 1");
    EXPECT_FALSE(shown(w->getSurface(), "wenhao"));
    EXPECT_EQ(w->getSurface()->findCanvas("baoshi1")->getTag(), 6102);

    // "total" closes a picker.
    touch(w, "baoshi3");
    ASSERT_NE(ItemGemSelect::getInstance(), nullptr);
    ItemGemSelect::getInstance()->onComponentClicked("total", nullptr);
    frame();
    frame();
    EXPECT_EQ(ItemGemSelect::getInstance(), nullptr);
}

TEST_F(GemChangeTest, ANewReplyClosesThePickerAndAStalePickIsIgnored) {
    ItemChange* w = openChange();
    ASSERT_NE(w, nullptr);
    deliver(0x5f19, changeInfo(5, 10, 7, 2, 0, {{6001, 3, 6101}, {6002, 9, 6102}}));
    touch(w, "baoshi3");
    ItemGemSelect* picker = ItemGemSelect::getInstance();
    ASSERT_NE(picker, nullptr);
    picker->actionPerformed(picker->getIcon(1), nullptr);
    frame();
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    popup->retain();

    deliver(0x5f19, changeInfo(5, 10, 7, 2, 0, {{6005, 3, 6105}}));
    picker->actionPerformed(picker->getIcon(0), nullptr);  // the closing picker forgot the old list
    frame();
    frame();
    EXPECT_EQ(ItemGemSelect::getInstance(), nullptr);
    EXPECT_EQ(hudStack()->getCurrentMenu(), w) << "the picker went, and the popup over it";
    popup->doAction(quorvel::ItemAction::kGemTarget);
    frame();
    EXPECT_EQ(w->getSelected(), -1) << "index 1 is not in the new list of one";
    popup->release();
}

TEST_F(GemChangeTest, TheMaximumFollowsTheCountsAndTheMaterial) {
    const struct {
        uint16_t source, choice, material;
        uint32_t perUnit;
        uint8_t waived;
        int maximum;
    } cases[] = {
        {5, 3, 7, 2, 0, 3}, {5, 3, 7, 2, 1, 3}, {5, 10, 7, 2, 0, 3}, {5, 10, 7, 2, 1, 5},
        {0, 3, 7, 2, 0, 1}, {5, 10, 3, 0, 0, 3},  // a per-unit 0 counts as 1
        {5, 10, 1, 2, 0, 1},
    };
    ItemChange* w = openChange();
    ASSERT_NE(w, nullptr);
    for (const auto& c : cases) {
        deliver(0x5f19, changeInfo(c.source, 10, c.material, c.perUnit, c.waived, {{6001, c.choice, 6101}}));
        EXPECT_EQ(w->getSelected(), -1);
        w->selectTarget(0, 1);
        touch(w, "zuidazhi");
        EXPECT_EQ(w->getQuantity(), c.maximum) << c.source << " " << c.choice << " " << c.material << " " << int(c.waived);
        EXPECT_EQ(label(w->getSurface(), "shuru"), std::to_string(c.maximum));
    }
}

TEST_F(GemChangeTest, QuantityCostsAndRequests) {
    ItemChange* w = openChange();
    ASSERT_NE(w, nullptr);
    quorvel::g_userData->setGold(100);
    deliver(0x5f19, changeInfo(5, 0xFFFFFFFFu, 7, 2, 0, {{6001, 10, 6101}}));
    ui::UESurfaceNode* s = w->getSurface();
    EXPECT_TRUE(shown(s, "wenhao"));
    EXPECT_FALSE(shown(s, "bsxy3"));
    for (const char* name : {"zuidazhi", "hc", "shuru"}) {
        quiet();
        touch(w, name);
        EXPECT_EQ(noticeText(), "t0/1112") << name << " without a target";
    }
    w->selectTarget(0, 1);

    w->onNumInput(3, 0);
    EXPECT_EQ(w->getQuantity(), 3);
    w->onNumInput(0, 0);
    EXPECT_EQ(w->getQuantity(), 3) << "a keypad 0 keeps the quantity";
    EXPECT_EQ(label(s, "bssy2"), "5/3");
    EXPECT_FALSE(red(s, "bssy2"));
    EXPECT_EQ(label(s, "bssy4"), "7/6");
    EXPECT_EQ(label(s, "feiyong1"), "12884901885") << "three times the largest cost, in 64 bits";
    EXPECT_TRUE(red(s, "feiyong1"));

    forget();
    touch(w, "hc");
    EXPECT_EQ(bodyOf(0x5f20), u32Hex(kRuby) + u32Hex(6001) + u32Hex(3));
    w->onNumInput(4, 0);
    EXPECT_TRUE(red(s, "bssy4")) << "8 needed, 7 held";
    forget();
    quiet();
    touch(w, "hc");
    EXPECT_EQ(noticeText(), "t0/1114");
    EXPECT_TRUE(sent().empty());

    touch(w, "shuru");
    auto* pad = dynamic_cast<quorvel::NumInput*>(hudStack()->getCurrentMenu());
    ASSERT_NE(pad, nullptr) << "the keypad on the window's own stack";
    pad->close();
    frame();
    frame();

    deliver(0x5f21, refusal("Not now"), 1);
    EXPECT_EQ(noticeText(), "Not now");
    EXPECT_EQ(w->getQuantity(), 4) << "a refused conversion keeps the state";
    forget();
    deliver(0x5f21, Body());
    EXPECT_EQ(bodyOf(0x5f18), u32Hex(kRuby)) << "asked again";
    deliver(0x5f19, changeInfo(2, 10, 5, 2, 0, {{6001, 10, 6101}}));
    EXPECT_EQ(w->getQuantity(), 1);
    EXPECT_EQ(w->getSelected(), -1);
}

TEST_F(GemChangeTest, UsedUpLowersTheCountsAndOtherFlagsClose) {
    ItemChange* w = openChange();
    ASSERT_NE(w, nullptr);
    deliver(0x5f19, Body(), 2);
    EXPECT_EQ(w->getSurface(), nullptr) << "used up before any info changes nothing";
    deliver(0x5f19, changeInfo(5, 10, 7, 2, 0, {{6001, 10, 6101}}));
    w->selectTarget(0, 1);
    w->onNumInput(3, 0);
    deliver(0x5f19, Body(), 2);
    ASSERT_NE(w->getInfo(), nullptr);
    EXPECT_EQ(w->getInfo()->sourceGem->count, 0);
    EXPECT_EQ(w->getInfo()->material->count, 1) << "7 less 3 x 2";
    EXPECT_EQ(w->getSelected(), -1);
    EXPECT_EQ(w->getQuantity(), 1);
    EXPECT_TRUE(red(w->getSurface(), "bssy2"));
    quiet();
    touch(w, "baoshi3");
    EXPECT_EQ(noticeText(), "t0/1114") << "nothing left to convert";
    EXPECT_EQ(ItemGemSelect::getInstance(), nullptr);

    deliver(0x5f19, changeInfo(5, 10, 7, 2, 0, {}));
    quiet();
    touch(w, "baoshi3");
    EXPECT_EQ(noticeText(), "t0/1115");

    deliver(0x5f19, refusal("Gone <b>away</b>"), 1);
    EXPECT_EQ(noticeText(), "Gone <b>away</b>");
    frame();
    frame();
    EXPECT_EQ(ItemChange::getInstance(), nullptr) << "a refused info closes the window";
}

TEST_F(GemChangeTest, ExchangeWindow) {
    ItemExchange* w = openExchange();
    ASSERT_NE(w, nullptr);
    deliver(0x5f2d, exchangeInfo(0, {{5002, 8}, {5003, 2}}, 40));
    ui::UESurfaceNode* s = w->getSurface();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(w->maxQuantity(), 1) << "source count 0";
    EXPECT_TRUE(red(s, "bssy1"));
    quiet();
    touch(w, "baoshi2");
    EXPECT_EQ(noticeText(), "t0/1122");
    touch(w, "hc");
    EXPECT_EQ(noticeText(), "t0/1123");

    deliver(0x5f2d, exchangeInfo(6, {{5002, 8}, {5003, 2}}, 40));
    EXPECT_FALSE(red(s, "bssy1"));
    EXPECT_TRUE(shown(s, "wenhao"));
    EXPECT_FALSE(shown(s, "bsxy2"));
    touch(w, "baoshi2");
    ItemExchangeGemSelect* picker = ItemExchangeGemSelect::getInstance();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->getIcon(1), nullptr);
    EXPECT_FLOAT_EQ(picker->getIcon(1)->getPositionX(), picker->getIcon(0)->getContentSize().width + 4);
    ASSERT_NE(picker->getIcon(0)->getItemData(), nullptr);
    EXPECT_EQ(picker->getIcon(0)->getItemData()->count, 8) << "the brief record's own count";
    forget();
    picker->actionPerformed(picker->getIcon(1), nullptr);
    frame();
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(bodyOf(0x5f30), u32Hex(5003) + "07");
    popup->doAction(quorvel::ItemAction::kGemTarget);
    frame();
    frame();
    EXPECT_EQ(w->getSelected(), 1);
    EXPECT_EQ(ItemExchangeGemSelect::getInstance(), nullptr);
    EXPECT_EQ(label(s, "bssy2"), "X 1");
    EXPECT_FALSE(shown(s, "wenhao"));

    touch(w, "zuidazhi");
    EXPECT_EQ(w->getQuantity(), 6);
    EXPECT_EQ(label(s, "feiyong1"), "240");
    forget();
    touch(w, "hc");
    EXPECT_EQ(bodyOf(0x5f2e), u32Hex(kRuby) + u32Hex(5003) + u32Hex(6));
    deliver(0x5f2f, Body());
    EXPECT_EQ(bodyOf(0x5f2c), u32Hex(kRuby));
    deliver(0x5f2d, Body(), 2);
    EXPECT_EQ(w->getInfo()->sourceGem.count, 0);
    EXPECT_EQ(w->getSelected(), -1);

    deliver(0x5f2d, exchangeInfo(6, {}, 40));
    quiet();
    touch(w, "baoshi2");
    EXPECT_EQ(noticeText(), "t0/1121");

    deliver(0x5f2f, refusal("Not today"), 1);
    EXPECT_EQ(noticeText(), "Not today");
    EXPECT_EQ(ItemExchange::getInstance(), w) << "a refused exchange keeps the window";
    deliver(0x5f2d, refusal("Gone"), 3);
    frame();
    frame();
    EXPECT_EQ(ItemExchange::getInstance(), nullptr) << "a refused info closes it";
}

TEST_F(GemChangeTest, TheChosenTargetIsDrawnInItsSlot) {
    ItemChange* w = openChange();
    ASSERT_NE(w, nullptr);
    deliver(0x5f19, changeInfo(5, 10, 7, 2, 0, {{6001, 10, 6101}}));
    w->selectTarget(0, 1);
    frame();
    // The target (icon 12, blue) and the product (icon 13, green) in their slots.
    auto count = [](ui::UEPCanvas* c, bool blue) {
        const sg2dtest::Box b = sg2dtest::boxOf(c, c->getContentSize().width, c->getContentSize().height);
        if (blue) return sg2dtest::countPixels(b, [](const sg2dtest::RGBA& p) { return p.b > p.r + 40 && p.b >= p.g; });
        return sg2dtest::countPixels(b, [](const sg2dtest::RGBA& p) { return p.g > 180 && p.r < 150 && p.b < 150; });
    };
    EXPECT_GT(count(w->getSurface()->findCanvas("baoshi3"), true), 600);
    EXPECT_GT(count(w->getSurface()->findCanvas("baoshi1"), false), 600);
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("QV_SCREENS_DIR", "gem_change", targetWidth(), targetHeight()));
}

}  // namespace
