// Told after the text of a TextInputAreaUI changed (typed, deleted or
// replaced). Held weakly: an input never calls a listener that died.
#pragma once

#include "game/ui/WeakTarget.h"

namespace quorvel {

class TextInputUIListener : public ui::WeakTarget {
public:
    virtual ~TextInputUIListener() = default;
    virtual void onTextChanged() = 0;
};

}  // namespace quorvel
