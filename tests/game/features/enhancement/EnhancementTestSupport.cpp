/*
 * Builds a playable enhancement frame out of generated layout XML and flat pictures, then drives
 * it the way a player would. The layout builders return XML strings that SetUp packs into
 * enhance.pak and mounts, so control names here must match the names the windows look up. A test
 * normally puts an item on with wear(), hands it to openFrame(), and then reads the outcome from
 * sent requests or from label text. Popups opened on the way are retained in a shared list until
 * TearDown releases them.
 */
#include "tests/game/features/enhancement/EnhancementTestSupport.h"

#include "engine/quorvelsoft/uiedit/UEComponent.h"

namespace enhancetest {

std::string frameLayout() {
    std::string tabs;
    const char* names[] = {"refiningbutton", "punchedbutton", "setbutton", "enchantbutton"};
    // Tabs are 100 wide at a step of 110, so they start at x = 20, 130, 240 and 350. They end at y
    // = 40, above the page containers, which the page layouts place at y = 50.
    for (int i = 0; i < 4; ++i) tabs += box("UEToggleButton", names[i], 20 + 110 * i, 10, 100, 30, "ff405060");
    return widgettest::layout("ui_qianghuawaikuang", 960, 640,
                              box("UECanvas", "totalcontainers", 0, 0, 960, 640, "", tabs) +
                                  box("UEButton", "close", 900, 10, 40, 30, "ff803030"));
}

std::string refiningLayout() {
    std::string c = box("UECanvas", "zb", 40, 60, 60, 60, "ff303030") + box("UELabel", "zbname1", 110, 70, 300, 30);
    // Each label starts 10 to the left of its cell and is 20 wider, which centres it: for i = 1
    // the cell spans 130 to 190 and the label 120 to 200.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        c += box("UECanvas", "dj" + n, 40 + 90 * i, 140, 60, 60, "ff303030") +
             box("UELabel", "cailiao" + n, 30 + 90 * i, 205, 80, 20) +
             box("UELabel", "shuliang" + n, 30 + 90 * i, 225, 80, 20);
    }
    // These names count from 1 while the material cells above count from 0. Row n sits at y = 40 +
    // 30 * n, so the four rows start at 70, 100, 130 and 160.
    for (int i = 1; i <= 4; ++i) {
        c += box("UELabel", "q" + std::to_string(i), 420, 40 + 30 * i, 200, 26) +
             box("UELabel", "h" + std::to_string(i), 640, 40 + 30 * i, 200, 26);
    }
    c += box("UECanvas", "expimage", 40, 300, 400, 40, "ff101010", box("UECanvas", "jingyan", 0, 0, 400, 40));
    c += box("UEImageBox", "max", 450, 300, 60, 40, "ffc0c000");
    c += box("UELabel", "qian", 40, 260, 120, 26) + box("UELabel", "jinbi3", 200, 260, 120, 26);
    c += box("UECanvas", "xys", 340, 140, 60, 60, "ff303030") + box("UEButton", "sy", 340, 210, 60, 26, "ff406040");
    c += box("UEButton", "jl", 420, 400, 120, 40, "ff604040");
    return widgettest::layout("ui_qianghua", 960, 640, box("UECanvas", "totalcontainers", 0, 50, 960, 590, "", c));
}

