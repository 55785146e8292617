#include "game/core/FormKeys.h"

#include <vector>

#include "engine/quorvelsoft/ui/UIStage.h"
#include "game/ui/NodeShown.h"
#include "game/ui/TextInputUI.h"

namespace quorvel {

namespace formkeys {


void focusNext(std::initializer_list<TextInputUI*> fields) {
    std::vector<TextInputUI*> shown;
    size_t typed = fields.size();
    for (TextInputUI* field : fields) {
        if (field == nullptr || !ui::isShownOnScreen(field)) continue;
        // The field typed into, else the one last typed into (Enter ended
        // its typing but it keeps its stage's focus).
        const qv::UIStage* stage = qv::findEnclosingStage(field);
        if (field->isAttached() || (typed == fields.size() && stage != nullptr && stage->getFocused() == field)) {
            typed = shown.size();
        }
        shown.push_back(field);
    }
    if (shown.empty()) return;
    const size_t next = typed < shown.size() ? (typed + 1) % shown.size() : 0;
    shown[next]->requestFocus();
}

}  // namespace formkeys

}  // namespace quorvel
