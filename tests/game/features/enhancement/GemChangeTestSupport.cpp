/*
 * Provides the layouts, reply bodies and opening steps for the gem conversion and exchange tests.
 * SetUp mounts a pack with the picker and both windows, which must happen before one of them is
 * opened. openFromBag() then puts a Ruby in the bag, opens its popup and runs one action;
 * openChange() and openExchange() call it and check the type of the resulting window and its first
 * request. changeInfo() and exchangeInfo() write the replies a test delivers next, and the
 * remaining helpers read labels, colours and visibility back from the surface.
 */
#include "tests/game/features/enhancement/GemChangeTestSupport.h"

#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/features/items/ItemDetail.h"
#include "game/net/PacksackResponse.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TopMessage.h"

namespace gemtest {

namespace {

std::string pickerLayout() {
    // The strip sits inside "total", which covers the whole 960 by 640 window, and its pan scrolls
    // sideways.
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
        // Slots are 150 apart: slot 2 has its canvas at x 210 and its two labels at x 190. The
        // number at the end of each name ties the three together.
        c += box("UECanvas", "baoshi" + k, 60 + 150 * (n - 1), 80, 64, 64, "ff303030") +
             box("UELabel", "bsxy" + k, 40 + 150 * (n - 1), 150, 120, 24) +
             box("UELabel", "bssy" + k, 40 + 150 * (n - 1), 176, 120, 24);
    }
    // Lies within slot 1, which spans 60 to 124 across and 80 to 144 down.
    c += box("UEImageBox", "wenhao", 70, 90, 40, 40, "ffc0c000");
    c += box("UEButton", "shuru", 60, 240, 100, 30, "ff404040") + box("UEButton", "zuidazhi", 170, 240, 60, 30, "ff406040");
    c += box("UELabel", "feiyong1", 260, 240, 160, 30) + box("UEButton", "hc", 440, 300, 120, 40, "ff604040");
    c += box("UEButton", "close", 600, 20, 40, 30, "ff803030");
    return widgettest::layout(name, 960, 640, box("UECanvas", "totalcontainers", 0, 0, 960, 640, "", c));
}

}  // namespace

nettest::ItemFields gemFields(uint32_t templateId, uint16_t count, uint16_t iconId, const std::string& name) {
    nettest::ItemFields f;
    f.templateId = templateId;
    // The unit id is derived from the template, so 7001 becomes 0x0700000000001b59. Two records of
    // one template therefore share their unit id.
    f.unitId = 0x0700000000000000ull + templateId;
    f.count = count;
    f.iconId = iconId;
    f.kind = 3;
    f.quality = 2;
    f.name = name;
    return f;
}

Body changeInfo(uint16_t sourceCount, uint32_t gold, uint16_t materialCount, uint32_t perUnit, uint8_t waived,
                const std::vector<Target>& targets) {
    Body b;
    nettest::itemRecord(b, gemFields(kRuby, sourceCount, 13, "Ruby"), false);
    b.u32(gold);
    nettest::itemRecord(b, gemFields(7001, materialCount, 12, "Dust"), false);
    // The number of targets is a single byte, so a list can hold at most 255.
    b.u32(perUnit).u8(waived).u8(uint32_t(targets.size()));
    for (const Target& t : targets) {
        // Two records per target, in this order: the gem to choose with the count held, then its
        // product with a count of 1.
        nettest::itemRecord(b, gemFields(t.choice, t.choiceCount, 12, "Choice"), false);
        nettest::itemRecord(b, gemFields(t.product, 1, 13, "Product"), false);
    }
    return b;
}

Body exchangeInfo(uint16_t sourceCount, const std::vector<std::pair<uint32_t, uint16_t>>& targets, uint32_t gold) {
    Body b;
    // Unlike the conversion reply, this one writes the gem's fields directly, counts its targets
    // in two bytes and puts the gold last.
    b.u32(kRuby).str("Ruby").u16(sourceCount).u16(13).u8(2).u8(0).u16(uint32_t(targets.size()));
    for (const auto& [id, count] : targets) b.u32(id).str("Topaz").u16(count).u16(12).u8(3).u8(7);
    return b.u32(gold);
}

