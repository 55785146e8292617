// The soul menu's test bed: the skill windows' bed (the world on an
// 800 x 480 screen, the skill detail layout, skill icons, the "dongtai"
// atlas whose connector frames carry a bar of their own colour) with the
// soul menu's frame, pack, slot, tree and node layouts, the level digits,
// the texts the soul pages show, and the bodies of the soul replies.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/soul/SoulMenu.h"
#include "game/features/soul/SoulPack.h"
#include "game/features/soul/SoulSkill.h"
#include "tests/game/features/skills/SkillsTestSupport.h"

namespace quorvel {
// Only a pointer to it is used in this header, so the declaration is enough; the .cpp includes the
// full type.
class TextShow;
}

namespace soultest {

using hudtest::el;
using nettest::Body;

// Wraps the children in a UERoot at (0, 0) behind an XML declaration, so each layout function
// returns a complete document that can be packed as a file.
inline std::string root(const std::string& name, int w, int h, const std::string& childs) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
           el("UERoot", name, 0, 0, w, h, "", childs, "uiAnchor=\"TOP_LEFT\"", true, false);
}

inline std::string frameLayout() {
    return root("ui_huiji_kuang", 800, 480,
                el("UECanvas", "kuang", 0, 0, 800, 480, "ff1e2a3c") +
                    el("UEToggleButton", "num1", 20, 8, 120, 34, "ff3c78b4") +
                    el("UEToggleButton", "num2", 146, 8, 120, 34, "ff3c78b4") +
                    el("UEToggleButton", "num3", 272, 8, 120, 34, "ff3c78b4") +
                    el("UEButton", "close", 744, 8, 44, 34, "ff6e6e6e"));
}

// Used both for the slot's own root and for the pack's nodes that load it, so the two sizes stay
// equal.
constexpr int kSlotW = 84, kSlotH = 100;

inline std::string slotLayout() {
    return root("ui_huiji_1", kSlotW, kSlotH,
                el("UEImageBox", "x2", 14, 6, 56, 56, "ff101820") + el("UELabel", "dengji", 14, 66, 56, 28) +
                    el("UECanvas", "x1", 52, 0, 30, 18, "ffd2a03c", "", "", false) +
                    el("UECanvas", "x3", 0, 0, kSlotW, kSlotH, "c0141a24", "", "", false));
}

constexpr int kSlots = 8;

inline std::string packLayout() {
    std::string slots;
    for (int i = 0; i < kSlots; ++i) {
        // Four slots to a row, 10 apart across and 14 down. Slot 5 has i % 4 = 1 and i / 4 = 1, so
        // it sits at (24 + 94, 70 + 114) = (118, 184). The fourth column ends at 306 + 84 = 390,
        // left of the side panel at 424. The name and userTag both carry the index, and
        // SoulTest::tapSlot builds the same "xz" name.
        slots += el("UEFileNode", "xz" + std::to_string(i), 24 + (kSlotW + 10) * (i % 4),
                    70 + (kSlotH + 14) * (i / 4), kSlotW, kSlotH, "", "",
                    "fileName=\"hunji/ui_huiji_1.gui.xml\" userTag=\"" + std::to_string(i) + "\"");
    }
    const std::string side = el("UECanvas", "skill21", 16, 38, 64, 64, "ff101820") +
                             el("UETextBox", "mingzi", 92, 40, 250, 28) + el("UETextBox", "dengji", 92, 70, 120, 34) +
                             el("UEScrollPan", "gk", 16, 116, 330, 210, "", "", "EnableScrollV=\"true\"");
    return root("ui_huiji", 800, 480,
                el("UECanvas", "totalcontainers", 0, 0, 800, 480, "",
                   slots + el("UECanvas", "side", 424, 70, 360, 340, "ff18222e", side)));
}

constexpr int kNode = 80;

inline std::string nodeLayout() {
    return root("ui_huiji_zhuhun_1", kNode, kNode,
                el("UEImageBox", "x2", 12, 2, 56, 56, "ff101820") + el("UELabel", "dengji", 0, 60, kNode, 18) +
                    el("UEImageBox", "x1", 0, 0, kNode, kNode));
}