std::string punchLayout() {
    std::string c = box("UECanvas", "equipname", 40, 60, 60, 60, "ff303030") + box("UELabel", "zbname", 110, 70, 300, 30);
    for (int n = 1; n <= 4; ++n) c += box("UECanvas", "eq" + std::to_string(n), 40 + 80 * n, 150, 60, 60, "ff202020");
    c += box("UECanvas", "materialposition ", 40, 240, 400, 100, "",
             box("UECanvas", "dj", 0, 0, 60, 60, "ff303030") + box("UELabel", "cailiao1", 70, 0, 150, 24) +
                 box("UELabel", "shuliang", 70, 30, 100, 24) + box("UELabel", "qian", 200, 30, 100, 24));
    std::string hidden = box("UEImageBox", "mkts", 40, 240, 200, 40, "ff806000");
    // The replaced text visible="true" is exactly 14 characters long. It has to be present in what
    // box() wrote: otherwise find() returns npos and replace() throws std::out_of_range.
    hidden.replace(hidden.find("visible=\"true\""), 14, "visible=\"false\"");
    c += hidden;
    c += box("UELabel", "jinbi3", 40, 360, 120, 26) + box("UEButton", "jl", 420, 400, 120, 40, "ff604040");
    c += box("UEImageBox", "jieguo", 500, 100, 100, 100) + box("UEImageBox", "jieguo1", 620, 100, 100, 100);
    return widgettest::layout("ui_dakong1", 960, 640, box("UECanvas", "totalcontainers", 0, 50, 960, 590, "", c));
}

std::string inlayLayout() {
    std::string c = box("UECanvas", "equipname", 40, 60, 60, 60, "ff303030") + box("UELabel", "zbname", 110, 70, 300, 30);
    c += box("UECanvas", "equipmentposition", 30, 140, 360, 90, "ff181818");
    // The sockets start at x = 40, 120, 200 and 280, one step further left than on the punch page.
    // That keeps them inside equipmentposition, which spans x 30 to 390 and y 140 to 230.
    for (int n = 1; n <= 4; ++n) c += box("UECanvas", "eq" + std::to_string(n), 40 + 80 * (n - 1), 150, 60, 60, "ff202020");
    // The gem panel as the game's layout has it: four pages of twenty
    // cells side by side in a pane that pages sideways.
    std::string pages;
    // Pages stand at x = 0, 330, 660 and 990, each as wide as the pane, so one page fills the view
    // at a time. Cell names 1 to 20 repeat on every page, so a cell is identified only together
    // with its uilistbaseitem parent.
    for (int p = 0; p < 4; ++p) {
        std::string cells;
        for (int n = 1; n <= 20; ++n) {
            // Five cells to a row, filled left to right and then down: cell 7 gives column 1, row
            // 1, so (68, 68). Cell 20 lands at (260, 196) and ends at (320, 256), still inside the
            // 330 by 260 page.
            cells += box("UECanvas", std::to_string(n), 4 + 64 * ((n - 1) % 5), 4 + 64 * ((n - 1) / 5), 60, 60, "ff141c28");
        }
        pages += box("UECanvas", "uilistbaseitem" + std::to_string(p), 330 * p, 0, 330, 260, "", cells);
    }
    c += box("UECanvas", "packsack", 500, 60, 330, 260, "ff1a2434",
             box("UEScrollPan", "wk", 0, 0, 330, 260, "", pages,
                 "EnableScrollH=\"true\" EnableScrollV=\"false\" ShowSlider=\"false\" EnableElasticity=\"false\""));
    c += box("UECanvas", "dakuang", 30, 240, 360, 40, "ff282828");
    c += box("UELabel", "jinbi3", 40, 360, 120, 26);
    c += box("UEImageBox", "jieguo", 40, 400, 100, 100) + box("UEImageBox", "jieguo1", 160, 400, 100, 100);
    return widgettest::layout("ui_xiangqian1", 960, 640, box("UECanvas", "totalcontainers", 0, 50, 960, 590, "", c));
}

