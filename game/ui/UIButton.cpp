/*
 * Defines the constructors and destructor, handing a given size to UIComponent.
 */
#include "game/ui/UIButton.h"

namespace ui {

UIButton::UIButton() = default;

UIButton::UIButton(int width, int height) : UIComponent(width, height) {}

UIButton::~UIButton() = default;

}  // namespace ui
