// The fashion composition's test bed: the enhancement bed with the three
// fashion layouts written here, the plus and level-up animations, the
// bodies of 0x5f11 and 0x5f13 as the server writes them, and helpers to
// open the window and its material selection.
#pragma once

#include <gtest/gtest.h>

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/features/enhancement/FashionComp.h"
#include "game/features/enhancement/FashionCompSelect.h"
#include "game/features/enhancement/FashionRecord.h"
#include "game/features/enhancement/FashionTip.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "tests/game/features/enhancement/EnhancementTestSupport.h"
#include "tests/game/ui/hud/HudTestSupport.h"

namespace fashiontest {

using itemstest::box;
using nettest::Body;

std::string hidden(std::string element);

std::string compLayout();

std::string selectLayout();

std::string tipLayout();

uint64_t idValue(const quorvel::UnitId& id);

struct Info {
    quorvel::UnitId uid;
    uint16_t iconId = 12;
    uint8_t quality = 2;
    std::string name = "Silk Cape";
    uint16_t level = 5, maxLevel = 10;
    uint32_t exp = 50, expNeeded = 200;
    std::vector<std::pair<std::string, uint16_t>> attributes = {{"Attack", 10}, {"Defence", 7}};
    bool next = false;
    std::vector<uint16_t> extraIcons;
    Body build() const;
};

struct Candidate {
    uint8_t first;
    uint32_t exp;
    uint8_t warn = 0;
    std::string name = "Old Cape";
};

struct Materials {
    std::vector<std::pair<uint32_t, uint16_t>> levels = {{100, 5}, {100, 9}, {300, 14}};
    std::vector<Candidate> candidates;
    Body build() const;
};

quorvel::UnitId candidateUid(uint8_t first);

std::string texts(int table, int id);

class FashionTest : public enhancetest::EnhancementTest {
protected:
    void SetUp() override;

    // The window on the HUD stack; its first state when `info` is given.
    quorvel::FashionComp* open(int16_t level = 3, bool inBag = true, const Info* info = nullptr);
    // "dkuang" and the list answer: the selection window.
    quorvel::FashionCompSelect* select(quorvel::FashionComp* w, const Materials& m);
    template <class W>
    void click(W* w, const std::string& name) {
        w->onComponentClicked(name, w->getSurface()->findComponent(name));
        frame();
    }
    // The row's tick as a touch leaves it.
    void tick(quorvel::FashionCompSelect* s, int row, bool on);
    bool ticked(quorvel::FashionCompSelect* s, int row, const char* part = "an");
    std::string labelText(ui::UESurfaceNode* s, const std::string& name);

    quorvel::UnitId item;
};

}  // namespace fashiontest
