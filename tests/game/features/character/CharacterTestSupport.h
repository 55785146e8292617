// The character windows' test bed: the playing state of the world tests on
// an 800 x 480 screen with the character frame, the attribute page, the
// title picker, the details, the profession change and the death window
// written here; the profession pictures as solid colours; the texts the
// windows format; and the bodies of their replies.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/features/Features.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "tests/game/features/skills/SkillsTestSupport.h"
#include "tests/game/ui/hud/HudTestSupport.h"
#include "tests/game/world/UnitTestSupport.h"
#include "tests/game/world/WorldSceneSupport.h"
#include "tests/support/qv/TestPackWriter.h"

namespace charactertest {

using hudtest::el;
using skillstest::root;

// The text goes into the attribute as it is, so it must hold no quotes or other characters that
// XML reserves.
inline std::string label(const std::string& name, int x, int y, int w = 160, int h = 22, const std::string& text = "") {
    return el("UELabel", name, x, y, w, h, "", "", "text=\"" + text + "\"");
}

// The attribute page inside the frame's page area.
inline std::string attributeLayout() {
    // Positions count from the corner of "kuang", which is 740 x 410, so the parts must stay
    // inside that size.
    std::string k;
    k += el("UECanvas", "roleshow", 10, 10, 200, 340, "ff202030");
    k += el("UECanvas", "job", 220, 10, 240, 160, "ff302020");
    k += el("UECanvas", "rolelevel", 220, 176, 60, 26, "ff404040") + label("nameshow", 290, 178);
    k += el("UEImageBox", "yscz", 220, 206, 40, 16, "ff20a020") + el("UEImageBox", "hscz", 266, 206, 40, 16, "ffa02020");
    const struct {
        const char* text;
        const char* bar;
        const char* colour;
    } bars[] = {{"rolehp", "hpshow", "ffd02020"}, {"rolesp", "spshow", "ff2040d0"}, {"roleexp", "expshow", "ffd0c020"}};
    // Each pair takes 38: the text at y, its bar 22 below. The texts start at 226, 264 and 302,
    // and the last bar ends at 334, just above the title button at 342.
    int y = 226;
    for (const auto& b : bars) {
        k += label(b.text, 220, y, 230, 20);
        k += el("UECanvas", b.bar, 220, y + 22, 230, 10, b.colour);
        y += 38;
    }
    const char* values[] = {"powershow", "agilityshow", "intelligenceshow", "spiritshow", "physicalattacksshow",
                            "magicalattacksshow", "physicaldefenseshow", "magicdefenseshow", "physicalcritshow",
                            "magiccritshow", "speedshow", "jjjf", "zcjf", "poxx", "jxz", "legionshow"};
    // The same variable now runs down the right column: sixteen labels 22 apart, from 10 to 340.
    y = 10;
    for (const char* v : values) {
        k += label(v, 480, y, 240, 20);
        y += 22;
    }
    k += el("UEButton", "titleshow", 220, 342, 200, 28, "ff506070");
    k += el("UEButton", "b1", 440, 370, 100, 30, "ff607050");
    return root("ui_shuxing", el("UECanvas", "totalcontainers", 0, 0, 800, 480, "",
                                 el("UECanvas", "kuang", 30, 56, 740, 410, "ff283848", k)));
}

// The line "xian" is placed at 38 with a height of 2 to end at this height; change both together.
constexpr int kTitleEntryHeight = 40;

inline std::string titleLayout() {
    // The layout holds a single entry, however many titles a test sends. At 40 each, seven and a
    // half entries fill the 300 of the scroll pane.
    const std::string entry =
        el("UECanvas", "kuang1", 0, 0, 200, kTitleEntryHeight, "ff404858",
           el("UEButton", "pindao", 0, 0, 200, kTitleEntryHeight, "") + el("UECanvas", "xian", 0, 38, 200, 2, "ffa0a0a0"));
    return root("ui_chenghaoliebiao",
                el("UECanvas", "totalcontainers", 0, 0, 800, 480, "",
                   el("UECanvas", "kuang", 0, 0, 200, 300, "ff303040",
                      el("UEScrollPan", "gun", 0, 0, 200, 300, "", entry, "EnableScrollV=\"true\""))));
}

inline std::string detailLayout() {
    std::string rows;
    // The names are the bare numbers, in two columns of ten: label 1 is at (20, 20), label 11 at
    // (280, 20) and label 20 at (280, 290).
    for (int n = 1; n <= 20; ++n) rows += label(std::to_string(n), 20 + 260 * ((n - 1) / 10), 20 + 30 * ((n - 1) % 10), 200);
    rows += el("UEButton", "close", 520, 4, 36, 30, "ff803030");
    return root("ui_shuxingxiangqing", el("UECanvas", "totalcontainers", 0, 0, 800, 480, "60000000",
                                          el("UECanvas", "kuang", 110, 60, 560, 340, "ff2a3040", rows)));
}

inline std::string deathLayout() {
    std::string k;
    k += label("sharenxinxi", 20, 20, 380, 30);
    k += el("UEButton", "fuchoubut", 410, 20, 80, 30, "ffa03030") + label("mianzhantixing", 410, 54, 80, 20, "Revenge");
    k += el("UEImageBox", "miao", 20, 70, 60, 30, "ff404040") + label("miaosh", 90, 70, 60, 30);
    // Lies exactly over "miao" and its label, as "gs" further down lies over "jiage", so a pixel
    // check there sees whichever of the two is drawn on top.
    k += el("UEImageBox", "miao1", 20, 70, 60, 30, "ff404040") + label("miaosh1", 90, 70, 60, 30);
    k += el("UEImageBox", "jiage", 20, 110, 40, 30, "ff20a0d0") + el("UECanvas", "biankuang", 70, 110, 100, 30, "ff303030");
    k += el("UEImageBox", "gs", 20, 110, 40, 30, "ffd0a020", "", "", false) + label("gs1", 64, 110, 40, 30);
    // The last two labels start as "-" and not empty, so a test can tell a text the window cleared
    // from one it never touched.
    k += label("diamondshowed", 180, 110, 100, 30) + label("djbz", 20, 150, 100, 24, "-") + label("djbz1", 130, 150, 100, 24, "-");
    k += el("UEButton", "b1", 20, 190, 120, 36, "ff406040") + el("UEButton", "b2", 160, 190, 120, 36, "ff404080");
    k += el("UEButton", "b3", 300, 190, 120, 36, "ff804040", "", "", false);
    k += el("UEButton", "close", 460, 4, 36, 30, "ff803030");
    return root("ui_fuhuo", el("UECanvas", "totalcontainers", 0, 0, 800, 480, "60000000",
                               el("UECanvas", "kuang", 150, 110, 500, 240, "ff2a3040", k)));
}

inline std::string professionLayout() {
    std::string k;
    const std::string scaled = "x_scaleX=\"100\" x_scaleY=\"100\"";
    k += el("UEImageBox", "zy1", 20, 20, 80, 80, "ff808080", "", scaled);
    // The buttons are 80 x 40, the size SetUp gives the zz_jopa and zz_jopb pictures, and "zy1"
    // matches the 80 x 80 of the zz_ ones.
    k += el("UEToggleButton", "zy2", 20, 120, 80, 40, "ff405060") + el("UEToggleButton", "zy3", 20, 170, 80, 40, "ff405060");
    k += el("UEImageBox", "zy", 120, 20, 100, 100, "ff606060", "", scaled);
    k += el("UECanvas", "zyms", 120, 130, 240, 120, "ff202020");
    k += el("UECanvas", "zhiye", 380, 20, 200, 260, "ff182028");
    k += el("UEButton", "qd", 240, 290, 100, 34, "ff406040") + el("UEButton", "close", 560, 4, 36, 30, "ff803030");
    return root("ui_zhuanzhi", el("UECanvas", "totalcontainers", 0, 0, 800, 480, "",
                                  el("UECanvas", "kuang", 100, 70, 600, 340, "ff2a3040", k)));
}

// Picture n of a family: a solid colour of its own, for pixel checks.
inline sg2d::sgColor3B pictureColour(int family, int n) {
    // The casts wrap modulo 256, which is harmless as long as the colours stay apart. Family 3
    // with n = 61 gives red 210, green 610 % 256 = 98 and blue 200 - 427 = -227, which wraps to
    // 29. Within a family the green differs for every n below 128.
    return sg2d::sgColor3B{uint8_t(30 + 60 * family), uint8_t(10 * n % 256), uint8_t(200 - 7 * n)};
}

// The text lookup the windows use during these tests. The formats with a {0%s} slot are matched
// first, table 8 answers any id with a text that names it, and the rest falls through to the
// shared fixed texts.
inline std::string texts(int table, int id) {
    if (table == 6 && id == 322) return "Killed by {0%s}";
    if (table == 6 && id == 323) return "Foe {0%s} struck";
    if (table == 6 && id == 228) return "Become {0%s}?";
    if (table == 8) return "intro" + std::to_string(id);
    return widgettest::fixedText(table, id);
}

// The values a test may want to vary; attributeBody fixes the others. The two crits are hundredths
// of a percent: 1234 reads 12.34% and 5 reads 0.05%.
struct Attributes {
    std::string name = "Avatar";
    std::string title = "Brave";
    uint32_t maxHp = 5000;
    uint32_t maxMp = 300;
    uint16_t level = 27;
    uint16_t physicalCrit = 1234;
    uint16_t magicCrit = 5;
    uint8_t profession = 12;
};

// The calls follow the wire order and widths, so a field added or resized here shifts everything
// after it.
inline nettest::Body attributeBody(const Attributes& a) {
    nettest::Body b;
    b.str(a.name).str("t2").str("t3").str(a.title).str("jx").u32(6).u32(7).u32(8).u32(a.maxHp).u32(a.maxMp);
    // Neighbours such as 15, 16, 17 and 18 differ, so swapped fields show. 4000000000 lies above
    // 2147483647: read as signed it would come out as -294967296.
    b.u16(a.level).u32(12).u16(15).u16(16).u16(17).u16(18).u32(100).u32(120).u32(4000000000u).u32(90);
    b.u32(70).u32(80).u16(a.physicalCrit).u16(a.magicCrit).u16(0).u16(0).u32(5).str("px").u8(a.profession).u32(9);
    return b;
}

struct Title {
    uint32_t id;
    std::string name;
    uint8_t marked;
};

inline nettest::Body titleBody(const std::vector<Title>& titles) {
    nettest::Body b;
    // The count is taken from the list, so an empty list makes a valid body with no entries.
    b.u32(0).str("").u32(uint32_t(titles.size()));
    for (const Title& t : titles) b.u32(t.id).str(t.name).u8(t.marked);
    return b;
}

class CharacterTest : public skillstest::SkillsTest {
protected:
    void SetUp() override {
        // The base set-up runs before anything is added, and the text lookup is replaced at the
        // very end, so nothing the base sets overrides it.
        skillstest::SkillsTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/shuxing/ui_shuxing.gui.xml", attributeLayout());
        w.add("/ui_edit/shuxing/ui_chenghaoliebiao.gui.xml", titleLayout());
        w.add("/ui_edit/shuxing/ui_shuxingxiangqing.gui.xml", detailLayout());
        w.add("/ui_edit/shuxing/ui_zhuanzhi.gui.xml", professionLayout());
        w.add("/ui_edit/fuben/ui_fuhuo.gui.xml", deathLayout());
        qvtest::QVTestRoots& r = *layouts.roots;
        const std::string big = "ui_edit/res/big_picture/";
        // Pictures both loose and in the pack: sprites and layout pictures
        // are looked up in their own ways.
        auto writePicture = [&](const std::string& path, int family, int n, int pw, int ph) {
            const sg2d::sgColor3B c = pictureColour(family, n);
            const std::string png = unittest::solidPng(pw, ph, c.r, c.g, c.b);
            // A failed assertion leaves only this lambda: the picture is then missing from the
            // pack too and SetUp carries on, but the test is marked as failed.
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(path), png));
            // Pack paths start with a slash, loose ones do not.
            w.add("/" + path, png);
        };
        // Attribute numbers are padded to two digits, as in attribute04; the other families are
        // not.
        for (int n = 1; n <= 16; ++n) writePicture(big + "attribute/attribute" + (n < 10 ? "0" : "") + std::to_string(n) + ".png", 0, n, 120, 160);
        for (int n = 1; n <= 35; ++n) writePicture(big + "job/job" + std::to_string(n) + ".png", 1, n, 64, 64);
        for (int n = 1; n <= 4; ++n) writePicture(big + "job/zz_" + std::to_string(n) + ".png", 2, n, 80, 80);
        for (int n = 1; n <= 61; ++n) {
            writePicture(big + "job/zz_jopa" + std::to_string(n) + ".png", 3, n, 80, 40);
            writePicture(big + "job/zz_jopb" + std::to_string(n) + ".png", 4, n, 80, 40);
        }
        writePicture(big + "icon/icon12.png", 5, 12, 20, 20);
        const std::string pack = layouts.roots->tmp().file("character.pak");
        // Has to follow the last writePicture, since pictures are still being added to the pack
        // until then.
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        quorvel::UITextLookup::set(&texts);
    }
    // A missing surface, an unknown name and a component that is neither label nor button all give
    // "(none)", which stays distinct from an empty text.
    static std::string textOf(ui::UESurfaceNode* s, const char* name) {
        qv_uiedit::UEComponent* c = s != nullptr ? s->findComponent(name) : nullptr;
        if (auto* l = dynamic_cast<qv_uiedit::UELabel*>(c)) return l->getText();
        if (auto* b = dynamic_cast<qv_uiedit::UEButton*>(c)) return b->getText();
        return "(none)";
    }
    // A missing component counts as not shown, so a misspelt name also passes an EXPECT_FALSE.
    // Only the component's own state is asked for here, not its parents'.
    static bool shown(ui::UESurfaceNode* s, const char* name) {
        qv_uiedit::UEComponent* c = s != nullptr ? s->findComponent(name) : nullptr;
        return c != nullptr && c->isVisible();
    }
    static float widthOf(ui::UESurfaceNode* s, const char* name) {
        qv_uiedit::UEComponent* c = s != nullptr ? s->findComponent(name) : nullptr;
        // No real width is negative, so -1 marks a missing component and cannot be mistaken for an
        // empty bar.
        return c != nullptr ? c->getContentSize().width : -1;
    }
    // The HUD stack's top window.
    quorvel::MenuController* top() { return hudStack()->getCurrentMenu(); }
};

}  // namespace charactertest
