// The composition windows' test bed: the enhancement frame's bed with the
// gem composition and equipment composition layouts written here, a bag
// gem's popup, and the bodies of the gem composition terms.
#pragma once

#include <gtest/gtest.h>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/features/items/ItemDetail.h"
#include "game/net/PropItemDisplay.h"
#include "tests/game/features/enhancement/EnhancementTestSupport.h"

namespace comptest {

using itemstest::box;
using nettest::Body;

inline std::string gemCompLayout() {
    std::string c = box("UEButton", "close", 880, 20, 50, 30, "ff803030") + box("UEButton", "hc", 600, 500, 140, 40, "ff406040") +
                    box("UEButton", "shuru", 300, 420, 100, 36, "ff304050") +
                    box("UEButton", "zuidazhi", 420, 420, 80, 36, "ff405030");
    for (int n = 1; n <= 3; ++n) {
        const std::string k = std::to_string(n);
        const int x = 120 + 240 * (n - 1);
        c += box("UECanvas", "baoshi" + k, x, 120, 80, 80, "ff202838") + box("UELabel", "bsxy" + k, x - 20, 210, 140, 24) +
             box("UELabel", "bssy" + k, x - 20, 240, 140, 24);
    }
    std::string none = box("UEImageBox", "none", 600, 120, 80, 80, "ff808080");
    none.replace(none.find("visible=\"true\""), 14, "visible=\"false\"");
    c += none + box("UELabel", "feiyong1", 300, 480, 160, 26);
    return widgettest::layout("ui_hecheng", 960, 640, box("UECanvas", "totalcontainers", 0, 0, 960, 640, "ff101820", c));
}

inline std::string tanLayout() {
    const std::string strip = box("UEScrollPan", "xia", 0, 0, 400, 80, "", box("UECanvas", "xia1", 10, 10, 60, 60, "ff303848"));
    return widgettest::layout("ui_wupin_tan", 960, 640,
                              box("UECanvas", "totalcontainers", 0, 0, 960, 640, "", box("UECanvas", "tan", 280, 260, 400, 80, "ff202830", strip)));
}

inline std::string texts(int table, int id) {
    if (table == 6 && id == 124) return "Compose with this one?";
    if (table == 6 && id == 140) return "No count to enter";
    return enhancetest::texts(table, id);
}

// One gem item record of the terms.
struct Gem {
    uint32_t templateId;
    uint16_t count;
    uint16_t iconId = 13;
    std::string name = "Ruby";
};

// A 0x5f01 body: max count, source, per composition, extra, per
// composition, gold, result.
inline Body terms(uint16_t maxCount, const Gem& source, uint16_t perComposition, const Gem& extra, uint16_t extraPer,
                  uint32_t gold, const Gem& result) {
    auto record = [](Body& b, const Gem& g) {
        nettest::ItemFields f;
        f.templateId = g.templateId;
        f.unitId = 0x0800000000000000ull + g.templateId;
        f.count = g.count;
        f.iconId = g.iconId;
        f.kind = 3;
        f.name = g.name;
        nettest::itemRecord(b, f, false);
    };
    Body b;
    b.u16(maxCount);
    record(b, source);
    b.u16(perComposition);
    record(b, extra);
    b.u16(extraPer).u32(gold);
    record(b, result);
    return b;
}

class CompositionTest : public enhancetest::EnhancementTest {
protected:
    void SetUp() override {
        enhancetest::EnhancementTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/hecheng/ui_hecheng.gui.xml", gemCompLayout());
        w.add("/ui_edit/wupin/ui_wupin_tan.gui.xml", tanLayout());
        const std::string pack = layouts.roots->tmp().file("compose.pak");
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        quorvel::UITextLookup::set(&texts);
    }
    void TearDown() override {
        for (quorvel::PropItemDisplay* r : records) r->release();
        records.clear();
        enhancetest::EnhancementTest::TearDown();
    }
    // A gem in the bag that may be composed.
    quorvel::PropItemDisplay* bagGem(uint32_t templateId, uint16_t count) {
        auto* r = new quorvel::PropItemDisplay();
        r->slot = 4;
        r->unitId = std::make_unique<quorvel::UnitId>(unit(0x70));
        r->kind = 3;
        r->flags = 0x40;
        r->iconId = 13;
        r->quality = 2;
        r->count = count;
        r->name = "Ruby";
        r->templateId = templateId;
        records.push_back(r);
        return r;
    }
    quorvel::ItemDetail* show(quorvel::ItemDetail* p) {
        p->retain();
        popups.push_back(p);
        hudStack()->addMenu(p, 0);
        frame();
        return p;
    }
    void touch(ui::UESurfaceNode* s, const std::string& name, ui::UECompTouchListener* l) {
        l->onComponentClicked(name, s->findComponent(name));
        frame();
    }
    std::string labelText(ui::UESurfaceNode* s, const std::string& name) {
        auto* label = dynamic_cast<qv_uiedit::UELabel*>(s->findComponent(name));
        if (label != nullptr) return label->getText();
        auto* button = dynamic_cast<qv_uiedit::UEButton*>(s->findComponent(name));
        return button != nullptr ? button->getText() : "";
    }
    std::vector<quorvel::PropItemDisplay*> records;
};

}  // namespace comptest
