#include "tests/game/features/npc_services/NpcShopTestSupport.h"

namespace shoptest {

std::string hidden(std::string element) {
    const std::string on = "visible=\"true\"";
    element.replace(element.find(on), on.size(), "visible=\"false\"");
    return element;
}

std::string cells(int n, int size) {
    std::string out;
    for (int i = 1; i <= n; ++i) {
        out += box("UECanvas", std::to_string(i), 4 + (size + 4) * ((i - 1) % 5), 4 + (size + 4) * ((i - 1) / 5),
                   size, size, "ff202020");
    }
    return out;
}

std::string bagGrid(int x, int y) {
    std::string pages;
    for (int p = 0; p < 4; ++p) pages += box("UECanvas", "uilistbaseitem" + std::to_string(p), 224 * p, 0, 224, 180, "", cells(20, 40));
    return box("UECanvas", "packsack", x, y, 224, 180, "ff101010",
               box("UEScrollPan", "wk", 0, 0, 224, 180, "", pages, "EnableScrollH=\"true\""));
}

std::string shopLayout() {
    std::string tabs;
    for (int n = 1; n <= 4; ++n) tabs += box("UEToggleButton", "page" + std::to_string(n), 70 * (n - 1), 0, 66, 30, "ff404060");
    std::string currency;
    for (const char* n : {"", "1", "2", "3", "4"}) {
        currency += box("UEImageBox", std::string("diamondimage") + n, 10, 300, 30, 20, "ff505050") +
                    box("UELabel", std::string("diamondshowed") + n, 50, 300, 80, 20);
    }
    currency += box("UEImageBox", "goldimage", 140, 300, 30, 20, "ff806020") + box("UELabel", "goldshowed", 180, 300, 80, 20);
    currency += hidden(box("UECanvas", "zckuang", 10, 330, 300, 24, "",
                           box("UELabel", "2", 0, 0, 90, 20) + box("UELabel", "4", 100, 0, 90, 20) +
                               box("UELabel", "zcjf", 200, 0, 90, 20)));
    currency += hidden(box("UECanvas", "jjckuang", 10, 360, 300, 24, "",
                           box("UELabel", "6", 0, 0, 90, 20) + box("UELabel", "8", 100, 0, 90, 20) +
                               box("UELabel", "jjcjf", 200, 0, 90, 20)));
    const std::string page = box("UEFileNode", "sd1", 0, 0, 300, 120, "",
                                 box("UECanvas", "uilistbaseitem", 0, 0, 300, 120, "ff181818", cells(kGoodsCells, 52)));
    const std::string body = box("UECanvas", "uimenulist", 10, 10, 280, 30, "", tabs) +
                             box("UECanvas", "shopshow", 10, 50, 300, 120, "", page) + currency +
                             hidden(box("UEButton", "huoquliquan", 10, 400, 80, 30, "ff305030")) +
                             box("UEButton", "kuaisuchushou", 100, 400, 80, 30, "ff503030") +
                             box("UEButton", "close", 900, 10, 40, 30, "ff803030") + bagGrid(400, 50);
    std::string xml = widgettest::layout("ui_shangdian", 960, 640, body);
    return xml;
}

std::string quickSaleLayout() {
    std::string body;
    for (int n = 1; n <= 4; ++n) body += box("UEToggleButton", "button" + std::to_string(n), 20, 20 + 40 * (n - 1), 120, 30, "ff404040");
    body += box("UEButton", "button5", 20, 200, 100, 30, "ff308030") + box("UEButton", "close", 200, 10, 40, 30, "ff803030");
    return widgettest::layout("ui_kuaisuchushou", 300, 260, body);
}

std::string depotLayout() {
    std::string pages, storeTabs, bagTabs;
    for (int p = 1; p <= 5; ++p) pages += box("UEFileNode", "bg" + std::to_string(p), 224 * (p - 1), 0, 224, 180, "", cells(20, 40));
    for (int n = 1; n <= 5; ++n) storeTabs += box("UEToggleButton", "but" + std::to_string(n), 40 * (n - 1), 0, 36, 24, "ff404040");
    for (int n = 6; n <= 9; ++n) bagTabs += box("UEToggleButton", "but" + std::to_string(n), 400 + 40 * (n - 6), 240, 36, 24, "ff404040");
    const std::string store = box("UECanvas", "shopshow", 10, 50, 224, 180, "ff101010",
                                  box("UEScrollPan", "nk8", 0, 0, 224, 180, "", pages, "EnableScrollH=\"true\""));
    return widgettest::layout("ui_cangku", 960, 640,
                              store + box("UECanvas", "nk9", 10, 240, 200, 24, "", storeTabs) + bagTabs +
                                  bagGrid(400, 50) + box("UEButton", "zhenglianniu", 10, 280, 80, 30, "ff404080") +
                                  box("UEButton", "close", 900, 10, 40, 30, "ff803030"));
}

Body goodsRecord(uint8_t cell, uint16_t badge, uint16_t count, const std::string& name) {
    Body b;
    b.u8(cell).u16(badge).u8(0);
    b.u32(800 + cell).id(0x0700000000000200ull + cell).u16(count).str(name).u8(2).u8(0).u8(1);
    b.u16(12).u16(0).u16(0).u32(0).u32(0).u16(0).u32(10).u16(0).u8(1);
    return b;
}

Body goodsBody(const std::vector<PageSpec>& pages) {
    Body b;
    b.u8(uint32_t(pages.size()));
    for (const PageSpec& p : pages) {
        b.str(p.name).u32(p.id).u8(uint32_t(p.goods.size()));
        for (const auto& [cell, badge] : p.goods) b.append(goodsRecord(cell, badge, 5, "Goods" + std::to_string(cell)));
    }
    return b;
}

Body storeBody(uint16_t capacity, uint16_t opened, const std::vector<uint16_t>& slots,
                      uint32_t templateBase) {
    Body b;
    b.u16(capacity).u16(opened).u16(uint32_t(slots.size()));
    for (uint16_t slot : slots) {
        b.u16(slot).u32(templateBase + slot).id(0x0700000000000300ull + slot).u16(1).str("Stored").u8(2).u8(0).u8(1);
        b.u16(12).u16(0).u16(0).u32(0).u32(0).u16(0).u32(10).u16(0).u8(1);
    }
    return b;
}

// --- NpcShopTest ---

void NpcShopTest::SetUp() {
    itemstest::ItemsTest::SetUp();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/shangdian/ui_shangdian.gui.xml", shopLayout());
    w.add("/ui_edit/shangdian/ui_kuaisuchushou.gui.xml", quickSaleLayout());
    w.add("/ui_edit/cangku/ui_cangku.gui.xml", depotLayout());
    // The bag screen the bag's own shop lies over.
    w.add("/ui_edit/beibao/ui_beiba.gui.xml",
          widgettest::layout("ui_beiba", 960, 640,
                             box("UECanvas", "totalcontainers", 0, 0, 700, 400, "",
                                 box("UECanvas", "equipshow", 0, 0, 140, 320) + bagGrid(150, 10))));
    const std::string pack = layouts.roots->tmp().file("shop.pak");
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("ui_edit/res/big_picture/icon/icon12.png"),
                                                  itemstest::solid(14, 14, 255, 0, 0)));
}

