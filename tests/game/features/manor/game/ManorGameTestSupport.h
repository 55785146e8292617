// The manor fields' and mini-game's test bed: the item windows' world with
// a small manor layout (ten fields with every widget the fields name, the
// game's labels and canvases) and the seed chooser's, one-tile effects of
// known colours (the plant green, the ripe light yellow, the game's centre
// effects magenta), insect pictures 1 and 2 (3 is missing), the manor
// texts, reply bodies written from the wire layouts, and a host window
// that holds the layout on the HUD's stack.
#pragma once

#include <string>
#include <vector>

#include "game/features/manor/ManorFieldFriend.h"
#include "game/features/manor/ManorFieldGame.h"
#include "game/features/manor/ManorFieldSelf.h"
#include "game/net/ManorGameMessages.h"
#include "tests/game/features/items/ItemsTestSupport.h"

namespace ui {
class UEPCanvas;
class UESurfaceNode;
}  // namespace ui

namespace manorgametest {

using itemstest::Body;

// Where field n's area stands in the layout (the fields' canvas at 20, 40).
inline constexpr int kAreaW = 120, kAreaH = 150;
inline constexpr int kFieldsX = 20, kFieldsY = 40;
int areaX(int n);
int areaY(int n);

struct Seed {
    uint8_t field = 1;
    uint32_t seedId = 501;
    std::string name = "Wheat";
    uint32_t remaining = 90;
    uint32_t look = 11;
    uint32_t aux = 0;
    uint8_t quality = 2;
    uint32_t total = 100;
};
Body seedBody(const Seed& s);
// An own field: planted with the seed, or the lock text ("" open).
Body ownFieldBody(uint8_t index, const Seed* seed, const std::string& lockText = "");
Body friendFieldBody(uint8_t index, uint8_t state, uint32_t look, uint8_t canWater);

struct Game {
    uint8_t playsLeft = 2;
    uint32_t restore = 60;
    uint32_t look = 21;
    uint8_t showRules = 1;
    std::string ruleText = "<t>Tap the insects</t>";
    std::vector<quorvel::ManorGameRule> rules{{1.0f, 3, 2.0f}};
    std::vector<quorvel::ManorGameSprite> insects{{1, 1, 0.10f, 10}};
    uint8_t forced = 200;
    std::vector<quorvel::ManorGameFormation> formations;
    uint16_t exponent = 1500;
    uint16_t cap = 500;
};
Body gameBody(const Game& g);
// One seed item record of the chooser's list (with its slot).
Body seedItem(uint32_t templateId, uint16_t count, const std::string& name);

std::string texts(int table, int id);

class ManorGameTest : public itemstest::ItemsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The manor layout on a host window of the HUD's stack.
    ui::UESurfaceNode* openHost();
    ui::UEPCanvas* fieldsCanvas();
    // A field read from its record, drawn and put on the fields' canvas at
    // list position `position` (tag 1000 + position); null when refused.
    quorvel::ManorFieldSelf* addOwn(const Body& record, int position);
    quorvel::ManorFieldFriend* addFriend(uint32_t friendId, const Body& record, int position);
    bool shown(const std::string& name);
    std::string textOf(const std::string& name);
    // Frames of dt seconds.
    void frames(int n, double dt = 1.0 / 60);

    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace manorgametest
