// The skill windows' test bed: the playing state of the world tests on an
// 800 x 480 screen, the two frame layouts, the skill tree, the detail
// window and the shortcut window, skill icons (icon n a solid colour, its
// grey one grey), the atlas of the prerequisite lines and the detail
// buttons, the cover picture, the texts the windows format, and the bodies
// of the skill replies.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/SGTypes.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/features/Features.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "tests/game/ui/hud/HudTestSupport.h"
#include "tests/game/world/UnitTestSupport.h"
#include "tests/game/world/WorldSceneSupport.h"

namespace qv {
class UIScrollView;
}
namespace quorvel {
class TextShow;
}
namespace ui {
class UIComponent;
}

namespace skillstest {

using hudtest::el;

inline std::string root(const std::string& name, const std::string& childs) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
           el("UERoot", name, 0, 0, 800, 480, "", childs, "uiAnchor=\"TOP_LEFT\"", true, false);
}

inline std::string tag(int n) { return "userTag=\"" + std::to_string(n) + "\""; }

// The tab strip: one toggle per tab, in tag order, and "close".
inline std::string frameLayout(const std::string& name, int firstTag, int lastTag) {
    std::string tabs;
    for (int t = firstTag; t <= lastTag; ++t) {
        tabs += el("UEToggleButton", "tab" + std::to_string(t), 20 + 90 * (t - firstTag), 0, 80, 30, "ff405060", "",
                   tag(t));
    }
    tabs += el("UEButton", "close", 740, 0, 40, 30, "ff803030");
    return root(name, el("UECanvas", "kuang", 10, 10, 780, 460, "ff283040",
                         el("UECanvas", "uimenulist", 0, 8, 780, 36, "", tabs)));
}

// The grid: icon n = column + 10 row + 11 in a wrapper at its place, so
// that the icon canvas itself sits at (0, 0).
constexpr int kIcon = 56;
constexpr int kColumnX[6] = {30, 112, 261, 343, 492, 574};
constexpr int kRowY[3] = {20, 120, 220};
constexpr int kPageX = 40;
constexpr int kPageY = 70;

inline std::string treeLayout() {
    std::string body = el("UECanvas", "background", 0, 0, 720, 380, "", "", "", true, false);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 6; ++c) {
            const std::string n = std::to_string(c + 10 * r + 11);
            body += el("UECanvas", "slot" + n, kColumnX[c], kRowY[r], kIcon, 76, "",
                       el("UECanvas", "skillicon" + n, 0, 0, kIcon, kIcon) +
                           el("UELabel", "skilllevel" + n, 0, 58, kIcon, 16, "", "", "text=\"\"") +
                           el("UECanvas", "zd" + n, 40, -4, 20, 20, "ffe0c020", "", "", false),
                       "", true, false);
        }
    }
    for (const char* p : {"panel2", "panel3"}) {
        body += el("UECanvas", p, 10, p[5] == '2' ? 108 : 208, 630, 96, "", "", "", true, false);
    }
    body += el("UECanvas", "ms1", 10, 108, 630, 96, "", "", "", false, false);
    body += el("UECanvas", "ms", 10, 208, 630, 96, "", "", "", false, false);
    body += el("UELabel", "tx1", 640, 40, 76, 18) + el("UELabel", "tx2", 640, 90, 76, 18);
    body += el("UEButton", "resetbutton", 644, 280, 70, 30, "ff506070");
    body += el("UEButton", "wenzhang", 644, 320, 70, 30, "ff706050");
    return root("ui_jineng", el("UECanvas", "totalcontainers", kPageX, kPageY, 720, 380, "ff303848", body));
}

constexpr int kDetailX = 190;
constexpr int kDetailY = 40;

inline std::string detailLayout() {
    std::string panel = el("UECanvas", "jineng", 20, 20, 64, 64, "ff101010");
    const char* labels[] = {"tx1", "tx2", "tx3"};
    for (int i = 0; i < 3; ++i) panel += el("UELabel", labels[i], 100, 16 + 24 * i, 300, 20);
    panel += el("UELabel", "tx4", 100, 88, 150, 20) + el("UELabel", "tx5", 250, 88, 150, 20);
    panel += el("UEButton", "but3", 300, 16, 100, 26, "ff705030", "", "", false);
    panel += el("UEScrollPan", "nk1", 20, 120, 380, 190, "", "", "EnableScrollV=\"true\"");
    panel += el("UELabel", "wz2", 20, 120, 200, 20) + el("UECanvas", "wz3", 230, 116, 40, 40) +
             el("UELabel", "wz4", 280, 120, 120, 20) + el("UELabel", "wz5", 280, 142, 120, 20) +
             el("UELabel", "wz7", 20, 142, 200, 20);
    panel += el("UECanvas", "wk", 10, 0, 400, 400, "",
                el("UEButton", "but1", 160, 320, 80, 34, "ff406040", "", "", false) +
                    el("UEButton", "but2", 160, 320, 80, 34, "ff404080", "", "", false),
                "", true, false);
    panel += el("UEButton", "close", 384, 4, 32, 28, "ff803030");
    return root("ui_jinengxiangqing", el("UECanvas", "totalcontainers", 0, 0, 800, 480, "60000000",
                                         el("UECanvas", "kuang", kDetailX, kDetailY, 420, 400, "ff2a3040", panel)));
}

