// The common base of the code-built buttons: a game widget that reports a
// tap with fireAction. It adds nothing of its own.
#pragma once

#include "game/ui/UIComponent.h"

namespace ui {

class UIButton : public UIComponent {
public:
    UIButton();
    UIButton(int width, int height);
    ~UIButton() override;
};

}  // namespace ui