std::string wakeLayout() {
    std::string c = box("UECanvas", "zb", 40, 60, 60, 60, "ff303030") + box("UELabel", "zbname1", 110, 70, 300, 30) +
                    box("UELabel", "jxzt", 110, 100, 200, 24);
    for (int n = 0; n <= 3; ++n) c += box("UELabel", "cwts" + std::to_string(n), 40, 130 + 22 * n, 300, 20);
    std::string toggles;
    // The suffix is d + 1, so the toggles are nk22 to nk25, while the images below put d before a
    // final 1 and become nk211 to nk241. Toggle nk22 therefore lines up with image nk211.
    for (int d = 1; d <= 4; ++d) {
        toggles += box("UEToggleButton", "nk2" + std::to_string(d + 1), 70 * (d - 1), 0, 60, 30, "ff405060");
    }
    c += box("UECanvas", "nk2", 40, 230, 300, 40, "", toggles);
    for (int d = 1; d <= 4; ++d) {
        // The x offset of 40 repeats that of the nk2 canvas, because these images are its siblings
        // and not its children. Each one then sits under the left edge of its toggle.
        c += box("UEImageBox", "nk2" + std::to_string(d) + "1", 40 + 70 * (d - 1), 272, 20, 8, "ffffff00");
    }
    c += box("UEScrollPan", "nk42", 380, 60, 300, 200, "ff202830") + box("UEScrollPan", "nk52", 380, 280, 300, 200, "ff283020");
    c += box("UEButton", "nk43", 690, 60, 40, 30, "ff606060") + box("UEButton", "nk53", 690, 280, 40, 30, "ff606060");
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        c += box("UECanvas", "dj" + n, 40 + 90 * i, 300, 60, 60, "ff303030") +
             box("UELabel", "cailiao" + n, 30 + 90 * i, 365, 80, 20) +
             box("UELabel", "shuliang" + n, 30 + 90 * i, 385, 80, 20);
    }
    c += box("UEButton", "jxbut", 40, 420, 120, 40, "ff604040") + box("UEButton", "close", 200, 420, 60, 40, "ff803030");
    return widgettest::layout("ui_juexing", 960, 640, box("UECanvas", "totalcontainers", 0, 50, 960, 590, "", c));
}

std::string tipLayout() {
    return widgettest::layout("ui_wupin1", 960, 640,
                              box("UECanvas", "tz", 300, 100, 320, 300, "ff202838") +
                                  box("UEButton", "close", 900, 10, 40, 30, "ff803030"));
}

// Only the texts that take values get a template here, so a test can see which values were filled
// in. Every other pair goes to the item tests' lookup.
std::string texts(int table, int id) {
    if (table == 20 && id == 9) return "* {0%s}";
    if (table == 20 && id == 10) return "{0%s} {1%d}/{2%d}";
    if (table == 20 && id == 13) return "Along {0%s} from {1%s} to {2%s}?";
    if (table == 20 && id == 14) return "Change to {0%s} at {1%s}?";
    return itemstest::texts(table, id);
}

// --- EnhancementTest ---

void EnhancementTest::SetUp() {
    // The base has to run first: it provides layouts.roots, which is used below for the pack's
    // path and the loose files.
    itemstest::ItemsTest::SetUp();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/qianghua/ui_qianghuawaikuang.gui.xml", frameLayout());
    w.add("/ui_edit/qianghua/ui_qianghua.gui.xml", refiningLayout());
    w.add("/ui_edit/qianghua/ui_dakong1.gui.xml", punchLayout());
    w.add("/ui_edit/qianghua/ui_juexing.gui.xml", wakeLayout());
    w.add("/ui_edit/qianghua/ui_xiangqian1.gui.xml", inlayLayout());
    w.add("/ui_edit/wupin/ui_wupin1.gui.xml", tipLayout());
    const std::string pack = layouts.roots->tmp().file("enhance.pak");
    // The pack must be written before it is mounted; && keeps that order and skips the mount if
    // writing fails.
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    qvtest::QVTestRoots& r = *layouts.roots;
    // ASSERT_TRUE returns from the lambda only, so a failed write marks the test as failed and
    // names the path, but the remaining files are still written.
    auto put = [&r](const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(path), bytes)) << path;
    };
    put("ui_edit/res/big_picture/a12.png", itemstest::solid(400, 40, 40, 220, 60));
    put("ui_edit/res/big_picture/qh5.png", itemstest::solid(80, 80, 220, 200, 40));
    put("ui_edit/res/big_picture/qh6.png", itemstest::solid(80, 80, 40, 200, 220));
    put("ui_edit/res/big_picture/qh8.png", itemstest::solid(80, 80, 200, 60, 200));
    put("item/dakong.png", itemstest::solid(40, 40, 90, 90, 90));
    quorvel::UITextLookup::set(&texts);
    // This is set on the class and not on an object, so it is put back to false before each test
    // to keep an earlier test's value from carrying over.
    quorvel::ItemRefining::setDamaged(false);
}