std::string u32Hex(uint32_t v) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (int k = 0; k < 4; ++k) {
        // Lowest byte first, to match the bodies as sent: 6002 is 0x1772 and becomes "72170000".
        const uint8_t b = uint8_t(v >> (8 * k));
        out += d[b >> 4];
        out += d[b & 15];
    }
    return out;
}

// --- GemChangeTest ---

void GemChangeTest::SetUp() {
    enhancetest::EnhancementTest::SetUp();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/zhuanyuan/ui_zhuangyuan2.gui.xml", pickerLayout());
    // Conversion uses four slots and exchange two. The name inside each layout is the same as its
    // file name.
    w.add("/ui_edit/hecheng/ui_bianhuan.gui.xml", gemWindowLayout("ui_bianhuan", 4));
    w.add("/ui_edit/hecheng/ui_duihuan.gui.xml", gemWindowLayout("ui_duihuan", 2));
    const std::string pack = layouts.roots->tmp().file("gems.pak");
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
}

// Returns whatever menu is on top after the action, or null when entering the world fails. The
// callers cast the result to the window they expect.
quorvel::MenuController* GemChangeTest::openFromBag(int action) {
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
    // Sets both action bits, so the same Ruby can offer conversion (44) and exchange (51).
    ruby->flags = 0x20000 | 0x200000;
    quorvel::g_userData->getPack1Items()->setItem(0, ruby);
    quorvel::ItemDetail* p = quorvel::ItemDetail::createForOwnItem(ruby, 2, 1, 0);
    hudStack()->addMenu(p, 0);
    frame();
    EXPECT_EQ(p->getActionState(action), quorvel::ItemDetail::kOffered);
    // Must come before the action: the callers check the request that the action itself sends.
    forget();
    p->doAction(action);
    frame();
    return hudStack()->getCurrentMenu();
}

ItemChange* GemChangeTest::openChange() {
    // The cast gives null for a failed entry and for a different window alike, and the request is
    // then not checked.
    auto* w = dynamic_cast<ItemChange*>(openFromBag(44));
    if (w != nullptr) {
        EXPECT_EQ(bodyOf(0x5f18), u32Hex(kRuby));
    }
    return w;
}

ItemExchange* GemChangeTest::openExchange() {
    auto* w = dynamic_cast<ItemExchange*>(openFromBag(51));
    if (w != nullptr) {
        EXPECT_EQ(bodyOf(0x5f2c), u32Hex(kRuby));
    }
    return w;
}

std::string GemChangeTest::label(ui::UESurfaceNode* s, const std::string& name) {
    qv_uiedit::UEComponent* c = s->findComponent(name);
    if (auto* l = dynamic_cast<qv_uiedit::UELabel*>(c)) return l->getText();
    if (auto* b = dynamic_cast<qv_uiedit::UEButton*>(c)) return b->getText();
    // Tells a missing or unsuitable component apart from one whose text is empty. Buttons are read
    // too, because "shuru" shows the quantity as a button.
    return "?";
}

bool GemChangeTest::red(ui::UESurfaceNode* s, const std::string& name) {
    auto* l = dynamic_cast<qv_uiedit::UELabel*>(s->findComponent(name));
    if (l == nullptr || l->getLabel() == nullptr) return false;
    const sg2d::sgColor3B& c = l->getLabel()->getColor();
    // Only pure red counts. A missing label also gives false, so a test should read its text as
    // well.
    return c.r == 255 && c.g == 0 && c.b == 0;
}

void GemChangeTest::quiet() {
    // Overwrites the last notice with "-", so that the same text appearing again can be noticed.
    if (quorvel::TopMessage* top = quorvel::TopMessage::getInstance()) top->addMessage("-", 0xFFFFFF, 0);
}

bool GemChangeTest::shown(ui::UESurfaceNode* s, const std::string& name) {
    qv_uiedit::UEComponent* c = s->findComponent(name);
    // A component that does not exist counts as not shown.
    return c != nullptr && c->isVisible();
}

}  // namespace gemtest
