// The reward windows' test bed: the activity screens' world with the
// rewards hub's frame, the login days (their day row an embedded layout),
// the update reward and the recruiting rewards written here, the badge and
// item pictures they draw, the two texts they take values into, and the
// bodies of their replies built from the wire layouts.
#pragma once

#include <string>
#include <vector>

#include "game/features/activities/GetRewardMainUI.h"
#include "game/features/activities/LoginRewardUI.h"
#include "game/features/activities/RecruitUI.h"
#include "game/features/activities/SlicedDownReward.h"
#include "game/ui/UEEditDecode.h"
#include "tests/game/features/activities/ActivitiesTestSupport.h"

namespace rewardstest {

using activitiestest::Body;
using activitiestest::box;
using activitiestest::lbl;

// The element as the layout starts it: hidden.
inline std::string hidden(std::string element) {
    // Changes the first match only, which is the outer element when others are nested in it. The
    // 14 is the length of the text searched for, and an element without it comes back unchanged.
    const size_t at = element.find("visible=\"true\"");
    if (at != std::string::npos) element.replace(at, 14, "visible=\"false\"");
    return element;
}

// Places another layout inside this one. The path is relative to the ui_edit folder, so it must
// match an entry added in writeLayouts without that prefix.
inline std::string fileNode(const std::string& name, int x, int y, int w, int h, const std::string& file) {
    return box("UEFileNode", name, x, y, w, h, "", "", "fileName=\"" + file + "\"");
}

inline std::string hubLayout() {
    return widgettest::layout("ui_lingjiang_kuang", 800, 480,
                              box("UEToggleButton", "hyd", 20, 44, 140, 34, "ff405070") +
                                  box("UEToggleButton", "jiangli", 170, 44, 140, 34, "ff405070") +
                                  box("UEToggleButton", "cdkey", 320, 44, 140, 34, "ff405070") +
                                  box("UEToggleButton", "qiandao", 470, 44, 140, 34, "ff405070") +
                                  box("UEButton", "close", 740, 8, 44, 32));
}

inline std::string dayRowLayout(int slots = 3) {
    std::string childs;
    // The seven day pictures lie on one spot and start hidden, so the same row can stand for
    // whichever day is shown.
    for (int d = 1; d <= 7; ++d) childs += hidden(box("UEImageBox", "l" + std::to_string(d), 8, 18, 70, 40, "ff2a3650"));
    for (int k = 1; k <= slots; ++k) {
        // Slots are 66 apart: b1 starts at 90, b3 at 222. A fifth would span 354 to 408 and run
        // under the button at 374.
        childs += box("UECanvas", "b" + std::to_string(k), 90 + 66 * (k - 1), 11, 54, 54, "ff101622");
    }
    // The button and the picture share one rectangle, so only one of them should be visible at a
    // time.
    childs += box("UEButton", "lq", 374, 20, 110, 36, "ffd2a03c") + box("UEImageBox", "bj", 374, 20, 110, 36, "ff3c9c5a");
    return widgettest::layout("ui_denglujiangli_lj", 500, 76, childs);
}

// The marks: passed days green, the current one gold.
constexpr uint32_t kPassed = 0x3c9c5a, kToday = 0xd8a830;

inline std::string loginLayout() {
    std::string childs = box("UEButton", "close", 506, 6, 44, 32);
    for (int d = 1; d <= 7; ++d) {
        const int x = 14 + 76 * (d - 1);
        // Names are built from the day: day 3 has "32" in green and "33" in gold, both at x 166.
        // Both start hidden, leaving the window to pick.
        childs += hidden(box("UEImageBox", std::to_string(10 * d + 2), x, 40, 60, 22, "ff3c9c5a"));
        childs += hidden(box("UEImageBox", std::to_string(10 * d + 3), x, 40, 60, 22, "ffd8a830"));
    }
    // The scroll area holds a single embedded row, named lj1 and loaded from the day row's own
    // layout.
    childs += box("UEScrollPan", "lb", 22, 108, 516, 280, "ff141c28",
                  fileNode("lj1", 0, 0, 500, 76, "lingjiang/ui_denglujiangli_lj.gui.xml"), "EnableScrollV=\"true\"");
    return widgettest::layout("ui_denglujiangli", 560, 400, childs);
}

inline std::string updateLayout(bool withSlot32 = true, bool withButtons = true) {
    std::string childs = box("UEButton", "close", 506, 6, 44, 32);
    for (int d = 1; d <= 6; ++d) {
        // Day 3's canvas is the one named "32". Without it the label "33" remains, which gives a
        // window with a label but no slot to draw into.
        if (d != 3 || withSlot32) childs += box("UECanvas", std::to_string(10 * d + 2), 26 + 86 * (d - 1), 84, 64, 64, "ff2a3650");
        childs += lbl(std::to_string(10 * d + 3), 16 + 86 * (d - 1), 154, 84, 20);
    }
    if (withButtons) {
        // Both buttons cover the same rectangle.
        childs += box("UEButton", "b2", 200, 214, 160, 46, "ffd2a03c") + box("UEButton", "b1", 200, 214, 160, 46, "ffd2a03c");
    }
    return widgettest::layout("ui_gengxinyouli", 560, 290, childs);
}

// The two buttons and the ylq picture share one rectangle, so a row's state shows in which of them
// is visible.
inline std::string recruitRowLayout() {
    return widgettest::layout("ui_mjm_1", 170, 230,
                              lbl("ts1", 74, 8, 80, 20) + box("UECanvas", "1", 53, 38, 64, 64, "ff2a3650") +
                                  lbl("jlms", 0, 112, 170, 20) + box("UEButton", "qd", 30, 160, 110, 40) +
                                  box("UEButton", "qd1", 30, 160, 110, 40) +
                                  box("UEImageBox", "ylq", 30, 160, 110, 40, "ff3c9c5a"));
}

inline std::string recruitLayout() {
    return widgettest::layout(
        "ui_mjm", 800, 480,
        box("UEButton", "close", 740, 8, 44, 32) + lbl("mjjj2", 40, 56, 720, 22) + lbl("djms", 240, 90, 60, 20) +
            lbl("rs11", 540, 90, 60, 20) +
            box("UEScrollPan", "nk1", 40, 130, 720, 250, "ff141c28",
                fileNode("1", 10, 14, 170, 230, "mjm/ui_mjm_1.gui.xml"), "EnableScrollH=\"true\""));
}

// Returns a reference to the one stored text, so a test can assign another template and the next
// lookup sees it. The value outlives a test, which is why SetUp puts it back.
inline std::string& sizeTemplate() {
    static std::string value = "Download {0%d} MB?";
    return value;
}

inline std::string texts(int table, int id) {
    // Only this text is answered here; the others fall through to the activity screens' table.
    if (table == 0 && id == 228) return sizeTemplate();
    return activitiestest::texts(table, id);
}

// One login day as the wire has it: key, items (item, count, icon,
// quality, kind), claimable.
struct Day {
    uint32_t key = 1;
    // Each inner list needs all five numbers, because loginBody indexes them without looking at
    // the size.
    std::vector<std::vector<uint32_t>> items = {{8101, 2, 8101, 1, 1}};
    uint8_t claimable = 0;
};

// Both counts are taken from the lists, so a body built here is always consistent; malformed ones
// have to be written by hand. The counts are 32 bits wide here, unlike the 16 bits in updateBody
// and recruitBody.
inline Body loginBody(uint32_t day, const std::vector<Day>& days) {
    Body b;
    b.u32(day).u32(uint32_t(days.size()));
    for (const Day& d : days) {
        b.u32(d.key).u32(uint32_t(d.items.size()));
        for (const auto& i : d.items) b.u32(i[0]).u16(i[1]).u32(i[2]).u8(i[3]).u8(i[4]);
        b.u8(d.claimable);
    }
    return b;
}

// The claimable numbers are positions from 0, not keys: days(3, {2}) marks the third day, key 302.
// A position outside the list marks nothing.
inline std::vector<Day> days(int n, std::vector<int> claimable = {}) {
    std::vector<Day> out;
    for (int i = 0; i < n; ++i) {
        Day d;
        d.key = uint32_t(300 + i);
        // Items count up from 8101 and the kind alternates between 1 and 2. Pictures exist for
        // 8101 to 8108, so more than eight days go beyond them.
        d.items = {{uint32_t(8101 + i), 2, uint32_t(8101 + i), 1, uint32_t(1 + i % 2)}};
        for (int c : claimable) d.claimable |= c == i ? 1 : 0;
        out.push_back(d);
    }
    return out;
}

struct UpdateItem {
    uint32_t item = 8101, icon = 8101;
    uint8_t quality = 1;
    uint16_t count = 1;
    uint8_t kind = 1;
    std::string name = "Potion";
};

inline Body updateBody(uint8_t state, const std::vector<UpdateItem>& all) {
    Body b;
    b.u8(state).u16(uint32_t(all.size()));
    for (const UpdateItem& i : all) b.u32(i.item).u32(i.icon).u8(i.quality).u16(i.count).u8(i.kind).str(i.name);
    return b;
}

// Item and icon share a number, and the names count from "Item 0", so each slot can be told apart.
inline std::vector<UpdateItem> updateItems(int n) {
    std::vector<UpdateItem> out;
    for (int i = 0; i < n; ++i) {
        UpdateItem u;
        u.item = uint32_t(8101 + i);
        u.icon = u.item;
        u.name = "Item " + std::to_string(i);
        out.push_back(u);
    }
    return out;
}

struct Recruit {
    uint16_t id = 1;
    uint32_t icon = 8101;
    uint8_t quality = 1;
    uint32_t goods = 8101;
    std::string name = "Potion";
    uint16_t count = 10;
    uint8_t state = 0;
};

inline Body recruitBody(const std::vector<Recruit>& all, const std::string& text = "Invite", uint16_t a = 2,
                        uint16_t b = 5) {
    Body body;
    // The entry count comes after the two 16-bit values, directly before the entries.
    body.str(text).u16(a).u16(b).u16(uint32_t(all.size()));
    for (const Recruit& r : all) body.u16(r.id).u32(r.icon).u8(r.quality).u32(r.goods).str(r.name).u16(r.count).u8(r.state);
    return body;
}

class RewardsTest : public activitiestest::ActivitiesTest {
protected:
    void SetUp() override {
        activitiestest::ActivitiesTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function. Without this check
        // the code below would go on with a world that is only partly set up.
        if (HasFatalFailure()) return;
        writeLayouts(updateLayout());
        quorvel::UITextLookup::set(&texts);
        sizeTemplate() = "Download {0%d} MB?";
    }
    void writeLayouts(const std::string& update) {
        qvtest::TestPackWriter w;
        w.add("/ui_edit/lingjiang/ui_lingjiang_kuang.gui.xml", hubLayout());
        w.add("/ui_edit/lingjiang/ui_denglujiangli.gui.xml", loginLayout());
        w.add("/ui_edit/lingjiang/ui_denglujiangli_lj.gui.xml", dayRowLayout());
        w.add("/ui_edit/kuang/ui_gengxinyouli.gui.xml", update);
        // The decoder keeps a layout it read for the process: a variant goes
        // under a path of its own.
        w.add("/ui_edit/kuang/ui_gengxinyouli_no32.gui.xml", updateLayout(false));
        w.add("/ui_edit/mjm/ui_mjm.gui.xml", recruitLayout());
        w.add("/ui_edit/mjm/ui_mjm_1.gui.xml", recruitRowLayout());
        // Each call writes and mounts a pack under a new number, so a test can call this again
        // without overwriting a file that is already mounted.
        const std::string pack = layouts.roots->tmp().file("rewards" + std::to_string(++packs) + ".pak");
        // The mount is tried only once the file has been written, and either failure ends the
        // method.
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        qvtest::QVTestRoots& r = *layouts.roots;
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("num/backlog_back.png"), itemstest::solid(20, 20, 230, 30, 30)));
        // Loose pictures for items 8101 to 8108, the range the reply builders start from.
        for (int n = 0; n < 8; ++n) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("item/" + std::to_string(8101 + n) + ".png"),
                                                         itemstest::solid(40, 40, 40, 90, 220)));
        }
    }
    // The window the opener of that name makes, on the HUD's stack, its
    // opening request seen and forgotten.
    template <class W>
    W* open(const char* name, const quorvel::MenuArgs& args = {}) {
        forget();
        // A window of another type gives null, as does an opener that makes none.
        W* w = dynamic_cast<W*>(quorvel::MenuOpeners::open(hudStack(), name, args));
        frame();
        // One opening request is expected, or none when no window was made or when it is the
        // reward centre. The std::string makes this compare the names' text, not their addresses.
        opening = sent(w != nullptr && name != std::string(quorvel::MenuOpeners::kRewardCentre) ? 1 : 0);
        forget();
        return w;
    }
    // A tap on the surface's control of that name.
    static void press(ui::UECompTouchListener* l, ui::UESurfaceNode* s, const std::string& name) {
        // Calls the listener directly, so neither position nor visibility is tested: a hidden
        // control can be pressed too. Without a surface the listener gets a null component.
        l->onComponentClicked(name, s != nullptr ? s->findComponent(name) : nullptr);
    }
    void closeAll() {
        // The limit of five ends the loop even if a menu stays open; the frame after each close
        // lets the stack settle before it is asked again.
        for (int i = 0; i < 5 && hudStack()->getCurrentMenu() != nullptr; ++i) {
            hudStack()->closeMenu();
            frame();
        }
    }
    int packs = 0;
};

}  // namespace rewardstest