void EnhancementTest::TearDown() {
    // Balances the retain() in openFrame(), one release per entry, and happens before the base
    // takes its scene down.
    for (quorvel::ItemDetail* p : popups) p->release();
    popups.clear();
    itemstest::ItemsTest::TearDown();
}

quorvel::PropItemDisplay* EnhancementTest::wear(uint16_t slot, uint32_t flags, uint8_t first,
                               const std::string& name) {
    // The worn list is created on the first call only, so later calls in the same test add to it
    // and keep the items already worn.
    if (quorvel::g_userData->getEquipItems() == nullptr) quorvel::g_userData->setEquipItems(new quorvel::Pack(12, 0));
    auto* r = new quorvel::PropItemDisplay();
    r->slot = slot;
    r->unitId = std::make_unique<quorvel::UnitId>(unit(first));
    r->kind = 1;
    r->flags = flags;
    r->kindDetail = 3;
    r->iconId = 12;
    r->quality = 3;
    r->name = name;
    r->templateId = 501;
    quorvel::g_userData->getEquipItems()->setItem(int16_t(slot), r);
    return r;
}

quorvel::ItemMenuUI* EnhancementTest::openFrame(quorvel::PropItemDisplay* item) {
    quorvel::ItemDetail* p = quorvel::ItemDetail::createForOwnItem(item, 1, 0, 0);
    // This extra reference keeps the pointer valid for popup() and TearDown, even if the menu
    // stack lets go of the popup when the frame opens.
    p->retain();
    popups.push_back(p);
    hudStack()->addMenu(p, 0);
    frame();
    // The popup is already on the stack and has had a frame to run before the action is sent; the
    // frame() after it lets the opened window run once before the caller gets it.
    p->doAction(quorvel::ItemAction::kEnhance);
    frame();
    return quorvel::ItemMenuUI::getInstance();
}

quorvel::ItemDetail* EnhancementTest::popup() const { return popups.empty() ? nullptr : popups.back(); }

std::string EnhancementTest::lastBody(uint16_t type, size_t atLeast) {
    // An empty result means either that no such request was found or that its body was empty; use
    // countSent() to tell these apart.
    const std::vector<worldtest::Sent> of = sentOf(type, atLeast);
    return of.empty() ? std::string() : of.back().body;
}

size_t EnhancementTest::countSent(uint16_t type, size_t atLeast) { return sentOf(type, atLeast).size(); }

void EnhancementTest::command(ui::ActionListener* listener, const std::string& name) {
    // Action and event live on this call's stack, and sender and source are null, so the listener
    // can use them only while it handles the call.
    ui::Action action(name);
    ui::ActionEvent event(nullptr, &action);
    listener->actionPerformed(nullptr, &event);
}

std::string EnhancementTest::textOf(ui::UESurfaceNode* s, const std::string& name) {
    qv_uiedit::UEComponent* c = s != nullptr ? s->findComponent(name) : nullptr;
    // A missing surface, a missing control, a control without children and one without a text
    // child all give "", so an expected empty text does not prove that the control exists.
    if (c == nullptr || c->getChildrenCount() == 0) return "";
    for (uint32_t i = 0; i < c->getChildren()->count(); ++i) {
        // Only direct children are looked at; other node types fail the cast and are skipped.
        if (auto* t = dynamic_cast<quorvel::TextShow*>(c->getChildren()->objectAtIndex(i))) return t->getPlainText();
    }
    return "";
}

}  // namespace enhancetest
