// Told when a touch on a text view lands on a run carrying a link. The view
// holds its listener weakly: one that dies is not told any more.
#pragma once

#include <string>

#include "engine/base/SGPoint.h"
#include "game/ui/WeakTarget.h"

namespace quorvel {

class TextLinkListener : public ui::WeakTarget {
public:
    virtual ~TextLinkListener() = default;
    virtual void onTextLinkClicked(const std::string& link, const sg2d::SGPoint& worldPoint) = 0;
};

}  // namespace quorvel
