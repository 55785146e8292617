// The role selection of the login scene (its child with tag 6): one role at
// a time, large, with its card, name, level, profession and status line;
// arrows and swipes of more than 30 points step through the roles; its
// buttons enter the game with the shown role, go back, or ask for deletion.
// The scene consumes no replies: the login scene handles the road.
//
//   login->addChild(quorvel::RoleSelectScene::create(roles), 6, 6);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/layers_scenes/SGLayer.h"
#include "game/core/RoleListEntry.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIScrollViewExtListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class RoleSelectScene : public sg2d::SGLayer,
                        public NetPackageListener,
                        public ui::ActionListener,
                        public ui::UECompTouchListener,
                        public ui::UIScrollViewExtListener {
public:
    static constexpr const char* kLayout = "denglu_ui/ui_juesexuanze.gui.xml";
    // Swipes of this many points or less do not step.
    static constexpr float kSwipeDistance = 30.0f;
    // The strip reports its touches but never starts dragging.
    static constexpr float kNoDragThreshold = 2147483648.0f;
    static constexpr int kTagDeleteDialog = 20;

    RoleSelectScene();
    ~RoleSelectScene() override;

    // Null when the layer cannot be built.
    static RoleSelectScene* create(const std::vector<RoleListEntry>& roles);
    virtual bool init(const std::vector<RoleListEntry>& roles);
    using sg2d::SGLayer::init;

    void showSelectedRole();
    int32_t getSelectedIndex() const { return selectedIndex; }
    void setSelectedIndex(int32_t index) { selectedIndex = index; }
    void openRoleCreation();
    const std::vector<RoleListEntry>& getRoles() const { return roles; }
    int32_t getRoleCount() const { return roleCount; }
    void setRoleCount(int32_t count) { roleCount = count; }
    const std::string& getRoleName() const { return roleName; }
    void setRoleName(const std::string& name) { roleName = name; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    // The card picture of the shown role, empty when none shows.
    const std::string& getCardPath() const { return cardPath; }

    // The platform centre menu that "sdk" shows as the scene's own child:
    // made by the payment feature, which sets the hook at start-up (none
    // set: the tap is logged and shows nothing).
    using CentreMenuFactory = sg2d::SGNode* (*)();
    static void setCentreMenuFactory(CentreMenuFactory factory);
    static constexpr int kCentreMenuZ = 30;

    void onReceived(NetPackage*) override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onScrollTouchBegan(ui::UIScrollViewExt*) override {}
    void onScrollTouchMoved(ui::UIScrollViewExt*, const sg2d::SGPoint&) override {}
    void onScrollTouchEnded(ui::UIScrollViewExt* view, const sg2d::SGPoint& delta) override;
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}

private:
    void enterGame();
    void setShown(const char* name, bool visible);

    int32_t roleCount = 0;
    int32_t selectedIndex = 0;
    ui::UESurfaceNode* surface = nullptr;
    std::vector<RoleListEntry> roles;
    std::string roleName;
    std::string cardPath;
};

}  // namespace quorvel
