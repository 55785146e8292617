// The gem windows' test bed: the enhancement bed with the conversion and
// exchange windows' and the picker's layouts written here, a Ruby in the bag
// whose popup opens them, and builders of the windows' reply bodies.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/features/enhancement/GemChange.h"
#include "game/features/enhancement/GemExchange.h"
#include "game/features/enhancement/GemPicker.h"
#include "game/ui/MenuController.h"
#include "tests/game/features/enhancement/EnhancementTestSupport.h"

namespace gemtest {

using enhancetest::Body;
using itemstest::box;
using quorvel::ItemChange;
using quorvel::ItemExchange;
using quorvel::ItemExchangeGemSelect;
using quorvel::ItemGemSelect;

inline constexpr uint32_t kRuby = 5001;

nettest::ItemFields gemFields(uint32_t templateId, uint16_t count, uint16_t iconId = 13, const std::string& name = "Gem");

struct Target {
    uint32_t choice;
    uint16_t choiceCount;
    uint32_t product;
};

Body changeInfo(uint16_t sourceCount, uint32_t gold, uint16_t materialCount, uint32_t perUnit, uint8_t waived,
                const std::vector<Target>& targets);

Body exchangeInfo(uint16_t sourceCount, const std::vector<std::pair<uint32_t, uint16_t>>& targets, uint32_t gold);

std::string u32Hex(uint32_t v);

class GemChangeTest : public enhancetest::EnhancementTest {
protected:
    void SetUp() override;

    // A Ruby in bag slot 0, its popup, then its "convert" (44) or
    // "exchange" (51): the window the opener made.
    quorvel::MenuController* openFromBag(int action);
    ItemChange* openChange();
    ItemExchange* openExchange();
    template <class W>
    void touch(W* w, const std::string& name) {
        w->onComponentClicked(name, w->getSurface()->findComponent(name));
        frame();
    }
    static std::string label(ui::UESurfaceNode* s, const std::string& name);
    static bool red(ui::UESurfaceNode* s, const std::string& name);
    // Another notice over the last, so the next one is seen to come.
    static void quiet();
    static bool shown(ui::UESurfaceNode* s, const std::string& name);
};

}  // namespace gemtest