void NpcShopTest::bag(const std::vector<uint16_t>& slots) {
    nettest::PacketPtr p = nettest::reply(0x2501, storeBody(80, 45, slots, 700));
    auto* model = new quorvel::PacksackResponse();
    EXPECT_TRUE(model->decodePack(p.get(), 1));
    quorvel::g_userData->setPack1(model);
}

quorvel::NpcPackResponse* NpcShopTest::decodeGoods(const Body& body) {
    nettest::PacketPtr p = nettest::reply(0x2601, body);
    auto* goods = new quorvel::NpcPackResponse();
    EXPECT_TRUE(goods->decode(p.get()));
    return goods;
}

quorvel::NpcTradeUI* NpcShopTest::openShop(int kind, const Body& goods, const quorvel::UnitId& id) {
    quorvel::NpcTrade* window = quorvel::NpcTrade::create(id, decodeGoods(goods), nullptr, kind);
    if (window == nullptr) return nullptr;
    hudStack()->addMenu(window, 0);
    frame();
    return window->getShop();
}

Body NpcShopTest::twoPagesAndBuyBack() {
    return goodsBody({{"Arms", 1, {{0, 12}, {1, 0}, {3, 12}}}, {"Potions", 2, {{0, 0}}}, {"Back", 3, {{0, 0}}}});
}

void NpcShopTest::command(ui::ActionListener* to, ui::UIComponent* source, const std::string& name, int value) {
    ui::Action action(name);
    action.setValue(value);
    ui::ActionEvent event(source, &action);
    to->actionPerformed(source, &event);
}

void NpcShopTest::click(ui::UECompTouchListener* to, ui::UESurfaceNode* surface, const std::string& name) {
    qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
    ASSERT_NE(c, nullptr) << name;
    to->onSurfaceComponentClicked(surface, c);
    to->onComponentClicked(name, c);
}

std::string NpcShopTest::labelText(ui::UESurfaceNode* surface, const std::string& name) {
    ui::UEPLabel* l = surface != nullptr ? surface->findLabel(name) : nullptr;
    return l != nullptr ? l->getText() : std::string("<none>");
}

std::string NpcShopTest::labelIn(ui::UESurfaceNode* surface, const std::string& canvas, const std::string& name) {
    qv_uiedit::UEComponent* box = surface != nullptr ? surface->findComponent(canvas) : nullptr;
    auto* l = box != nullptr ? dynamic_cast<ui::UEPLabel*>(box->findChildByName(name, true)) : nullptr;
    return l != nullptr ? l->getText() : std::string("<none>");
}

bool NpcShopTest::shown(ui::UESurfaceNode* surface, const std::string& name) {
    qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
    return c != nullptr && c->isVisible();
}

}  // namespace shoptest
