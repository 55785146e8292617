// Receives the actions of widgets and effects; it compares the action's
// command and reads its value.
#pragma once

namespace ui {

class ActionEvent;
class UIComponent;

class ActionListener {
public:
    virtual ~ActionListener() = default;
    virtual void actionPerformed(UIComponent* source, const ActionEvent& event) = 0;
};

}  // namespace ui
