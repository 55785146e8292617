// The manor window's test bed: the item windows' world with the manor's
// layout written here (the ten fields' widgets, the bar, the plays, the
// friends' box and its row template), one-tile effects of every manor
// picture, the manor texts the window takes values into, and bodies of
// the manor replies built from the wire layouts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/game/features/items/ItemsTestSupport.h"

namespace quorvel {
class ManorUI;
}
namespace ui {
class UECompTouchListener;
class UESurfaceNode;
}  // namespace ui

namespace manortest {

using itemstest::Body;

// The bar "tutiao" is 200 wide; the fields' canvas holds two rows of five.
inline constexpr int kBarW = 200;

// The window's layout; fields 1 to `fields` have their widgets.
std::string windowLayout(int fields = 10);

struct Plant {
    uint8_t index = 1;
    uint32_t seed = 5201;
    std::string name = "Sunwheat";
    uint32_t remaining = 0;
    uint32_t look = 11;
    uint32_t aux = 0;
    uint8_t quality = 2;
    uint32_t total = 3600;
};
struct OwnField {
    uint8_t index = 1;
    bool planted = false;
    Plant plant;
    std::string lock;
};
struct Info {
    std::string name = "Wren's Meadow";
    uint16_t level = 3;
    uint32_t exp = 120, expMax = 400;
    uint16_t income = 15;
    std::vector<OwnField> fields;
    uint8_t playsLeft = 2, playsMax = 3;
    uint32_t restore = 600;
};
// Fields 1 to n: 1 ripe, 2 growing, the rest open and empty.
std::vector<OwnField> ownFields(int n);
Body plantBody(const Plant& p);
Body infoBody(const Info& info);

struct Friend {
    uint32_t id = 7001;
    std::string name = "Rowan";
    uint8_t flag = 1;
};
std::vector<Friend> friends(int n, uint32_t firstId = 7001);
Body pageBody(uint8_t pages, uint8_t page, const std::vector<Friend>& rows, const std::string& message = "");

struct FriendField {
    uint8_t index = 1, state = 2;
    uint32_t look = 21;
    uint8_t water = 1;
};
Body friendManorBody(uint32_t id, const std::string& name, uint16_t level, const std::vector<FriendField>& fields);

struct Watered {
    uint8_t index = 1;
    uint32_t seconds = 300, look = 21;
    uint8_t earned = 1;
};
Body wateringBody(uint32_t id, uint32_t perField, const std::string& message, const std::vector<Watered>& fields,
                  uint8_t more);

std::string texts(int table, int id);

// The pack of the manor window (its layout and effects).
void writePack(qvtest::QVTestRoots& roots, int fields = 10);

class ManorTest : public itemstest::ItemsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window on the HUD's stack, its opening request seen; null when
    // it did not start.
    quorvel::ManorUI* openWindow();
    // The window with its layout: the manor information delivered.
    quorvel::ManorUI* openManor(const Info& info);
    static void press(ui::UECompTouchListener* w, ui::UESurfaceNode* s, const std::string& name);
    static bool shown(ui::UESurfaceNode* s, const std::string& name);
    static std::string textOf(ui::UESurfaceNode* s, const std::string& name);
    static void command(ui::ActionListener* to, const std::string& name, int value = 0);
};

}  // namespace manortest
