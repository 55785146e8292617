// The test bed of the HUD's controls: the HUD test bed plus the pad's,
// hero panel's and target panel's layouts, every picture of the wheel, the
// pad, the skill and soul buttons, the charge bars and the panels (each a
// solid colour of its own, so a pixel tells which one is drawn), a
// recording action listener in place of the world's, and a recording hold
// set of the automatic fight.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "game/core/ItemFast.h"
#include "game/core/NULLFast.h"
#include "game/core/SkillFast.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/ActionListener.h"
#include "game/ui/hud/HudControls.h"
#include "game/world/Monster.h"
#include "game/world/UnitId.h"
#include "tests/game/ui/hud/HudTestSupport.h"

namespace hudtest {

// Pictures: path under ui_edit/res/big_picture/bui/ (or as given), size, colour.
struct TestPicture {
    const char* path;
    int width, height;
    uint8_t r, g, b;
};
constexpr TestPicture kControlPictures[] = {
    {"zjm33", 100, 100, 10, 160, 10},    {"zjm34", 40, 40, 220, 220, 10},   {"zjm35", 40, 40, 250, 250, 250},
    {"zjm42", 80, 80, 200, 10, 10},      {"zjm41", 80, 80, 120, 10, 10},    {"zjm53", 20, 20, 100, 100, 100},
    {"zjm84", 20, 20, 150, 70, 200},     {"zjm26", 20, 20, 230, 60, 50},    {"zjm16", 20, 20, 230, 190, 60},
    {"zjm66", 20, 20, 70, 140, 230},     {"zjm65", 20, 20, 70, 180, 90},    {"zjm50", 50, 50, 10, 10, 200},
    {"bclick", 50, 50, 255, 255, 255},   {"bcd", 50, 50, 0, 0, 0},          {"zjm51", 50, 50, 60, 0, 60},
    {"zjm52", 40, 40, 160, 80, 240},     {"zjm47", 8, 40, 220, 200, 60},    {"zjm39", 100, 10, 200, 40, 40},
    {"zjm40", 100, 8, 50, 100, 220},     {"zjm56", 40, 40, 200, 150, 100},  {"zjm57", 40, 40, 200, 150, 101},
    {"zjm58", 40, 40, 200, 150, 102},    {"zjm59", 40, 40, 200, 150, 103},  {"zjm62", 40, 40, 160, 40, 40},
    {"zjm63", 40, 40, 150, 100, 60},     {"zjm64", 40, 40, 200, 170, 80},   {"zjm73", 40, 40, 80, 160, 80},
};
constexpr TestPicture kLoosePictures[] = {
    {"fonts/itemnum.png", 90, 12, 255, 230, 90}, {"fonts/13.png", 171, 15, 20, 20, 30},
    {"fonts/12.png", 163, 9, 80, 200, 90},       {"fonts/16.png", 163, 9, 230, 180, 60},
    {"fonts/17.png", 163, 9, 120, 160, 230},     {"fonts/11.png", 163, 9, 220, 70, 60},
    {"fonts/14.png", 3, 9, 255, 255, 230},       {"fonts/15.png", 3, 9, 255, 255, 230},
    {"fonts/18.png", 3, 9, 255, 255, 230},       {"fonts/10.png", 3, 9, 255, 255, 230},
    {"fonts/k1.png", 171, 15, 255, 255, 200},    {"fonts/k2.png", 163, 9, 255, 255, 255},
    {"fonts/k3.png", 3, 9, 255, 255, 255},       {"fonts/ss1.png", 10, 40, 30, 30, 40},
    {"fonts/ss2.png", 10, 40, 230, 200, 60},     {"skilliconbuff/1.png", 20, 20, 60, 160, 220},
    {"skilliconbuff/2.png", 20, 20, 220, 120, 40}, {"skilliconbuff/3.png", 20, 20, 120, 200, 80},
};

// The pad's canvas (300 x 260 at the layout's bottom right): the main
// button and the six slots, as the sample layout places them.
constexpr int kPadCanvasW = 300, kPadCanvasH = 260;
constexpr int kMainX = 205, kMainY = 165;
constexpr int kSlots[6][2] = {{130, 190}, {150, 115}, {215, 90}, {140, 44}, {80, 104}, {55, 189}};

// The HUD's layouts lie over the map: only their buttons (and the names
// given) take a touch, so a tap beside them reaches the controls below.
inline std::string touchOnly(std::string xml, const std::vector<std::string>& names = {}) {
    size_t at = 0;
    while ((at = xml.find('<', at)) != std::string::npos) {
        const size_t end = xml.find('>', at);
        if (end == std::string::npos) break;
        std::string tag = xml.substr(at, end - at);
        bool keep = tag.find("UEButton") != std::string::npos;
        for (const std::string& n : names) keep = keep || tag.find("name=\"" + n + "\"") != std::string::npos;
        const size_t f = tag.find("enable_focus=\"true\"");
        if (!keep && f != std::string::npos) xml.replace(at + f, 19, "enable_focus=\"false\"");
        at = xml.find('>', at) + 1;
    }
    return xml;
}

inline std::string padLayout() {
    std::string buttons = el("UEButton", "queding", kMainX, kMainY, 80, 80);
    for (int i = 0; i < 6; ++i) buttons += el("UEButton", "button1" + std::to_string(i), kSlots[i][0], kSlots[i][1], 50, 50);
    return root("ui_kuaijieshezhi", 480, 320, el("UECanvas", "jinengkuaijie", 180, 60, kPadCanvasW, kPadCanvasH, "", buttons));
}

inline std::string heroLayout() {
    std::string inner = el("UEImageBox", "touxiang", 4, 4, 40, 40) + el("UEImageBox", "jingyan", 48, 4, 8, 40) +
                        el("UELabel", "mingzi", 60, 2, 100, 14) + el("UELabel", "dengji", 4, 44, 40, 12) +
                        el("UEImageBox", "xue", 60, 18, 120, 10, "ffc83232") + el("UELabel", "xue1", 60, 17, 120, 12) +
                        el("UEImageBox", "lan", 60, 32, 120, 8, "ff3264dc") + el("UELabel", "lan1", 60, 30, 120, 12) +
                        el("UEImageBox", "hs", 184, 4, 30, 12) + el("UEImageBox", "dz", 220, 4, 12, 12) +
                        el("UECanvas", "tm", 0, 0, 240, 80) +
                        el("UECanvas", "nk1", 0, 0, 240, 80, "", el("UEButton", "tuizu", 200, 20, 20, 20)) +
                        el("UEButton", "nk2", 4, 58, 40, 18);
    return touchOnly(root("ui_zhujiemian", 480, 320, el("UECanvas", "totalcontainers", 0, 0, 240, 80, "", inner)));
}

inline std::string targetLayout() {
    std::string player = el("UEImageBox", "touxiang1", 4, 4, 40, 40) + el("UELabel", "mingzi", 50, 2, 100, 14) +
                         el("UELabel", "dengji", 160, 2, 30, 14) + el("UEImageBox", "xue", 50, 18, 100, 10) +
                         el("UELabel", "xue1", 50, 17, 100, 12) + el("UEImageBox", "lan", 50, 32, 100, 8) +
                         el("UELabel", "lan1", 50, 30, 100, 12);
    std::string other = el("UEImageBox", "touxiang", 4, 4, 40, 40) + el("UELabel", "mingzi1", 50, 2, 100, 14) +
                        el("UELabel", "dengji1", 160, 2, 30, 14) + el("UEImageBox", "xue2", 50, 18, 100, 10) +
                        el("UELabel", "xue3", 50, 17, 100, 12);
    std::string frames = el("UECanvas", "tm", 0, 0, 200, 80, "ff204020", player) +
                         el("UECanvas", "tm1", 0, 0, 200, 80, "ff402020", other);
    return touchOnly(root("ui_zhujiemian1", 480, 320, el("UECanvas", "totalcontainers", 250, 0, 200, 80, "", frames)),
                     {"tm"});
}

// What the controls fired, "<command> <value>".
class RecordingListener : public ui::ActionListener {
public:
    void actionPerformed(ui::UIComponent*, ui::ActionEvent* event) override {
        ui::Action* a = event != nullptr ? event->getAction() : nullptr;
        fired.push_back(a != nullptr ? a->getCommand() + " " + std::to_string(a->getValue()) : "none");
    }
    std::vector<std::string> fired;
};

// The automatic fight's hold set: "+n", "-n", "home" in order.
class RecordingHold : public quorvel::OnHookHold {
public:
    void addSkill(int entry) override { log.push_back("+" + std::to_string(entry)); }
    void removeSkill(int entry) override { log.push_back("-" + std::to_string(entry)); }
    void resetHome() override { log.push_back("home"); }
    std::vector<std::string> log;
};

inline bool g_hookOn = false;
inline bool hookOn() { return g_hookOn; }

// The pictures the wheel, the pad and the panels draw with, under r's res.
inline bool writeControlPictures(qvtest::QVTestRoots& r) {
    for (const TestPicture& p : kControlPictures) {
        if (!qvtest::QVTestTempDir::writeFile(r.res(std::string("ui_edit/res/big_picture/bui/") + p.path + ".png"),
                                              unittest::solidPng(p.width, p.height, p.r, p.g, p.b))) {
            return false;
        }
    }
    for (const TestPicture& p : kLoosePictures) {
        if (!qvtest::QVTestTempDir::writeFile(r.res(p.path), unittest::solidPng(p.width, p.height, p.r, p.g, p.b))) {
            return false;
        }
    }
    return true;
}

class ControlsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/kuang/ui_kuaijieshezhi.gui.xml", padLayout());
        w.add("/ui_edit/kuang/ui_zhujiemian.gui.xml", heroLayout());
        w.add("/ui_edit/kuang/ui_zhujiemian1.gui.xml", targetLayout());
        const std::string pack = layouts.roots->tmp().file("controls.pak");
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        ASSERT_TRUE(writeControlPictures(*layouts.roots));
        quorvel::hud::setWorldListener(&listener);
        g_hookOn = false;
    }
    void TearDown() override {
        quorvel::hud::setWorldListener(nullptr);
        quorvel::hud::setOnHookHold(nullptr);
        quorvel::g_userData->sceneKind = 0;
        HudTest::TearDown();
    }
    // Auto-fight on, its holds recorded in `hold`.
    void autoFight() {
        g_hookOn = true;
        quorvel::GameMenu::setOnHookQuery(&hookOn);
        quorvel::hud::setOnHookHold(&hold);
    }
    // Slot `i` of the own player holds `entry` (the store takes it).
    void putSlot(quorvel::Fast* entry, int i) { player()->setQuickSlot(entry, i); }
    static quorvel::ItemFast* item(int count) {
        auto* f = new quorvel::ItemFast();
        f->setKind(quorvel::Fast::kItem);
        f->setCount(count);
        return f;
    }
    static quorvel::SkillFast* skill(int id) {
        auto* f = new quorvel::SkillFast();
        f->setKind(quorvel::Fast::kSkill);
        f->setId(id);
        return f;
    }
    // A touch event at a point of `node`'s own space.
    static qv::TouchEvent at(float x, float y) {
        qv::TouchEvent e;
        e.localPoint = qv::Point2D(x, y);
        return e;
    }
    // A unit of `type` (byte 7 of its id) with a number of its own.
    template <class T>
    static T* unitOf(int type, uint32_t number) {
        T* u = T::create();
        uint8_t bytes[8] = {uint8_t(number), uint8_t(number >> 8), 0, 0, 0, 0, 0, uint8_t(type)};
        u->setUnitId(new quorvel::UnitId(bytes));
        return u;
    }

    RecordingListener listener;
    RecordingHold hold;
};

}  // namespace hudtest
