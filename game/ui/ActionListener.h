// Told when a widget fires its action. Windows, pads and dialogs take it as
// a secondary base and compare the event's command (and value). A widget
// holds its listener weakly: one that dies is simply not told any more.
#pragma once

#include "game/ui/WeakTarget.h"

namespace ui {

class ActionEvent;
class UIComponent;

class ActionListener : public WeakTarget {
public:
    virtual ~ActionListener() = default;
    virtual void actionPerformed(UIComponent* source, ActionEvent* event) = 0;
};

}  // namespace ui
