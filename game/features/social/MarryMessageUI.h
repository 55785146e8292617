// The marriage explanation, opened by name from the marriage NPC's dialog:
//
//   quorvel::MenuOpeners::open(stack, "MarryMessageUI");
#pragma once

#include "game/features/social/ExplanationUI.h"

namespace quorvel {

class MarryMessageUI : public ExplanationUI {
public:
    static constexpr const char* kOpenerName = "MarryMessageUI";
    static constexpr const char* kLayout = "jiehun/ui_jiehunshuoming.gui.xml";
    static MarryMessageUI* create() { return make<MarryMessageUI>(); }

private:
    friend class ExplanationUI;
    MarryMessageUI() : ExplanationUI(kLayout, "MarryMessageUI") {}
};

}  // namespace quorvel
