// The login menu's layer (the login scene's child with tag 1): the animated
// game logo under the menu layout "denglu_ui/ui_denglu.gui.xml", with the
// agreement box, the buttons that open registration (tag 4) and the account
// input (tag 3) while the box is ticked, the single-player tutorial button,
// and the agreement overlay. On the regional group-B channels the agreement
// window opens over the menu at the very first start (no last login yet).
//
//   LoginMenu* menu = new LoginMenu();   // builds the layer
//   loginScene->addChild(menu->getRootNode(), 1, LoginScene::kTagLoginMenu);
//
// Main thread only.
#pragma once

#include "engine/layers_scenes/SGLayer.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LoginMenuLayer : public sg2d::SGLayer, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "denglu_ui/ui_denglu.gui.xml";
    static constexpr const char* kAgreementLayout = "denglu_ui/ui_yonghuxieyi.gui.xml";
    static constexpr const char* kLogoFile = "maininterface/logo.xml";
    // The tutorial's start: "Tutorial" plays only when the tree holds it.
    static constexpr const char* kTutorialConfig = "new_player/singleconfig.xml";
    static constexpr int kTutorialUnavailableText = 900;
    static constexpr int kZAgreementWindow = 100;

    // Null when the menu layout cannot be loaded.
    static LoginMenuLayer* create();

    void update(float dt) override { (void)dt; }
    bool init() override;
    void onEnter() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void showLogoVariant(ui::SimpleAnimat* animation = nullptr);
    void showLogoLoop(ui::SimpleAnimat* animation = nullptr);

    // Tag 1 (this menu) and tag 2 hidden, the account input (tag 3) shown.
    void showAccountInput();
    // Tag 1 and tag 2 hidden; the registration scene at tag 4, made on
    // first need, shown with its return tag 1.
    void openRegistration();

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UESurfaceNode* getAgreementSurface() const { return agreementSurface; }
    ui::SimpleAnimat* getLogoLoop() const { return logoLoop; }
    ui::SimpleAnimat* getLogoVariant() const { return logoVariant; }

private:
    bool isAgreementTicked();
    void addLogo();

    ui::SimpleAnimat* logoLoop = nullptr;
    ui::SimpleAnimat* logoVariant = nullptr;
    ui::UESurfaceNode* agreementSurface = nullptr;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
