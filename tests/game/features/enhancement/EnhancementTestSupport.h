// The enhancement frame's test bed: the item windows' game scene with the
// frame's, the pages' and the set tip's layouts written here, the bar and
// result pictures, texts "t<table>/<id>" with templates where a text takes
// values, worn equipment in the user data, and helpers that open the frame
// from the item popup's "enhance" as a player would.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/enhancement/ItemRefining.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/TextShow.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/game/net/EnhancementBodies.h"

namespace enhancetest {

using itemstest::box;

std::string frameLayout();

std::string refiningLayout();

std::string punchLayout();

// The inlay page: the header, the four sockets, the drop area over them,
// the gem panel's grid (four pages of 20 cells in a pane that pages
// sideways, as the game's layout has it) and the opening pictures.
std::string inlayLayout();

std::string wakeLayout();

std::string tipLayout();

std::string texts(int table, int id);

class EnhancementTest : public itemstest::ItemsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Worn equipment at slot: kept by the user data's worn list.
    quorvel::PropItemDisplay* wear(uint16_t slot, uint32_t flags = 0, uint8_t first = 0x60,
                                   const std::string& name = "Iron Sword");
    // The worn item's popup, then its "enhance": the frame over it.
    quorvel::ItemMenuUI* openFrame(quorvel::PropItemDisplay* item);
    quorvel::ItemDetail* popup() const;
    // The body of the last request of this type and how many went out, once
    // `atLeast` of them arrived (five seconds at most): how many packets of
    // other types go out first depends on what the test opened, so no count
    // of all packets is waited for.
    std::string lastBody(uint16_t type, size_t atLeast = 1);
    std::string bodyOf(uint16_t type) { return lastBody(type, 1); }
    size_t countSent(uint16_t type, size_t atLeast = 1);
    static void command(ui::ActionListener* listener, const std::string& name);
    // The plain text of the first text child of a named control.
    static std::string textOf(ui::UESurfaceNode* s, const std::string& name);

    std::vector<quorvel::ItemDetail*> popups;
};

}  // namespace enhancetest
