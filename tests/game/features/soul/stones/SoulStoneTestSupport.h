// The soul stone windows' test bed: the soul menu's bed with the stone
// page, the detail window, the save confirmation and the effect list
// written into a pack, the stone pictures, the texts the stone windows
// show, and the bodies of the stone replies.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/soul/SoulStoneDetailMenu.h"
#include "game/features/soul/SoulStoneMenu.h"
#include "tests/game/features/soul/SoulTestSupport.h"

namespace soulstonetest {

using nettest::Body;

struct Stone {
    uint16_t index;
    uint16_t icon;
    uint16_t state;
    std::string hint;
};
Body stoneList(const std::vector<Stone>& stones, const std::string& notice = "");
Body refusal(const std::string& text, uint8_t mode);

struct Attr {
    uint16_t slot;
    std::string name;
    uint32_t colour;
    std::string value;
    uint16_t state;
    uint16_t quality;
};
void putAttr(Body& b, const Attr& a);
struct Material {
    uint16_t need;
    uint16_t owned;
    uint32_t itemId;
    std::string name;
    uint16_t icon;
};
Body detail(uint16_t index, const std::vector<Attr>& current, const std::vector<Attr>& refreshed,
            const std::vector<Material>& materials, uint32_t lockCost = 4, const std::string& optionText = "Odds",
            uint32_t optionCost = 3);
// Two open slots (1 locked-free, 2) and slot 3 sealed, one material.
Body twoOpen(uint16_t index = 3);
Body unsealed(uint16_t index, const Attr& a);
Body lockReply(uint16_t slot, uint16_t state, uint32_t cost);

std::string texts(int table, int id);
class SoulStoneTest;
// Mounts `text` at `path` in a pack of a higher version; the layout cache
// emptied so that the next load reads it.
bool replaceLayout(SoulStoneTest& test, const std::string& path, const std::string& text, int64_t version);
// The detail layout without one of its controls.
std::string detailLayoutWithout(const std::string& name);
std::string stonePageLayout();

class SoulStoneTest : public soultest::SoulTest {
public:
    // A pack of that version over the test's layouts, under a fresh name.
    std::string newPack();
protected:
    void SetUp() override;
    void TearDown() override;

    // The stone tab of the soul menu, its list delivered.
    quorvel::SoulStoneMenu* openStonePage(const Body& list);
    // The detail of a stone as pressing it opens it, its detail delivered.
    quorvel::SoulStoneDetailMenu* openDetail(const Body& body, uint16_t index = 3);
    quorvel::SoulStoneDetailMenu* topDetail();
    quorvel::MenuController* topWindow();
    // A click on a named control of a window's surface.
    void click(ui::UESurfaceNode* surface, ui::UECompTouchListener* window, const std::string& name);
    // The shown pop-up's OK (or cancel) tapped; its listener hears it.
    void answerPopUp(ui::ActionListener* listener, bool ok);
    std::string labelText(ui::UESurfaceNode* surface, const std::string& name);
    std::string sentBody(uint16_t type);
};

}  // namespace soulstonetest
