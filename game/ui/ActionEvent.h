// What a widget's listeners get when it fires: the widget and its action at
// that moment (may be null). The event owns neither and lives only for the
// call.
#pragma once

namespace ui {

class Action;
class UIComponent;

class ActionEvent {
public:
    ActionEvent(UIComponent* source, Action* action);
    virtual ~ActionEvent();

    UIComponent* getSource() const { return source; }
    Action* getAction() const { return action; }

private:
    UIComponent* source;
    Action* action;
};

}  // namespace ui
