// What an ActionListener is told: the widget that fired (or null) and its
// action.
#pragma once

namespace ui {

class Action;
class UIComponent;

class ActionEvent {
public:
    UIComponent* source = nullptr;
    Action* action = nullptr;
};

}  // namespace ui
