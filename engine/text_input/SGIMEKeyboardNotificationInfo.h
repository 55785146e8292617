// What the keyboard notices carry: the keyboard's frame at the start and at
// the end of its animation (design coordinates) and the animation's length.
#pragma once

#include "engine/base/SGRect.h"

namespace sg2d {

struct SGIMEKeyboardNotificationInfo {
    SGRect begin;
    SGRect end;
    float duration = 0;
};

}  // namespace sg2d
