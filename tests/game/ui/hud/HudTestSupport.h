// The HUD's test bed: the playing state of the world tests plus the strip's
// and the main menu's layouts, the function buttons' pictures (each a solid
// colour), the glow and skill-arrow animations, the wear pictures, a local
// player whose level the test sets, and recording openers for the windows
// the HUD opens by name.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/SGTypes.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/ui/GameMenu.h"
#include "game/ui/ImageButton.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/Player.h"
#include "game/world/User.h"
#include "tests/game/world/UnitTestSupport.h"
#include "tests/game/world/WorldSceneSupport.h"
#include "tests/support/qv/CellFixtureWriter.h"

namespace hudtest {

// A layout element with an optional colour and children; `extra` adds
// attributes (userTag, text, ...).
inline std::string el(const std::string& kind, const std::string& name, int x, int y, int w, int h,
                      const std::string& colour = "", const std::string& childs = "",
                      const std::string& extra = "", bool visible = true, bool focus = true) {
    std::string inner;
    if (!colour.empty()) inner += "<layout style=\"COLOR\" bgc=\"" + colour + "\"/>";
    if (!childs.empty()) inner += "<childs>" + childs + "</childs>";
    const std::string tag = "com.z2u.studio.ui.edit.gui." + kind;
    const std::string attrs = "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                              "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" " + extra +
                              " visible=\"" + (visible ? "true" : "false") + "\" enable=\"true\" enable_focus=\"" +
                              (focus ? "true" : "false") + "\" enable_childs=\"true\"";
    if (inner.empty()) return "<" + tag + " " + attrs + "/>";
    return "<" + tag + " " + attrs + ">" + inner + "</" + tag + ">";
}

inline std::string root(const std::string& name, int w, int h, const std::string& childs) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
           el("UERoot", name, 0, 0, w, h, "", childs, "uiAnchor=\"TOP_LEFT\"");
}

// First row left to right: the wear canvas, then mail, arrow, harvest,
// suggestion, mystery shop, trading run (each 30 wide, 10 apart).
constexpr int kWearX = 60;
constexpr int kWearWidth = 40;
constexpr int kMailX = 110;
constexpr int kIconWidth = 30;
constexpr int kIconStep = 40;
constexpr int kRowY = 10;
// Second row, right to left from the avatar frame.
constexpr int kAvatarFrameX = 420;
constexpr int kAvatarFrameWidth = 50;

inline std::string stripLayout() {
    std::string wear;
    for (int n = 1; n <= 7; ++n) wear += el("UEImageBox", std::to_string(n), 5 * (n - 1), 0, 5, 30);
    std::string row = el("UECanvas", "naijiu", kWearX, kRowY, kWearWidth, 30, "", wear);
    row += el("UEImageBox", "youjian", kMailX, kRowY, kIconWidth, 30, "ff2040ff");
    const char* rest[] = {"jiantou", "chengshu", "zbtx", "smsd", "paoshang"};
    for (int i = 0; i < 5; ++i) {
        row += el(i == 0 ? "UEImageBox" : "UECanvas", rest[i], kMailX + kIconStep * (i + 1), kRowY, kIconWidth, 30,
                  "ff40a040");
    }
    std::string second = el("UECanvas", "erpaikuang", 0, 50, 480, 4, "ff303030");
    second += el("UECanvas", "hskuang", kAvatarFrameX, 60, kAvatarFrameWidth, 40, "",
                 el("UEButton", "hs", 0, 0, 30, 30) + el("UELabel", "hsdjs", 0, 30, 50, 10));
    second += el("UECanvas", "zxljkuang", 300, 60, 60, 40, "",
                 el("UEImageBox", "lb2", 0, 0, 30, 30, "ffc0c020") + el("UELabel", "djs", 0, 30, 60, 10) +
                     el("UEButton", "dl", 30, 0, 30, 30));
    second += el("UEImageBox", "lb1", 200, 60, 20, 20) + el("UEImageBox", "jyt", 200, 80, 20, 20);
    second += el("UEButton", "gxyl", 260, 60, 30, 30);
    second += el("UECanvas", "sckuang", 220, 60, 40, 40, "",
                 el("UEButton", "scrk", 0, 0, 30, 30) + el("UELabel", "scdjs", 0, 30, 40, 10));
    second += el("UECanvas", "pbk", 0, 100, 10, 10);
    second += el("UECanvas", "yjfbk", 0, 120, 200, 40, "",
                 el("UELabel", "cswz", 0, 0, 40, 20) + el("UELabel", "csnum", 40, 0, 40, 20) +
                     el("UELabel", "sjwz", 80, 0, 40, 20) + el("UELabel", "sjnum", 120, 0, 40, 20) +
                     el("UELabel", "sysj", 160, 0, 40, 20));
    // The strip lies over the map like the sample's: its root takes no touch.
    std::string xml = root("ui_zhujiemian_naijiu", 480, 320, row + second);
    const size_t focus = xml.find("enable_focus=\"true\"");
    if (focus != std::string::npos) xml.replace(focus, 19, "enable_focus=\"false\"");
    return xml;
}

