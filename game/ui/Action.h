// The command a widget fires: a command name its listener switches on (for
// example "fast" on shortcut buttons) and an integer argument (slot, item
// id, pop-up answer). A widget owns its action; a listener must not keep
// the pointer beyond the event it came with.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/SGObject.h"

namespace ui {

class Action : public sg2d::SGObject {
public:
    explicit Action(const std::string& command);
    ~Action() override;

    const std::string& getCommand() const { return command; }
    int getValue() const { return value; }
    void setValue(int v) { value = v; }

private:
    std::string command;
    int32_t value = 0;
};

}  // namespace ui