// The pad's canvas at the bottom-right corner: button10 ... button15 (quick
// slots 0 to 5) and the main button "queding".
constexpr int kPadX = 528;
constexpr int kPadY = 290;
struct SlotPlace {
    int n, x, y;
};
constexpr SlotPlace kSlotPlaces[] = {{10, 106, 130}, {11, 106, 66}, {12, 176, 4},
                                     {13, 40, 130},  {14, 40, 66},  {15, 106, 4}};

inline std::string shortcutLayout() {
    std::string pad;
    for (const SlotPlace& s : kSlotPlaces) {
        pad += el("UEButton", "button" + std::to_string(s.n), s.x, s.y, 56, 56, "ff505868");
    }
    pad += el("UEButton", "queding", 172, 86, 96, 100, "ff806040");
    return root("ui_kuaijieshezhi", el("UECanvas", "bukechumo", 0, 0, 800, 480, "") +
                                        el("UECanvas", "jinengkuaijie", kPadX, kPadY, 272, 190, "", pad));
}

// Icon n: a solid colour of its own; its grey twin grey.
inline sg2d::sgColor3B iconColour(int n) {
    return sg2d::sgColor3B{uint8_t(40 * n % 256), uint8_t(200 - 15 * n), uint8_t(60 + 20 * n)};
}

// Line pieces (frames 16 to 23) carry a bar of their own colour across
// rows 14 to 19 of 34; the detail buttons' faces (82, 83, 88, 89, 90) are
// solid.
inline sg2d::sgColor3B frameColour(int frame) {
    return sg2d::sgColor3B{uint8_t(250 - 4 * frame), uint8_t(3 * frame), uint8_t(120)};
}

inline std::string texts(int table, int id) {
    if (table == 1 && id == 263) return "Cast {0%s}";
    if (table == 1 && id == 264) return "Power {0%s}";
    if (table == 1 && id == 266) return "Again {0%s}";
    if (table == 6 && id == 226) return "Opens at {0%d}";
    return widgettest::fixedText(table, id);
}

// One skill of the list.
struct TreeSkill {
    uint8_t row = 0;
    uint8_t column = 0;
    uint32_t id = 1;
    uint16_t icon = 1;
    uint8_t level = 0;
    uint8_t maxLevel = 5;
    uint8_t canRaise = 0;
    uint8_t mark = 0;
    uint32_t prerequisite = 0;
    uint8_t levelled = 1;
};

inline nettest::Body listBody(uint16_t points, const std::vector<std::vector<TreeSkill>>& groups,
                              uint16_t second = 2, uint16_t first = 1, uint16_t groupValue = 7) {
    nettest::Body b;
    b.u16(points).u8(uint32_t(groups.size()));
    for (size_t g = 0; g < groups.size(); ++g) {
        b.u8(uint32_t(g + 1)).str("group").u16(groupValue).u8(0).u8(0).u8(uint32_t(groups[g].size()));
        for (const TreeSkill& s : groups[g]) {
            b.u8(s.row).u8(s.column).u32(s.id).str("skill").u16(s.icon).u8(s.level).u8(s.maxLevel);
            b.u8(s.canRaise).u8(s.mark).u32(s.prerequisite).u8(s.levelled);
        }
    }
    return b.u16(second).u16(first);
}

// One skill's detail in the full form.
struct DetailFields {
    std::string name = "Fire";
    std::string description = "Burns.";
    std::string label1;
    uint8_t value1 = 0, needed1 = 0;
    std::string label2;
    uint8_t value2 = 0, needed2 = 0;
    uint16_t secondaryTime = 0, primaryTime = 0;
    uint8_t values[5] = {0, 0, 0, 0, 0};  // A, type, B, C, D
    std::vector<std::string> lines1, lines2, lines3;
    uint8_t level = 0, maxLevel = 5;
    bool active = false;
    uint32_t skillId = 301;
    uint16_t icon = 3;
    uint8_t levelled = 1;
    uint8_t emblemButton = 0;
    uint8_t emblemSection = 0;
    std::string emblemName = "Flame";
    uint8_t emblemLevel = 2;
    uint8_t emblemPresent = 0;
    uint32_t emblemPicture = 4;
    std::string emblemText = "Hot";
    uint8_t emblemValue = 0;
};