// The tree's view: 600 x 300 at (100, 90).
constexpr int kViewX = 100, kViewY = 90, kViewW = 600, kViewH = 300;
// The box hjexp_k and the bar hjexp1 inside it share this width, so the bar as laid out fills its
// box.
constexpr int kBarW = 400;

inline std::string treeLayout() {
    return root("ui_huiji_zhuhun", 800, 480,
                el("UECanvas", "totalcontainers", 0, 0, 800, 480, "",
                   el("UECanvas", "hjexp_k", 170, 56, kBarW, 22, "ff101820",
                      el("UEImageBox", "hjexp1", 0, 0, kBarW, 22, "ffd2a03c")) +
                       el("UELabel", "hjexp2", 600, 56, 160, 22) +
                       el("UEScrollPan", "nk", kViewX, kViewY, kViewW, kViewH, "ff18222e", "",
                          "EnableScrollH=\"true\"") +
                       el("UEFileNode", "1", 0, 0, kNode, kNode, "", "",
                          "fileName=\"hunji/ui_huiji_zhuhun_1.gui.xml\"", false)));
}

inline std::string texts(int table, int id) {
    // The opening level is written twice, as the bare number here and inside the sentence below,
    // so change both together. SetUp's level 20 is above it. Ids not listed here fall through to
    // the skill bed's texts.
    if (table == 6 && id == 550) return "16";
    if (table == 6 && id == 551) return "The tree opens at 16.";
    if (table == 6 && id == 69) return "No soul skill set.";
    return skillstest::texts(table, id);
}

struct PackSkill {
    uint32_t id;
    uint16_t icon;
    uint16_t level;
};

// Twelve bytes of header, then eight for each skill, so two skills make 28. The skill count comes
// from the vector, while opened and total are written as given and are not checked against it.
inline Body grid(uint32_t opened, uint32_t total, const std::vector<PackSkill>& skills) {
    Body b;
    b.u32(opened).u32(total).u32(uint32_t(skills.size()));
    for (const PackSkill& s : skills) b.u32(s.id).u16(s.icon).u16(s.level);
    return b;
}

// The defaults let a test name only the fields it cares about. Two nodes left at the defaults
// share id 601, so nodes that must be told apart, or that name one another as prerequisite, need
// ids of their own.
struct TreeNode {
    uint8_t column = 0, row = 0;
    uint32_t id = 601;
    uint16_t icon = 1;
    uint8_t level = 0, maxLevel = 5;
    uint32_t prerequisite = 0;
    uint8_t available = 0;
};

// The header takes 14 bytes, ending in the node count from the vector. lastColumn and lastRow are
// the caller's and are not worked out from the nodes, so they have to be kept in step by hand.
// Every node is named "Node". The order of the writes is the wire order, which differs from
// nothing in TreeNode but the added name.
inline Body tree(uint32_t exp, uint32_t full, uint8_t lastColumn, uint8_t lastRow, const std::vector<TreeNode>& nodes) {
    Body b;
    b.u32(exp).u32(full).u8(lastColumn).u8(lastRow).u32(uint32_t(nodes.size()));
    for (const TreeNode& n : nodes) {
        b.u8(n.column).u8(n.row).u32(n.id).str("Node").u16(n.icon).u8(n.level).u8(n.maxLevel).u32(n.prerequisite);
        b.u8(n.available);
    }
    return b;
}

// The colour of a text's first run, 0xRRGGBB.
int rgbOf(const quorvel::TextShow* text);

class SoulTest : public skillstest::SkillsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The frame as the main menu opens it, on the HUD's stack.
    quorvel::SoulMenu* openMenu();
    void setLevel(int level);
    // Quick slot 21: a soul skill, or nothing (0).
    void equip(uint32_t soulSkillId);
    // The component is looked up on the given surface, but the click goes to the menu, so a button
    // on any page's surface can be pressed through it.
    void press(ui::UESurfaceNode* surface, const std::string& name, quorvel::SoulMenu* menu);
    void tapSlot(quorvel::SoulPack* pack, int slot);
    std::vector<uint16_t> sentNow() { return sentTypes(0); }
    // Gives -1 when there is no TopMessage, or when its line has no text layer.
    int noticeRgb();
};

}  // namespace soultest
