// The character frame's attribute tab (20): a page that holds the attribute
// panel and goes away with the frame.
//
//   quorvel::MenuOpeners::open(stack, quorvel::MenuOpeners::kRoleAttribute);  // by the frame
//
// Main thread only.
#pragma once

#include "game/ui/MenuController.h"

namespace quorvel {

class PersonalAttribute;

class RoleAttribute : public MenuController {
public:
    // Autoreleased; null when the panel cannot be made.
    static RoleAttribute* create();
    ~RoleAttribute() override;

    // The frame closes the page; a close of its own does nothing.
    void close() override {}
    PersonalAttribute* getPanel() const { return panel; }

private:
    RoleAttribute() = default;
    bool init() override;

    PersonalAttribute* panel = nullptr;
};

}  // namespace quorvel
