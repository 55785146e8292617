// The fashion composition's test bed: the enhancement bed with the three
// fashion layouts written here, the plus and level-up animations, the
// bodies of 0x5f11 and 0x5f13 as the server writes them, and helpers to
// open the window and its material selection.
#pragma once

#include <gtest/gtest.h>

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/features/enhancement/FashionComp.h"
#include "game/features/enhancement/FashionCompSelect.h"
#include "game/features/enhancement/FashionRecord.h"
#include "game/features/enhancement/FashionTip.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "tests/game/features/enhancement/EnhancementTestSupport.h"
#include "tests/game/ui/hud/HudTestSupport.h"

namespace fashiontest {

using itemstest::box;
using nettest::Body;

inline std::string hidden(std::string element) {
    element.replace(element.find("visible=\"true\""), 14, "visible=\"false\"");
    return element;
}

inline std::string compLayout() {
    std::string c = box("UELabel", "hectsy", 40, 10, 200, 30) + hidden(box("UELabel", "ywhcts", 40, 10, 200, 30)) +
                    box("UEImageBox", "biaoti", 260, 10, 100, 30, "ff806040") +
                    hidden(box("UEImageBox", "biaoti2", 260, 10, 100, 30, "ff406080"));
    c += box("UECanvas", "zb", 40, 60, 60, 60, "ff303030") + box("UELabel", "zbname1", 110, 70, 300, 30);
    c += box("UECanvas", "expbox", 40, 130, 400, 20, "ff101010", box("UECanvas", "jingyan", 0, 0, 400, 20, "ff20c020"));
    c += box("UELabel", "exp", 450, 130, 120, 20);
    c += box("UECanvas", "nk3", 40, 160, 400, 120, "ff182028");
    c += box("UECanvas", "xnk", 480, 160, 300, 80, "ff202020",
             box("UEScrollPan", "knewhdgdt", 0, 0, 300, 80, "", box("UECanvas", "zb1", 10, 10, 60, 60, "ff303030")));
    c += hidden(box("UECanvas", "xnk1", 480, 160, 400, 80, "ff202020",
                    box("UECanvas", "zb5", 10, 10, 60, 60, "ff303030") +
                        box("UEScrollPan", "ewhdgdk", 80, 0, 300, 80, "",
                            box("UECanvas", "zb6", 10, 10, 60, 60, "ff303030"))));
    c += hidden(box("UELabel", "zddjtx", 480, 160, 300, 30));
    std::string slots;
    for (int n = 1; n <= 12; ++n) {
        slots += box("UECanvas", std::to_string(n), 10 + 70 * ((n - 1) % 6), 10 + 70 * ((n - 1) / 6), 60, 60, "ff283040");
    }
    c += box("UECanvas", "dkuang", 40, 300, 440, 150, "ff141c28", slots);
    c += box("UELabel", "tjy1", 500, 300, 120, 24) + box("UELabel", "tjy2", 500, 330, 200, 40);
    c += box("UEButton", "jl", 500, 400, 120, 40, "ff604040") + box("UEButton", "close", 900, 10, 40, 30, "ff803030");
    return widgettest::layout("ui_shizhuanghecheng", 960, 640, c);
}

inline std::string selectLayout() {
    const std::string row = box("UEFileNode", "1", 0, 0, 500, 70, "ff1c2430",
                                box("UECanvas", "1", 5, 5, 60, 60, "ff303030") + box("UELabel", "tx2", 75, 10, 250, 24) +
                                    box("UELabel", "tx6", 330, 10, 80, 24) +
                                    box("UEToggleButton", "button1", 420, 10, 30, 30, "ff60a060") +
                                    box("UEToggleButton", "an", 460, 10, 30, 30, "ff405060"));
    return widgettest::layout("ui_shizhuanghecheng1", 960, 640,
                              box("UEScrollPan", "hd", 40, 40, 500, 500, "ff101820", row) +
                                  box("UELabel", "txxs6", 600, 60, 120, 24) + box("UELabel", "tx5", 600, 100, 120, 24) +
                                  box("UELabel", "tx6", 600, 140, 200, 40) +
                                  box("UEButton", "b1", 600, 400, 100, 40, "ff406040") +
                                  box("UEButton", "close", 900, 10, 40, 30, "ff803030"));
}

inline std::string tipLayout() {
    return widgettest::layout("ui_shizhuanghecheng2", 960, 640,
                              box("UECanvas", "2", 440, 260, 80, 80, "ff303030") +
                                  box("UEButton", "b1", 430, 360, 100, 40, "ff406040"));
}

inline uint64_t idValue(const quorvel::UnitId& id) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | id.getBytes()[i];
    return v;
}

