// Shared pieces of the game widget tests: an action listener that writes
// what it hears into a log, and the fixture picture path.
#pragma once

#include <string>
#include <vector>

#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UIComponent.h"

namespace widgettest {

using Log = std::vector<std::string>;

// The layout files' element names start with this.
inline const std::string kTag = "com.z2u.studio.ui.edit.gui.";

inline std::string picture() { return std::string(QV_FIXTURES) + "/sprites/quadrants.png"; }

// Logs "<name>:<command>:<value>" ("<name>:-" for an event without action).
class Recorder : public ui::ActionListener {
public:
    Recorder(const std::string& n, Log* l) : name(n), log(l) {}
    void actionPerformed(ui::UIComponent*, ui::ActionEvent* event) override {
        ui::Action* a = event ? event->getAction() : nullptr;
        if (!log) return;
        if (!a) {
            log->push_back(name + ":-");
        } else {
            log->push_back(name + ":" + a->getCommand() + ":" + std::to_string(a->getValue()));
        }
    }
    std::string name;
    Log* log;
};

}  // namespace widgettest
