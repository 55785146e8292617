// The dungeon windows' test bed: the item windows' world with the dungeon
// window's, the drop list's and the low-power prompt's layouts written here,
// dungeon pictures, the texts the windows take values into, and list,
// legion and drop bodies built from the wire layouts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/UndercityUI.h"
#include "game/net/UnderCityReplies.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIBaseList.h"
#include "tests/game/features/items/ItemsTestSupport.h"

namespace dungeontest {

using itemstest::Body;
using itemstest::box;

// The two empty strings stand for the fill and the child elements, which puts the text attributes
// in the last argument, where the scroll panes pass EnableScrollV. The text starts empty, so a
// label with words in it was filled after the layout was loaded.
inline std::string lbl(const std::string& name, int x, int y, int w, int h) {
    return box("UELabel", name, x, y, w, h, "", "", "text=\"\" textColor=\"ffffffff\" textFontSize=\"14\"");
}

// The element hidden until a window shows it.
inline std::string hidden(std::string element) {
    const std::string on = "visible=\"true\"";
    // Only the first match changes. For nested markup that is the outer element's own attribute,
    // since a parent's tag opens before its children's. The attribute has to be there: without it
    // find gives npos and replace throws std::out_of_range.
    element.replace(element.find(on), on.size(), "visible=\"false\"");
    return element;
}

// Text as read, with the no-break spaces that keep a run's edges as spaces.
inline std::string plain(std::string text) {
    // The no-break space is two bytes in UTF-8 and becomes one, so the text shrinks as the loop
    // runs. Searching again from the same offset still finds a neighbour: two in a row become two
    // plain spaces.
    for (size_t at = text.find("\xC2\xA0"); at != std::string::npos; at = text.find("\xC2\xA0", at)) {
        text.replace(at, 2, " ");
    }
    return text;
}

inline std::string rowTemplate() {
    // The row and the toggle that fills it both carry the name 1. The three small images lie
    // inside canvas 6, so hiding that canvas takes them along.
    return box("UEFileNode", "1", 0, 0, 260, 48, "ff203040",
               box("UEToggleButton", "1", 0, 0, 260, 48, "ff304870") + lbl("3", 10, 4, 150, 20) +
                   lbl("4", 10, 24, 150, 20) + box("UEImageBox", "5", 200, 4, 16, 16, "ff40c040") +
                   box("UEImageBox", "21", 220, 4, 16, 16, "ffe0c040") +
                   box("UECanvas", "6", 160, 26, 90, 18, "",
                       box("UEImageBox", "61", 0, 0, 16, 16, "ffffffff") +
                           box("UEImageBox", "62", 20, 0, 16, 16, "ffffffff") +
                           box("UEImageBox", "63", 40, 0, 16, 16, "ffffffff")));
}

inline std::string windowLayout() {
    std::string tabs;
    const char* names[] = {"fb", "yfb", "hfb", "hdfb", "jtfb"};
    for (int i = 0; i < 5; ++i) tabs += box("UEToggleButton", names[i], 10 + 110 * i, 10, 100, 30, "ff405070");
    std::string stars;
    for (int i = 0; i < 5; ++i) stars += box("UEImageBox", "s" + std::to_string(i), 20 * i, 0, 16, 16, "ffffd000");
    std::string legionStars;
    // These names count from 1, so the row runs from 1a at x 320 to 5a at x 400, while the stars
    // above count from zero, s0 to s4. An index for one row is off by one for the other.
    for (int i = 1; i <= 5; ++i) {
        legionStars += box("UEImageBox", std::to_string(i) + "a", 300 + 20 * i, 300, 16, 16, "ffffd000");
    }
    // Several widgets share one place: button1, button3 and button1a all sit at 660, 560, and
    // cishu lies under zongcishu. Position therefore can't tell which one a window has chosen;
    // tests have to ask for visibility by name, as shown() does.
    return widgettest::layout(
        "ui_fb_kuang", 960, 640,
        tabs + box("UEButton", "close", 900, 10, 40, 30) +
            box("UEScrollPan", "taskbar1a", 10, 60, 270, 500, "ff101010", rowTemplate(), "EnableScrollV=\"true\"") +
            box("UECanvas", "innerframe", 300, 60, 640, 400, "",
                box("UECanvas", "map1", 0, 0, 300, 160, "ff000000") + box("UEImageBox", "ytg", 260, 0, 30, 30) +
                    lbl("tx1", 320, 0, 150, 20) + lbl("tx2", 320, 24, 150, 20) + lbl("tx4", 320, 48, 150, 20) +
                    lbl("tx5", 320, 72, 150, 20) + lbl("tx6", 320, 96, 150, 20) + lbl("kfewjl", 320, 120, 300, 20) +
                    box("UECanvas", "xingji", 0, 170, 120, 16, "", stars) + box("UEImageBox", "cishu", 0, 200, 20, 20) +
                    box("UEImageBox", "zongcishu", 0, 200, 20, 20) + lbl("tx3", 30, 200, 100, 20) +
                    box("UECanvas", "tztg", 140, 200, 80, 20, "",
                        box("UEImageBox", "tz1", 0, 0, 16, 16) + box("UEImageBox", "tz2", 20, 0, 16, 16) +
                            box("UEImageBox", "tz3", 40, 0, 16, 16)) +
                    box("UECanvas", "hfb1", 300, 200, 20, 20) + box("UECanvas", "hfb2", 330, 200, 20, 20) +
                    lbl("ppts", 0, 240, 100, 20) + lbl("pptsfb", 110, 240, 150, 20) +
                    lbl("pptsfb1", 270, 240, 200, 20)) +
            box("UECanvas", "innerframea", 300, 300, 640, 100, "",
                lbl("tx2a", 0, 0, 100, 20) + lbl("tx3a", 110, 0, 100, 20) + lbl("tx5a", 220, 0, 100, 20) +
                    lbl("tx6a", 330, 0, 100, 20)) +
            legionStars + box("UEImageBox", "jindu", 300, 480, 200, 16, "ff20c0ff") + lbl("shuliang", 510, 478, 80, 20) +
            lbl("hfts", 600, 478, 300, 20) + box("UEButton", "increasea", 480, 500, 40, 30) +
            box("UEButton", "button", 540, 560, 100, 40) + box("UEButton", "button1", 660, 560, 100, 40) +
            box("UEButton", "button2", 780, 560, 100, 40) + box("UEButton", "button3", 660, 560, 100, 40) +
            box("UEButton", "diaoluo", 300, 560, 100, 40) + box("UEButton", "yaoqinganiu", 420, 560, 100, 40) +
            box("UEButton", "button1a", 660, 560, 100, 40) + box("UEButton", "button2a", 780, 560, 100, 40) +
            box("UEButton", "yaoqinganiua", 420, 560, 100, 40) + box("UEButton", "shezhibut", 540, 560, 100, 40) +
            box("UECanvas", "libaodonghua", 880, 480, 60, 60));
}

inline std::string dropLayout() {
    // The row is 400 wide and has two columns of 200. The second lies in k2, which starts hidden,
    // so it appears only once something shows it for a second drop.
    const std::string dropRow =
        box("UEFileNode", "li", 0, 0, 400, 60, "ff202020",
            box("UECanvas", "1", 0, 0, 48, 48, "ff303030") + lbl("2", 52, 14, 140, 20) +
                hidden(box("UECanvas", "k2", 200, 0, 200, 60, "",
                           box("UECanvas", "3", 0, 0, 48, 48, "ff303030") + lbl("4", 52, 14, 140, 20))));
    const std::string skillRow = box("UEFileNode", "hj", 0, 0, 400, 60, "ff202020",
                                     box("UECanvas", "11", 0, 0, 48, 48, "ff303030") + lbl("22", 52, 2, 100, 20) +
                                         lbl("33", 52, 30, 100, 20) + lbl("6", 160, 2, 100, 20) +
                                         lbl("8", 160, 30, 100, 20));
    // Both row templates are children of the one scroll pane, li before hj, so drops and skills
    // are laid out in the same area.
    return widgettest::layout("ui_dllb", 960, 640,
                              box("UEToggleButton", "num1", 100, 40, 100, 30) +
                                  box("UEToggleButton", "num2", 210, 40, 100, 30) +
                                  box("UEButton", "close", 700, 40, 40, 30) +
                                  box("UEScrollPan", "nrk", 100, 80, 420, 400, "ff101010", dropRow + skillRow,
                                      "EnableScrollV=\"true\""));
}

inline std::string promptLayout() {
    return widgettest::layout("ui_shilibuzu", 960, 640,
                              box("UECanvas", "bg", 280, 200, 400, 200, "ff303030",
                                  lbl("shilizhi", 20, 20, 100, 20) + lbl("ts1", 20, 80, 360, 30) +
                                      box("UEButton", "b1", 150, 140, 100, 40)) +
                                  box("UEButton", "close", 640, 200, 40, 30));
}

// Pairs listed here win and the rest fall through to the item windows' texts. The digit in braces
// is the argument's position and the letter its kind: table 6, id 268 takes a string, then a
// number. Spaces at the edges, as in "extra " and " lv", belong to the text and show up in what a
// test compares.
inline std::string texts(int table, int id) {
    if (table == 1 && id == 185) return "Lv";
    if (table == 1 && id == 161) return "min";
    if (table == 1 && id == 63) return "s";
    if (table == 1 && id == 153) return "Unlimited";
    if (table == 1 && id == 198) return "extra ";
    if (table == 0 && id == 132) return " lv";
    if (table == 0 && id == 224) return "Ends in {0%d}";
    if (table == 0 && id == 225) return "Over";
    if (table == 6 && id == 63) return "Enter {0%s}?";
    if (table == 6 && id == 256) return " Shared count.";
    if (table == 6 && id == 71) return "Clear {0%s}?";
    if (table == 6 && id == 211) return "{0%s} needs {1%s} power";
    if (table == 6 && id == 268) return "Next in {0%s} (+{1%d})";
    if (table == 6 && id == 269) return "Full";
    if (table == 6 && id == 324) return "Lv {0%d}";
    if (table == 6 && id == 325) return "Value {0%d}";
    if (table == 6 && id == 542) return "10";
    return itemstest::texts(table, id);
}

// One dungeon as the wire has it.
struct City {
    uint16_t id = 1;
    std::string name = "Crypt";
    uint32_t minLevel = 10;
    // The defaults stay below the list's power of 500 and open()'s level of 40, so a test about a
    // hero who falls short has to change one side.
    uint32_t requiredPower = 100;
    uint32_t used = 0, total = 3, extra = 0;
    uint32_t stars = 3;
    bool highlighted = false;
    bool cleared = false;
    uint32_t pack = 0;
    // These two reach the wire only when the list's mode is 1.
    uint8_t challengeShown = 0, challengesDone = 0;
};

struct List {
    // Explicit, so a bare vector doesn't turn into a list unnoticed. Inside this struct the member
    // hides the function cities(int) declared further down.
    explicit List(std::vector<City> all = {}) : cities(std::move(all)) {}
    std::vector<City> cities;
    int32_t activeId = -1;
    uint32_t energy = 4, energyMax = 5, power = 500;
    bool canBuy = true, canClear = true;
    std::string activeName;
    uint32_t mode = 0;
    // Written only in mode 1; setting them in another mode changes nothing in the body.
    uint8_t used = 0, total = 0, extra = 0, gift = 0;
};

// The fields go out in the order the reader takes them, without names or padding, so one added,
// dropped or resized shifts all that follow. The plain numbers are the same for each city. A
// default city sends its minLevel as 10, then later as 10 again, followed by 20.
inline Body listBody(const List& l) {
    Body b;
    b.u32(uint32_t(l.cities.size()));
    for (const City& c : l.cities) {
        b.u16(c.id).str(c.name).u32(c.id).u32(c.requiredPower).u32(c.minLevel).u32(8).u32(22);
        b.u32(c.used).u32(c.total).u32(c.extra).u32(77).u32(c.stars).u32(c.minLevel).u32(c.minLevel + 10);
        b.u8(c.highlighted ? 1 : 0).u8(c.cleared ? 1 : 0).u32(c.pack).str("More gold");
    }
    // The id is signed here and unsigned on the wire: the default of -1 goes out as 0xFFFFFFFF.
    b.u32(uint32_t(l.activeId)).u32(l.energy).u32(l.energyMax).u32(l.power).u8(l.canBuy).u8(l.canClear);
    b.str(l.activeName).u32(l.mode);
    // Mode 1 alone has this tail. The pairs carry no count of their own, so they must follow the
    // same cities in the same order as above. Two cities make 5 + 2 * 2 + 1 = 10 bytes.
    if (l.mode == 1) {
        b.u8(0).u8(l.used).u8(l.total).u8(l.extra).u8(0);
        for (const City& c : l.cities) b.u8(c.challengeShown).u8(c.challengesDone);
        b.u8(l.gift);
    }
    return b;
}

// Ids and names count from 1 while list positions count from 0: cities(3) ends with id 3, "City
// 3", at index 2. Zero gives an empty list.
inline std::vector<City> cities(int n) {
    std::vector<City> out;
    for (int i = 0; i < n; ++i) {
        City c;
        c.id = uint16_t(i + 1);
        c.name = "City " + std::to_string(i + 1);
        out.push_back(c);
    }
    return out;
}

struct LegionCity {
    uint32_t id = 31;
    std::string name = "Hall";
    uint32_t dropId = 900;
    uint32_t stars = 2;
    uint8_t settable = 1;
    std::string description = "Defend the hall";
};

// Only the members of LegionCity vary between entries; the other numbers are fixed. Nothing
// follows the last entry, so an empty list is just the two bar values and a zero count.
inline Body legionBody(uint32_t bar, uint32_t barMax, const std::vector<LegionCity>& all) {
    Body b;
    b.u32(bar).u32(barMax).u32(uint32_t(all.size()));
    for (const LegionCity& c : all) {
        b.u32(c.id).str(c.name).u32(c.dropId).u32(20).u32(9).u32(5).u32(c.stars).u32(20).u32(30).u32(1).u32(2).u32(66);
        b.u8(c.settable).str(c.description).u32(7);
    }
    return b;
}

// Two counted lists one after the other; the skill count is written even when it is 0. The counts
// must not be negative: -1 would announce 4294967295 records and write none. The byte after a
// drop's name cycles from 0 to 5, so drop 6 has 0 again.
inline Body dropsBody(int drops, int skills) {
    Body b;
    b.u32(uint32_t(drops));
    for (int i = 0; i < drops; ++i) b.u32(uint32_t(500 + i)).str("Drop " + std::to_string(i)).u8(uint32_t(i % 6)).u32(12);
    b.u32(uint32_t(skills));
    for (int i = 0; i < skills; ++i) {
        b.u32(uint32_t(800 + i)).u16(3).u16(uint32_t(i + 1)).u32(40).str("Skill " + std::to_string(i)).str("Fire");
    }
    return b;
}

class DungeonsTest : public itemstest::ItemsTest {
protected:
    void SetUp() override {
        // The base setup comes first because layouts.roots is used below for the pack and the
        // pictures.
        itemstest::ItemsTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/fuben/ui_fb_kuang.gui.xml", windowLayout());
        w.add("/ui_edit/fuben/ui_dllb.gui.xml", dropLayout());
        w.add("/ui_edit/fuben/ui_shilibuzu.gui.xml", promptLayout());
        const std::string pack = layouts.roots->tmp().file("dungeons.pak");
        // The && keeps a pack that failed to write from being mounted. On failure the assertion
        // leaves SetUp at once, so the pictures and texts below are not set up either.
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        qvtest::QVTestRoots& r = *layouts.roots;
        for (int n = 1; n <= 8; ++n) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("dungeon/" + std::to_string(n) + ".png"),
                                                         itemstest::solid(120, 80, 40, 160, 60)));
        }
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("skillicon/3.png"), itemstest::solid(40, 40, 200, 60, 60)));
        // Set after the base setup, so this lookup is the one in force when a test opens a window.
        quorvel::UITextLookup::set(&texts);
    }

    // The window on the HUD's stack, its opening requests seen and forgotten.
    quorvel::UndercityUI* open(int tab = 0, int level = 40) {
        // Gives nullptr when entering the world or creating the window fails, so a test has to
        // check the result before using it.
        if (!enter(level)) return nullptr;
        // What entering the world sent is dropped here, so that opening holds the window's own
        // requests. The second forget() below leaves a test with only what its own actions send.
        forget();
        quorvel::UndercityUI* w = quorvel::UndercityUI::create(tab);
        if (w == nullptr) return nullptr;
        hudStack()->addMenu(w, 0);
        frame();
        opening = sent(2);
        forget();
        return w;
    }
    static void press(quorvel::UndercityUI* w, const std::string& name, int tag = -1) {
        qv_uiedit::UEComponent* c = w->getSurface() != nullptr ? w->getSurface()->findComponent(name) : nullptr;
        if (c != nullptr && tag >= 0) c->setTag(tag);
        // The handler is called directly, without a touch, so a hidden or covered button can be
        // pressed too. An unknown name still reaches the handler, with a null component. A tag of
        // 0 or more is stored on the component first and stays there for later presses; -1 leaves
        // it as it was.
        w->onComponentClicked(name, c);
    }
    static std::string label(quorvel::UndercityUI* w, const char* name) {
        ui::UEPLabel* l = w->getSurface()->findLabel(name);
        // The marker tells a missing label from one whose text is empty.
        return l != nullptr ? l->getText() : std::string("<none>");
    }
    static bool shown(quorvel::UndercityUI* w, const char* name) {
        qv_uiedit::UEComponent* c = w->getSurface()->findComponent(name);
        // A missing component counts as not shown, so a mistyped name also gives false. The
        // surface itself is not checked: the window must have its layout loaded.
        return c != nullptr && c->isVisible();
    }
    static uint32_t rgbOf(ui::UEPLabel* l) {
        // The marker stands for a missing label. Otherwise the colour is packed as 0xRRGGBB
        // without alpha: red 255, green 208, blue 0 gives 0xFFD000.
        if (l == nullptr || l->getLabel() == nullptr) return 0xDEAD;
        const sg2d::sgColor3B& c = l->getLabel()->getColor();
        return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
    }
    static bool checked(quorvel::UndercityUI* w, const char* name) {
        ui::UEPToggleButton* t = w->getSurface()->findToggleButton(name);
        return t != nullptr && t->isChecked();
    }
    static int selected(quorvel::UndercityUI* w) {
        // Without a list the answer is -1, which is no valid row index.
        return w->getList() != nullptr ? w->getList()->getSelectedIndex() : -1;
    }

    // Empty until open() succeeds; each further successful open() replaces it.
    std::vector<worldtest::Sent> opening;
};

}  // namespace dungeontest
