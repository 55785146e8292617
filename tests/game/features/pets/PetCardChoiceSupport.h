// The bed of the card selection, upgrade and evolution tests: the pet-card
// bed with the three layouts, the plus and level-up animations, the real
// page factories, bodies of the material lists and previews, and what the
// windows show (labels, notices, the pop-up, the label chains).
#pragma once

#include <string>
#include <vector>

#include "game/features/pets/PetCardEvolution.h"
#include "game/features/pets/PetCardSelect.h"
#include "game/features/pets/PetCardUpgrade.h"
#include "tests/game/features/pets/PetsTestSupport.h"

namespace sg2d {
class SGNode;
}

namespace petstest {

struct Source {
    Card card;
    uint32_t exp = 0;
    uint32_t cost = 0;
};

// 0x6613: count, then body, exp, cost.
Body upSources(const std::vector<Source>& sources);
// 0x662b: flag, text, value, count, bodies; 0x6631: count, bodies.
Body evoSources(const std::vector<Card>& cards);
Body saleList(const std::vector<Card>& cards);
// 0x6629: id, the stages, material grade, name, count, state.
Body evoPreview(uint64_t id, uint16_t count, uint8_t state = 0, const std::string& material = "Water card",
                uint8_t materialGrade = 2);
// 0x6615: id, levels, gain A, gain B, C.
Body upPreview(uint64_t id, uint8_t levels, uint32_t a, uint32_t b, uint32_t c);

// Cards 0x900 + i named "M<i>" of the given grades.
std::vector<Card> gradedCards(const std::vector<uint8_t>& grades);

std::string selectLayout();
std::string upgradeLayout();
std::string evolutionLayout();

class ChoiceTest : public PetsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The game scene, the link, and the hub filled with `capacity`.
    quorvel::PetCardUI* openFilledHub(int capacity = 50);
    // Frames until the open selection window is filled (at most n).
    void buildSelect(quorvel::PetCardSelect* w, int n = 40);
    static void press(quorvel::MenuController* w, ui::UESurfaceNode* surface, const std::string& name);
    // A cell's toggle pressed as the player taps it.
    static void tick(quorvel::PetCardSelect* w, size_t cell, const char* which = "button1");
    static std::string label(sg2d::SGNode* under, const std::string& name);
    // The texts of a label's chain (tag) in order, and their colours.
    static std::vector<std::string> chain(sg2d::SGNode* label, int tag);
    static std::vector<uint32_t> chainColours(sg2d::SGNode* label, int tag);
    static std::string notice();
    static void clearNotices();
    static int popUps();
    // The shown pop-up's button of `command` pressed.
    static bool answerPopUp(bool ok);
    template <class W>
    W* top() {
        quorvel::MenuController* m = hudStack()->getCurrentMenu();
        return dynamic_cast<W*>(m);
    }
};

}  // namespace petstest
