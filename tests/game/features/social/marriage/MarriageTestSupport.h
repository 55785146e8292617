// The marriage, intimacy, pet-picker and share windows' test bed: the social
// test bed with the HUD up on the sample pack, windows opened by the names
// their callers use, and the bodies of their replies.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/MenuOpeners.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/social/SocialTestSupport.h"

namespace qv_uiedit {
class UEComponent;
}

namespace marriagetest {

struct Item {
    uint32_t goodsId, iconId, count;
    uint8_t quality;
};
// 0x7201: options numbered 10 × (position + 1), ids as positions.
nettest::Body options(const std::vector<std::vector<Item>>& items);
// Four, two and three items, as the sample world gives.
nettest::Body sampleOptions();

struct Hall {
    uint64_t id;
    std::string first, second, start, end;
};
nettest::Body halls(const std::vector<Hall>& list);
const std::vector<Hall>& threeHalls();
std::string idHex(uint64_t id);

// 0x7101 of item 8801, "Red rose", icon 3, quality 2, held, intimacy each.
nettest::Body intimacyItem(uint16_t held = 5, uint32_t each = 5);

struct Card {
    uint64_t id;
    std::string name;
    uint8_t grade = 1;
    uint8_t active = 0;
    uint8_t locked = 0;
};
// 0x6601's body: capacity, count, the cards with their note bytes.
std::string cardList(uint16_t capacity, const std::vector<Card>& cards);
// 0x6603 of a card, mode 0.
nettest::Body cardDetail(const Card& card);

class MarriageTest : public socialtest::SocialTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override;
    void TearDown() override;

    quorvel::MenuController* open(const std::string& name, const quorvel::MenuArgs& args = {});
    // The visible state of a control of the window's surface.
    static bool shown(ui::UESurfaceNode* surface, const std::string& name);
    // The sent lines of one type ("7213:01").
    std::vector<std::string> sentOfType(uint16_t type, size_t atLeast = 0);
};

}  // namespace marriagetest