// The menu: "nk1" drops in from above, "nk2" slides in from the left; the
// entries sit in "nk1" with their number as name and tag, plus "0", a
// non-number and "close".
constexpr int kMenuNk1Height = 100;
inline std::string menuLayout(const std::string& name) {
    std::string entries;
    for (int n = 1; n <= 10; ++n) {
        entries += el("UEButton", std::to_string(n), 10 + 45 * ((n - 1) % 5), 10 + 45 * ((n - 1) / 5), 40, 40,
                      "ffd08020", "", "userTag=\"" + std::to_string(n) + "\"");
    }
    entries += el("UEButton", "0", 240, 10, 20, 20) + el("UEButton", "more", 240, 40, 20, 20) +
               el("UEButton", "close", 240, 70, 20, 20);
    std::string childs = el("UECanvas", "totalcontainers", 0, 0, 480, 320, "",
                            el("UECanvas", "nk1", 100, 150, 270, kMenuNk1Height, "ff202050", entries) +
                                el("UECanvas", "nk2", 20, 150, 60, 100, "ff205020"));
    return root(name, 480, 320, childs);
}

// One looping animation of one 8 x 8 white tile, into the pack (at that
// entry version).
inline void addEffect(qvtest::TestPackWriter& w, const std::string& path, const std::string& sprite,
                      int64_t version = 1) {
    qvtest::CellFixture f = qvtest::CellFixtureWriter::oneTileProject();
    f.sprites.push_back(qvtest::CellFixtureWriter::oneTileSprite(1, sprite, {{"play", 2}}));
    const std::string dir = path.substr(0, path.rfind('/') + 1);
    w.add("/" + path, qvtest::CellFixtureWriter::xml(f), version);
    w.add("/" + dir + "tiles.png", unittest::solidPng(8, 8, 255, 255, 255), version);
}

// The colour of function button n's picture (normal and pressed alike).
inline sg2d::sgColor3B buttonColour(int picture) {
    return sg2d::sgColor3B{uint8_t(200), uint8_t(10 * (picture - 20)), uint8_t(40)};
}

// What the recording openers were asked, "<name> <numbers...>".
inline std::vector<std::string>& openedWindows() {
    static std::vector<std::string> opened;
    return opened;
}

class Recorded : public quorvel::MenuController {
public:
    void close() override { requestClose(); }
};

inline std::vector<std::string>& slotNames() {
    static std::vector<std::string> names(8);
    return names;
}

template <int Slot>
quorvel::MenuController* recordingOpener(const quorvel::MenuArgs& args) {
    std::string line = slotNames()[Slot];
    for (int64_t n : args.numbers) line += " " + std::to_string(n);
    openedWindows().push_back(line);
    auto* w = new Recorded();
    w->autorelease();
    return w;
}

class HudTest : public worldtest::WorldSceneTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The world's own player takes the store's level when it is made.
    void setLevel(int level);
    quorvel::User* player();
    // Up to eight names open a recording window (in the order recorded).
    void record(const char* name);
    // Mounts a fixture's pack (written as `file` in the test's folder) over
    // the HUD's: every entry at packVersion + 1.
    bool mountOver(qvtest::TestPackWriter& w, const std::string& file);

    // The game scene entered and its first frame drawn.
    quorvel::MainUI* openHud();
    quorvel::MailRepair* strip();
    qv_uiedit::UEComponent* part(const std::string& name);
    bool shown(const std::string& name);
    float xOf(const std::string& name);
    quorvel::MenuManage* hudStack();
    // What a tap on function button `index` fires.
    static void press(quorvel::MainUI* hud, int index);

    std::vector<const char*> registered;
    // This test's pack version. Packs stay mounted for the whole run and an
    // equal version keeps the entry mounted first, so it is newer than the
    // sample pack's and every earlier test's, which carry the same names.
    int64_t packVersion = 0;
};

}  // namespace hudtest
