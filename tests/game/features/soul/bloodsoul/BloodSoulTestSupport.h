// The divining window's test bed: the soul menu's bed (the world on an
// 800 x 480 screen, the level digits) with the divining layout (the figure,
// the frame, the fifteen pack cells, the six worn slots and their locks,
// the buttons), the name, lock, empty-cell and upgrading pictures, a
// divining effect whose burst lasts four frames, the texts of the level
// gate, and the bodies of the blood-soul replies.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/soul/CCardpack.h"
#include "game/features/soul/CDivine.h"
#include "game/features/soul/CLicensing.h"
#include "game/net/BloodSoulMessages.h"
#include "tests/game/features/soul/SoulTestSupport.h"

namespace quorvel {
class ItemShow;
}

namespace bloodsoultest {

using nettest::Body;

// The page at (40, 64) as the content has it: the frame's middle at the
// screen's mid-height.
constexpr int kPageX = 40, kPageY = 64;
constexpr int kCellW = 64, kCellH = 68;
constexpr int kMinLevel = 10;
constexpr int kBurstFrames = 4;

std::string divineLayout();

struct Card {
    uint64_t id = 1;
    int16_t slot = 0;
    uint32_t nameId = 1;
    std::string name = "Card";
    uint8_t quality = 2;
    uint32_t picture = 1;
    uint8_t level = 3;
    uint32_t exp = 0;
    uint8_t state = 0;
};

// Card id in slot, its quality and state; the rest as Card has them.
Card card(uint64_t id, int16_t slot, uint8_t quality = 2, uint8_t state = 0);
// A card id as the requests carry it.
std::string hexId(uint64_t id);

Body cardBlock(const Card& c);
Body infoBody(uint32_t price, const std::vector<Card>& worn, int16_t capacity, const std::vector<Card>& pack,
              uint32_t strength, int16_t packCount = -2);
Body divinedBody(const std::vector<Card>& cards, const std::string& notice);

class BloodSoulTest : public soultest::SoulTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window as the character frame's tab opens it, on the HUD's stack.
    quorvel::CDivine* open();
    // Opened and built from a state reply.
    quorvel::CDivine* openWith(const std::vector<Card>& worn, const std::vector<Card>& pack, int16_t capacity = 12);
    void press(const std::string& name);
    void tapPack(int slot);
    void tapWorn(int slot);
    quorvel::ItemShow* packIcon(int slot);
    quorvel::ItemShow* wornIcon(int slot);
    // Types and bodies (hex) sent since the last forget().
    std::vector<std::string> sentNow();

    quorvel::CDivine* window = nullptr;
};

}  // namespace bloodsoultest
