// Shared pieces of the game widget tests: an action listener that writes
// what it hears into a log, the fixture picture path, and the text of a
// small layout file.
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

// A 20x10 control of the layout's element `tag` at (0, y), shown and enabled.
inline std::string control(const std::string& tag, const std::string& name, int y) {
    return "<" + kTag + tag + " name=\"" + name + "\" x=\"0\" y=\"" + std::to_string(y) +
           "\" width=\"20\" height=\"10\" visible=\"true\" enable=\"true\"/>";
}

// A layout file of a centred 40x30 root named "root" holding `childs`.
inline std::string rootLayout(const std::string& childs) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + kTag +
           "UERoot name=\"root\" width=\"40\" height=\"30\" uiAnchor=\"CENTER\" visible=\"true\" "
           "enable=\"true\" enable_childs=\"true\"><childs>" +
           childs + "</childs></" + kTag + "UERoot>\n";
}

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
