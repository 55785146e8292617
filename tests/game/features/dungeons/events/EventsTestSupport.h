// The dungeon events' test bed: the item windows' world with the sample
// pack's own layouts, texts and effect (res/quorvel.pak, built from
// tools/content), a stand-in that records what the windows send, and the
// bodies of the quiz question (0x790c), the potion list (0x6c57) and the
// world boss's ranking (0x6906) written from their wire layouts.
#pragma once

#include <string>
#include <vector>

#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/items/ItemsTestSupport.h"

namespace quorvel {
class GameMessCountdown;
class MenuController;
}  // namespace quorvel
namespace ui {
class UECompTouchListener;
}

namespace eventstest {

using nettest::Body;

struct Question {
    uint32_t answered = 0;
    uint32_t count = 3;
    uint32_t seconds = 20;
    uint32_t id = 901;
    std::string text = "Which beast guards the den?";
    std::vector<std::string> answers = {"A wolf", "A bear", "A crow", "A boar"};
};
// 0x790c; the two unit ids are a1 and a2 followed by 01 02 ... 07.
Body questionBody(const Question& q);
// What 0x790d carries for the question's answer, as hex.
std::string answerHex(const Question& q, const std::string& answer);

struct Potion {
    uint32_t id = 201;
    uint32_t icon = 1;
    std::string name = "Healing Draught";
    uint32_t active = 1;
    std::string text = "Level 2";
    std::string first = "HP +200";
    std::string second = "for 60 s";
    uint32_t cost = 40;
    uint8_t state = 0;
};
std::vector<Potion> potions(int n);
// 0x6c57 with flag 0.
Body potionBody(uint32_t number, const std::vector<Potion>& all);

struct Rank {
    std::string name;
    uint32_t first = 0;
    uint32_t second = 0;
    uint32_t colour = 0xFFFFFF;
};
Body rankingBody(const std::vector<Rank>& rows);

class EventsTest : public itemstest::ItemsTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A click as the surface reports it.
    static void click(ui::UECompTouchListener* window, const std::string& name,
                      qv_uiedit::UEComponent* component = nullptr);
    static bool visible(qv_uiedit::UEComponent* c);
    static bool visible(ui::UESurfaceNode* surface, const std::string& name);
    // Frames until `seconds` of game time passed.
    void advance(float seconds, float step = 0.05f);
    // The window is no longer on the HUD's stack (after a frame).
    bool gone(quorvel::MenuController* window);
    // The countdown notices on the running scene, oldest first.
    static std::vector<quorvel::GameMessCountdown*> countdowns();
    // The answers the client sent (0x790d), as hex bodies.
    std::vector<std::string> answersSent(size_t atLeast = 0);
};

}  // namespace eventstest
