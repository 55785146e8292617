// The intimacy explanation, opened from the friend list's "button5" on the
// list's own stack:
//
//   getMenuManage()->addMenu(quorvel::Intimacy::create(), 0);
#pragma once

#include "game/features/social/ExplanationUI.h"

namespace quorvel {

class Intimacy : public ExplanationUI {
public:
    static constexpr const char* kLayout = "shejiao/ui_qinmidushuoming.gui.xml";
    static Intimacy* create() { return make<Intimacy>(); }

private:
    friend class ExplanationUI;
    Intimacy() : ExplanationUI(kLayout, "Intimacy") {}
};

}  // namespace quorvel
