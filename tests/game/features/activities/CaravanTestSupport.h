// The caravan windows' test bed: the activity screens' world with the road
// (its cart an embedded layout), the cart information, the route map, the
// settlement and the coupon reminder written here, route pictures whose
// sizes tell the plain map from the highlighted one, the texts the windows
// take values into, the own player as "Aster" (role 1001), and the bodies
// of the replies built from the wire layouts.
#pragma once

#include <string>
#include <vector>

#include "game/features/activities/CaravanRules.h"
#include "game/features/activities/CouponWarning.h"
#include "game/features/activities/RunBusiness.h"
#include "game/features/activities/RunBusinessInfo.h"
#include "game/features/activities/RunBusinessResult.h"
#include "game/features/activities/RunBusinessUI.h"
#include "game/ui/UEPLabel.h"
#include "engine/base/SGArray.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "tests/game/features/activities/ActivitiesTestSupport.h"

namespace caravantest {

using activitiestest::Body;
using activitiestest::box;
using activitiestest::lbl;

// SetUp gives the player this id and name. A cart whose owner is kOwnId is therefore the player's
// own, and any other id is somebody else's.
inline constexpr uint32_t kOwnId = 1001;
inline const char* const kOwnName = "Aster";
// The road "nk1": 560 x 330 (lanes 66 high), the cart template 120 wide.
inline constexpr int kRoadW = 560, kRoadH = 330, kCartW = 120;
// The route card "1": 180 wide.
inline constexpr int kCardW = 180;
// Plain route maps are 20 wide, highlighted ones (odd ids here) 30.
inline constexpr int kPlainMapW = 20, kLitMapW = 30;

// Not a window of its own: the road embeds it by file name, and "mss1" is the label that takes the
// owner's name.
inline std::string cartLayout() {
    return widgettest::layout("paoshang_che", kCartW, 60,
                              box("UECanvas", "p", 0, 0, 56, 56) + lbl("mss1", 56, 18, 64, 20));
}

// The canvas "nk1" holds the cart template "123", a file node that pulls in paoshang_che.gui.xml.
// That path has to agree with the one SetUp puts in the pack, or the road has no cart to show.
inline std::string roadLayout() {
    return widgettest::layout(
        "paoshang", 800, 480,
        box("UEButton", "close", 740, 8, 44, 32) + lbl("2", 20, 48, 380, 20) + lbl("1", 20, 72, 380, 20) +
            lbl("3", 20, 96, 380, 20) + box("UEToggleButton", "xlqh", 420, 80, 160, 34, "ff405070") +
            box("UECanvas", "nk1", 20, 130, kRoadW, kRoadH, "ff3a3020",
                box("UEFileNode", "123", 0, 0, kCartW, 60, "", "", "fileName=\"paoshang/paoshang_che.gui.xml\"")) +
            box("UEScrollPan", "xx", 600, 72, 184, 320, "ff141c28", "", "EnableScrollV=\"true\"") +
            box("UEButton", "zjjs", 600, 404, 80, 50) + box("UEButton", "ksps", 634, 404, 150, 56, "ffd2a03c"));
}

inline std::string infoLayout() {
    return widgettest::layout("paoshang1", 460, 300,
                              box("UEButton", "close", 408, 6, 44, 32) + box("UEImageBox", "zytb", 20, 50, 80, 80) +
                                  lbl("jsm", 120, 50, 300, 22) + lbl("1", 120, 80, 300, 20) + lbl("2", 120, 104, 300, 20) +
                                  lbl("3", 140, 146, 300, 20) + lbl("4", 140, 174, 300, 20) + lbl("5", 140, 202, 300, 20) +
                                  box("UEButton", "ksps", 290, 238, 150, 48, "ffd2a03c"));
}

// The card "1" sits inside the scroll pan "nk". Five cards of 180 come to 900 and exceed the pan's
// 760, so a longer list of routes has to scroll sideways.
inline std::string mapLayout() {
    return widgettest::layout(
        "paoshang2", 800, 480,
        box("UEButton", "close", 740, 8, 44, 32) +
            box("UEScrollPan", "nk", 20, 50, 760, 200, "ff141c28", box("UECanvas", "1", 10, 10, kCardW, 170),
                "EnableScrollH=\"true\"") +
            lbl("jb", 140, 270, 320, 20) + lbl("sj", 140, 296, 320, 20) + box("UECanvas", "zqyx", 20, 326, 460, 120) +
            box("UECanvas", "xk", 520, 294, 240, 36) + lbl("whs", 530, 302, 220, 20) +
            box("UEButton", "yqhs", 520, 340, 240, 40) + box("UEButton", "ksps", 590, 404, 170, 56));
}

// "zhankuang" and "zhankuang1" cover the same rectangle in different colours, so which of the two
// is visible decides the picture seen.
inline std::string settlementLayout() {
    return widgettest::layout("ui_ps_jiesuan", 480, 320,
                              box("UEButton", "close", 428, 6, 44, 32) +
                                  box("UEImageBox", "zhankuang", 140, 40, 200, 80, "ff3c9c5a") +
                                  box("UEImageBox", "zhankuang1", 140, 40, 200, 80, "ffaa3c32") +
                                  box("UECanvas", "jss", 40, 136, 400, 90) + box("UEButton", "b4", 170, 246, 140, 48));
}

inline std::string reminderLayout() {
    std::string childs = lbl("biaot", 100, 12, 240, 24) + box("UEButton", "close", 388, 6, 44, 32) +
                         lbl("shilit", 30, 46, 380, 20) + lbl("shilit1", 30, 46, 380, 20);
    // Two columns, three rows: b4 has column 3 % 2 = 1 and row 3 / 2 = 1, which puts it at 230,
    // 144.
    for (int i = 1; i <= 6; ++i) {
        childs += box("UEButton", "b" + std::to_string(i), 30 + 200 * ((i - 1) % 2), 82 + 62 * ((i - 1) / 2), 180, 48);
    }
    return widgettest::layout("liquantixing", 440, 280, childs);
}

// Only these three texts of table 6 are replaced; everything else falls through to the activity
// screens' lookup. Their short forms make the value that a window fills in easy to compare.
inline std::string texts(int table, int id) {
    if (table == 6 && id == 281) return "Runs {0%d}";
    if (table == 6 && id == 282) return "Double {0%s}";
    if (table == 6 && id == 283) return "Arrives {0%s}";
    return activitiestest::texts(table, id);
}

// One cart as the wire has it.
struct Cart {
    uint8_t kind = 1;
    uint32_t owner = 2000;
    uint32_t remaining = 300, total = 600;
    std::string name = "Cora";
};

// The arguments are not in wire order: run comes before first here but is written after it. The
// log count is one byte, so more than 255 lines do not fit, while the cart count has two.
inline Body roadBody(const std::vector<Cart>& carts, uint32_t run = 0, uint32_t first = 0, uint8_t counter = 2,
                     const std::vector<std::string>& log = {}) {
    Body b;
    b.u8(counter).u32(first).u32(run).u8(uint32_t(log.size()));
    for (const std::string& line : log) b.str(line);
    b.u16(uint32_t(carts.size()));
    for (const Cart& c : carts) b.u8(c.kind).u32(c.owner).u32(c.remaining).u32(c.total).str(c.name);
    return b;
}

// The members stand in the order in which detailsBody writes them.
struct Details {
    uint8_t blocked = 0, profession = 2;
    std::string name = "Dag", first = "Silk", second = "No escort";
    uint8_t percentage = 90;
    uint32_t remaining = 1500, figure = 640;
};

// No counts and no optional parts: all eight fields are written every time, and a reader that
// stops before the last u32 has not read the whole reply.
inline Body detailsBody(const Details& d) {
    return Body().u8(d.blocked).u8(d.profession).str(d.name).str(d.first).str(d.second).u8(d.percentage).u32(d.remaining).u32(
        d.figure);
}

// The time is 16 bits on the wire, so a route can last at most 65535 seconds.
struct Route {
    uint32_t id = 2;
    std::string reward = "800 gold";
    uint16_t seconds = 600;
    std::string description = "Through the meadow.";
};

// The count is a single byte, which limits a list to 255 routes.
inline Body routesBody(const std::vector<Route>& routes) {
    Body b;
    b.u8(uint32_t(routes.size()));
    for (const Route& r : routes) b.u32(r.id).str(r.reward).u16(r.seconds).str(r.description);
    return b;
}

// Ids run 2, 4, 6, leaving the odd ones to the highlighted maps. routes(3) gives 800, 1600 and
// 2400 gold; beyond three, the ids pass the six map pictures that SetUp writes.
inline std::vector<Route> routes(int n) {
    std::vector<Route> out;
    for (int i = 0; i < n; ++i) {
        Route r;
        r.id = uint32_t(2 * (i + 1));
        r.reward = std::to_string(800 * (i + 1)) + " gold";
        out.push_back(r);
    }
    return out;
}

// 0xRRGGBB of a layout label's text.
inline int labelRgb(ui::UEPLabel* label) {
    // -1 stands for a label that is not there. No packed colour can equal it, so black text and no
    // text stay apart.
    if (label == nullptr || label->getLabel() == nullptr) return -1;
    const sg2d::sgColor3B c = label->getLabel()->getColor();
    // Red is the high byte: 255, 0, 255 becomes 0xFF00FF.
    return c.r << 16 | c.g << 8 | c.b;
}

class CaravanTest : public activitiestest::ActivitiesTest {
protected:
    void SetUp() override {
        // Has to come first: the layout roots and the world used below are the base's.
        activitiestest::ActivitiesTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/paoshang/paoshang.gui.xml", roadLayout());
        w.add("/ui_edit/paoshang/paoshang_che.gui.xml", cartLayout());
        w.add("/ui_edit/paoshang/paoshang1.gui.xml", infoLayout());
        w.add("/ui_edit/paoshang/paoshang2.gui.xml", mapLayout());
        w.add("/ui_edit/paoshang/ui_ps_jiesuan.gui.xml", settlementLayout());
        // The flag is read here, so a derived fixture must change it before SetUp runs; in a
        // test's body it is too late. Without the file the reminder window has no layout in this
        // pack.
        if (withReminder) w.add("/ui_edit/jiayuan/liquantixing.gui.xml", reminderLayout());
        const std::string pack = layouts.roots->tmp().file("caravan.pak");
        // The pack must be written out before it can be mounted, and the windows find their
        // layouts only once it is.
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        qvtest::QVTestRoots& r = *layouts.roots;
        const std::string ps = "ui_edit/res/big_picture/ps/";
        for (int n = 0; n < 4; ++n) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(ps + "ps_" + std::to_string(n) + ".png"),
                                                         itemstest::solid(40, 40, 70, 60, 40)));
        }
        // Odd ids get the 30 wide picture and even ones the 20 wide, so a test can tell which map
        // was loaded from its size alone.
        for (int id = 1; id <= 6; ++id) {
            const int side = id % 2 == 1 ? kLitMapW : kPlainMapW;
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(ps + "ps_map" + std::to_string(id) + ".png"),
                                                         itemstest::solid(side, side, 60, 110, 80)));
        }
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/bui/pro/2.png"),
                                                     itemstest::solid(32, 32, 210, 180, 90)));
        quorvel::UITextLookup::set(&texts);
        // The road's timers and moves run on the frames' clock, not the
        // activity screens' still one.
        sg2d::SGTime::setClockSource(&(this->sg2dtest::DirectorTest::clock));
        if (quorvel::User* u = world()->getUser()) {
            u->setName(kOwnName);
            u->setRoleId(int32_t(kOwnId));
        }
    }

    // The road on the HUD's stack, its opening request seen and forgotten.
    quorvel::RunBusiness* openRoad() {
        // Anything sent earlier is dropped first, so that opening holds only what creating and
        // showing the road sends. The second forget gives the test an empty record to start from.
        forget();
        quorvel::RunBusiness* w = quorvel::RunBusiness::create();
        if (w == nullptr) return nullptr;
        hudStack()->addMenu(w, 0);
        frame();
        opening = sent(1);
        forget();
        return w;
    }
    static qv_uiedit::UEComponent* part(quorvel::MenuController* w, ui::UESurfaceNode* s, const std::string& name) {
        (void)w;
        return s != nullptr ? s->findComponent(name) : nullptr;
    }
    // False covers both a hidden control and one that does not exist, so a misspelt name also
    // passes an EXPECT_FALSE.
    static bool shown(ui::UESurfaceNode* s, const std::string& name) {
        qv_uiedit::UEComponent* c = s != nullptr ? s->findComponent(name) : nullptr;
        return c != nullptr && c->isVisible();
    }
    static std::string textOf(ui::UESurfaceNode* s, const std::string& name) {
        ui::UEPLabel* l = s != nullptr ? s->findLabel(name) : nullptr;
        return l != nullptr ? l->getText() : "<none>";
    }

    bool withReminder = true;
};

}  // namespace caravantest
