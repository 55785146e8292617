// A command attached to a widget or an effect: a counted object with a
// command string and an int value, handed to an ActionListener in an
// ActionEvent.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/SGObject.h"

namespace ui {

class Action : public sg2d::SGObject {
public:
    explicit Action(const std::string& command = "") : command(command) {}

    const std::string& getCommand() const { return command; }
    void setValue(int32_t v) { value = v; }
    int32_t getValue() const { return value; }

private:
    std::string command;
    int32_t value = 0;
};

}  // namespace ui
