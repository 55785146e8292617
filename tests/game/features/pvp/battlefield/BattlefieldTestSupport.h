// The battlefield's and the arena's test bed: the ranking windows' world with
// the NPC dialog frame (rows as inline file nodes, "pvpneirong" with its
// figures), the battlefield panel, result and arena board, the sparring and
// worship layouts, the outcome and MVP effects, "txt/pvp_arena.txt", the
// texts the windows fill, and bodies built from the wire layouts. Replies
// reach the world's dispatcher first and the listeners next, as the pump
// hands them on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/MenuController.h"
#include "tests/game/features/pvp/PvpTestSupport.h"

namespace ui {
class UEPLabel;
}
namespace qv {
class UIScrollView;
}
namespace qv_uiedit {
class UEComponent;
}

namespace bftest {

using itemstest::Body;

struct Entry {
    uint8_t id;
    std::string name;
    uint8_t mates = 3;
    uint16_t minLevel = 10, maxLevel = 60;
    uint8_t icon = 0;
};
// 0x5c0c / 0x5c28: title, signed count, entries, p4, p6, p2.
Body listBody(const std::string& title, const std::vector<Entry>& entries, uint8_t p4 = 0, uint8_t p6 = 0,
              uint32_t p2 = 0, int8_t count = -128);
struct Fighter {
    std::string name;
    uint32_t profession = 1;
    int32_t change = 0;
};
// 0x5c04: the outcome, five skipped values, both sides.
Body resultBody(uint8_t outcome, const std::vector<Fighter>& first, const std::vector<Fighter>& second);
// 0x5c26 with the given outcome, duration and the two changes.
Body fightResultBody(uint8_t outcome, int32_t seconds, int32_t firstChange, int32_t secondChange);
// 0x3e01: a team led by `leader` with `mates` mates.
Body teamBody(uint32_t leader, int mates);
// A map entry (0x9001) of the given scene kind.
Body mapBody(uint8_t kind);

std::string texts(int table, int id);

class BattlefieldTest : public pvptest::PvpTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The world's dispatcher, then the listeners.
    void push(uint16_t type, const Body& body = Body(), uint8_t flag = 0);
    // A window opened by name on the HUD's stack with the decoded record of
    // `type` (0x5c0c or 0x5c28) and the numbers.
    quorvel::MenuController* openWith(const char* name, uint16_t type, const Body& record,
                                      std::vector<int64_t> numbers);
    template <class T>
    T* top() {
        return dynamic_cast<T*>(hudStack()->getCurrentMenu());
    }
    // The visible rows of a list, by tag.
    static std::vector<qv_uiedit::UEComponent*> rows(qv::UIScrollView* list);
    static std::string caption(qv_uiedit::UEComponent* row);
    static std::string labelText(qv_uiedit::UEComponent* in, const std::string& name);
    static uint32_t rgb(ui::UEPLabel* label);
    // Clicks "b1" of the row tagged `tag`.
    static void tapRow(quorvel::MenuController* window, qv::UIScrollView* list, int tag);
    std::string sentBody(uint16_t type);
};

}  // namespace bftest