// A case of the detail windows' information labels: the record's times
// and values A, B and C, and what "tx2", "tx4" and "tx5" then show.
struct LabelCase {
    const char* what;
    bool active;
    uint16_t primaryTime, secondaryTime;
    uint8_t a, b, c;
    std::string tx2, tx4, tx5;
};
// The record of a label case at `level` of `maxLevel`, with one range line.
DetailFields labelFields(const LabelCase& c, uint8_t level, uint8_t maxLevel, const std::string& range);
// The shown labels against the case, "tx1" against `tx1` and "tx3" against
// the range line (active skills only); `label` reads a label's text.
void expectLabels(const LabelCase& c, const std::string& tx1, const std::string& range,
                  const std::function<std::string(const char*)>& label);

inline nettest::Body detailBody(const DetailFields& f) {
    nettest::Body b;
    b.str(f.name).str(f.description).str(f.label1).u8(f.value1).u8(f.needed1).str(f.label2).u8(f.value2).u8(f.needed2);
    b.u16(f.secondaryTime).u16(f.primaryTime).u16(0);
    for (uint8_t v : f.values) b.u8(v);
    for (const auto* list : {&f.lines1, &f.lines2, &f.lines3}) {
        b.u16(uint32_t(list->size()));
        for (const std::string& s : *list) b.str(s);
    }
    b.u8(0).u8(f.level).u8(f.maxLevel).u8(f.active ? 1 : 0).u32(f.skillId).u16(f.icon).u8(f.levelled);
    b.u8(f.emblemButton).u8(f.emblemSection);
    if (f.emblemSection == 1) {
        b.str(f.emblemName).u8(f.emblemLevel).u8(f.emblemPresent);
        if (f.emblemPresent == 1) b.u32(f.emblemPicture).str(f.emblemText).u8(f.emblemValue);
    }
    return b;
}

// The short form of a soul skill.
inline nettest::Body soulBody(uint8_t level, uint8_t maxLevel, uint32_t id, uint32_t soulLevel) {
    nettest::Body b;
    b.str("Soul").str("Kept.").str("").u8(0).u8(0).u8(level).u8(maxLevel).u32(id).u16(3).u8(0).u32(soulLevel);
    return b;
}

inline std::string cellXml(const std::string& imagesName, const std::vector<std::vector<int>>& clips) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cell>\n<IMAGE_TYPE>png</IMAGE_TYPE>\n<IMAGE_TILE>false</IMAGE_TILE>"
        "\n<IMAGE_GROUP>false</IMAGE_GROUP>\n<resource>\n<images index=\"0\" name=\"" +
        imagesName + "\" output_file=\"png\" output_type=\"group\" size=\"" + std::to_string(clips.size()) +
        "\"><ImageInfo>png24</ImageInfo>\n";
    for (size_t i = 0; i < clips.size(); ++i) {
        xml += "<clip index=\"" + std::to_string(i) + "\" x=\"" + std::to_string(clips[i][0]) + "\" y=\"" +
               std::to_string(clips[i][1]) + "\" width=\"" + std::to_string(clips[i][2]) + "\" height=\"" +
               std::to_string(clips[i][3]) + "\" data=\"\"/>\n";
    }
    return xml + "</images>\n</resource>\n<level>\n</level>\n</cell>\n";
}

// The atlas sheet: frame f at (0, 34 f), 80 x 34.
std::string atlasPng();

// What the skill windows' tests read back, the same for the skill and the
// avatar skill windows.
// A tree's prerequisite lines: the children of "background" tagged as lines.
std::vector<ui::UIComponent*> treeLines(ui::UESurfaceNode* surface);
// The atlas frame a line shows (its picture's path after the last '|').
std::string lineFrame(ui::UIComponent* line);
// The node with all below it.
int countNodes(sg2d::SGNode* node);
// The first TextShow child's plain text; "(none)" without one.
std::string shownText(sg2d::SGNode* node);
// The TextShow lines of a scroll view's content, in order.
std::vector<quorvel::TextShow*> shownLines(qv::UIScrollView* view);

class SkillsTest : public worldtest::WorldSceneTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }

    void SetUp() override;
    void TearDown() override;

    quorvel::MenuManage* hudStack() { return game->getGameMenu()->getMenuManage(); }
    // A reply as the server sends it, to every listener of its type.
    void receive(uint16_t type, const nettest::Body& body = nettest::Body(), uint8_t flag = 0) {
        nettest::PacketPtr p = nettest::reply(type, body, flag);
        quorvel::SendHandler::dispatch(p.get());
    }
    void receiveError(uint16_t type, uint8_t flag, const std::string& message) {
        nettest::Body b;
        b.str(message);
        receive(type, b, flag);
    }
    // Frames of 0.05 s each.
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame(0.05);
    }
};

}  // namespace skillstest
