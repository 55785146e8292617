// The dialog that guards deleting a role (the role selection's child with
// tag 20): the player types the role's exact name, then 0x2004 goes out
// with that role's id in the packet header too. The answer 0x2005 shows
// the server's message; after a success the login scene asks for the role
// list again and the new list rebuilds the role selection, this dialog
// with it. Built on the one-line input dialog's alternate layout.
//
//   auto* d = quorvel::RoleDeleteConfirm::create();
//   d->setRoleName(name); d->setRoleId(id); d->refresh(); d->setVisible(true);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/CommonInputComponent.h"

namespace quorvel {

class RoleDeleteConfirm : public CommonInputComponent {
public:
    static constexpr int kNameLimit = 10;
    static constexpr uint16_t kDeleteReply = msg::kRoleDeleteReply;

    ~RoleDeleteConfirm() override;
    static RoleDeleteConfirm* create();

    void setRoleName(const std::string& name) { roleName = name; }
    void setRoleId(uint32_t id) { roleId = id; }
    const std::string& getRoleName() const { return roleName; }
    uint32_t getRoleId() const { return roleId; }
    // The prompt with the role's name, and the input's limit.
    void refresh();

    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    std::string getTitleText() override;
    std::string getTipText() override;
    std::string getButtonText() override;
    std::string getInputHintText() override;

private:
    RoleDeleteConfirm();
    void setTip(const std::string& text);

    std::string roleName;
    uint32_t roleId = 0;
};

}  // namespace quorvel