struct Info {
    quorvel::UnitId uid;
    uint16_t iconId = 12;
    uint8_t quality = 2;
    std::string name = "Silk Cape";
    uint16_t level = 5, maxLevel = 10;
    uint32_t exp = 50, expNeeded = 200;
    std::vector<std::pair<std::string, uint16_t>> attributes = {{"Attack", 10}, {"Defence", 7}};
    bool next = false;
    std::vector<uint16_t> extraIcons;
    Body build() const {
        Body b;
        b.id(idValue(uid)).u16(iconId).u8(quality).str(name).u16(level).u16(maxLevel).u32(exp).u32(expNeeded);
        b.u16(uint32_t(attributes.size()));
        for (const auto& a : attributes) b.str(a.first).u16(a.second);
        b.u16(next ? 1 : 0);
        if (next) b.u32(7001).u16(13).u8(3);
        b.u16(uint32_t(extraIcons.size()));
        for (uint16_t icon : extraIcons) b.u32(8000 + icon).u16(icon).u8(1);
        return b;
    }
};

struct Candidate {
    uint8_t first;
    uint32_t exp;
    uint8_t warn = 0;
    std::string name = "Old Cape";
};

struct Materials {
    std::vector<std::pair<uint32_t, uint16_t>> levels = {{100, 5}, {100, 9}, {300, 14}};
    std::vector<Candidate> candidates;
    Body build() const {
        Body b;
        b.u16(uint32_t(levels.size()));
        for (const auto& l : levels) b.u32(l.first).u16(l.second);
        b.u16(uint32_t(candidates.size()));
        for (const Candidate& c : candidates) {
            const uint8_t bytes[8] = {c.first, 9, 9, 9, 9, 9, 9, 9};
            b.id(idValue(quorvel::UnitId(bytes))).u16(12).u16(2).u8(3).str(c.name).u32(c.exp).u8(c.warn);
        }
        return b;
    }
};

inline quorvel::UnitId candidateUid(uint8_t first) {
    const uint8_t bytes[8] = {first, 9, 9, 9, 9, 9, 9, 9};
    return quorvel::UnitId(bytes);
}

inline std::string texts(int table, int id) {
    if (table == 1 && id == 17) return "Levels +";
    return enhancetest::texts(table, id);
}

class FashionTest : public enhancetest::EnhancementTest {
protected:
    void SetUp() override {
        enhancetest::EnhancementTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/shizhuanghecheng/ui_shizhuanghecheng.gui.xml", compLayout());
        w.add("/ui_edit/shizhuanghecheng/ui_shizhuanghecheng1.gui.xml", selectLayout());
        w.add("/ui_edit/shizhuanghecheng/ui_shizhuanghecheng2.gui.xml", tipLayout());
        hudtest::addEffect(w, "uieffect/chongwu/jiahao/jia.xml", "gif");
        hudtest::addEffect(w, "uieffect/chongwu/lvup1.zip/output/leup.xml", "lvup");
        const std::string pack = layouts.roots->tmp().file("fashion.pak");
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        quorvel::UITextLookup::set(&texts);
        item = unit(0x70);
    }

    // The window on the HUD stack; its first state when `info` is given.
    quorvel::FashionComp* open(int16_t level = 3, bool inBag = true, const Info* info = nullptr) {
        if (!enter()) return nullptr;
        quorvel::FashionComp* w = quorvel::FashionComp::create(item, inBag, level);
        hudStack()->addMenu(w, 0);
        frame();
        Info first;
        first.uid = item;
        deliver(0x5f11, (info != nullptr ? *info : first).build());
        frame();
        return w;
    }
    // "dkuang" and the list answer: the selection window.
    quorvel::FashionCompSelect* select(quorvel::FashionComp* w, const Materials& m) {
        click(w, "dkuang");
        if (!w->getRecord()->candidatesLoaded()) deliver(0x5f13, m.build());
        frame();
        return w->getSelectWindow();
    }
    template <class W>
    void click(W* w, const std::string& name) {
        w->onComponentClicked(name, w->getSurface()->findComponent(name));
        frame();
    }
    // The row's tick as a touch leaves it.
    void tick(quorvel::FashionCompSelect* s, int row, bool on) {
        auto* an = dynamic_cast<ui::UEPToggleButton*>(s->rowOf(row)->findChildByName("an", true));
        ASSERT_NE(an, nullptr);
        an->setChecked(on);
        s->onComponentClicked("an", an);
    }
    bool ticked(quorvel::FashionCompSelect* s, int row, const char* part = "an") {
        auto* t = dynamic_cast<ui::UEPToggleButton*>(s->rowOf(row)->findChildByName(part, true));
        return t != nullptr && t->isChecked();
    }
    std::string labelText(ui::UESurfaceNode* s, const std::string& name) {
        auto* l = dynamic_cast<qv_uiedit::UELabel*>(s->findComponent(name));
        return l != nullptr ? l->getText() : "";
    }

    quorvel::UnitId item;
};

}  // namespace fashiontest
