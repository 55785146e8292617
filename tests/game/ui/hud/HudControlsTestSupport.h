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
#include "game/net/UnitId.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/ActionListener.h"
#include "game/ui/hud/HudControls.h"
#include "game/world/Monster.h"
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
    {"skillicon/7.png", 45, 45, 40, 200, 200},
};

// The pad's canvas (300 x 260 at the layout's bottom right): the main
// button and the six slots, as the sample layout places them.
constexpr int kPadCanvasW = 300, kPadCanvasH = 260;
constexpr int kMainX = 205, kMainY = 165;
constexpr int kSlots[6][2] = {{130, 190}, {150, 115}, {215, 90}, {140, 44}, {80, 104}, {55, 189}};

// The HUD's layouts lie over the map: only their buttons (and the names
// given) take a touch, so a tap beside them reaches the controls below.
std::string touchOnly(std::string xml, const std::vector<std::string>& names = {});

std::string padLayout();

std::string heroLayout();

std::string targetLayout();

// What the controls fired, "<command> <value>".
class RecordingListener : public ui::ActionListener {
public:
    void actionPerformed(ui::UIComponent*, ui::ActionEvent* event) override;
    std::vector<std::string> fired;
};

// The automatic fight's hold set: "+n", "-n", "home" in order.
class RecordingHold : public quorvel::OnHookHold {
public:
    void addSkill(int entry) override;
    void removeSkill(int entry) override;
    void resetHome() override;
    std::vector<std::string> log;
};

inline bool g_hookOn = false;
bool hookOn();

// The pictures the wheel, the pad and the panels draw with, under r's res.
bool writeControlPictures(qvtest::QVTestRoots& r);

class ControlsTest : public HudTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Auto-fight on, its holds recorded in `hold`.
    void autoFight();
    // Slot `i` of the own player holds `entry` (the store takes it).
    void putSlot(quorvel::Fast* entry, int i);
    static quorvel::ItemFast* item(int count);
    static quorvel::SkillFast* skill(int id);
    // A touch event at a point of `node`'s own space.
    static qv::TouchEvent at(float x, float y);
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
