// A paged list (UIBaseList with setPagedLayout) under the name the paged
// windows use; UIScrollList builds on it.
#pragma once

#include "game/ui/UIBaseList.h"

namespace ui {

class UIBufferList : public UIBaseList {};

}  // namespace ui
