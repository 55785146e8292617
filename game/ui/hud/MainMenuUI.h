// The main menu panel: slides in over the HUD and offers the game's main
// feature groups (bag, soul, pet cards, social, homeland, tower of fate,
// cash shop, VIP, legion, settings) as buttons whose layout tag is the
// entry number. The game scene toggles it:
//
//   quorvel::GameScene::getInstance()->openMainMenu();   // opens, or slides an open panel out
//
// While it is open the HUD's buttons are hidden; onExit shows them again.
// A tap that none of its buttons takes slides it out. Each entry opens its
// window by name. One panel at most (getInstance). Main thread only.
#pragma once

#include <string>

#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MainMenuUI : public MenuController, public ui::UECompTouchListener, public ui::ActionListener {
public:
    static constexpr const char* kLayout = "kuang/ui_zhucaidan.gui.xml";
    static constexpr const char* kAppStoreLayout = "ui_app/ui_zhucaidan.gui.xml";
    static constexpr float kSlidePointsPerSecond = 200;
    static constexpr const char* kLevelPopUpCommand = "soulmenu_ok";

    enum Entry {
        kBag = 1,
        kSoul = 2,
        kPetCards = 3,
        kSocial = 4,
        kHomeLand = 5,
        kTowerOfFate = 6,
        kShop = 7,
        kVip = 8,
        kLegion = 9,
        kSettings = 10,
    };

    // Autoreleased and sliding in; null when the layout cannot be loaded.
    static MainMenuUI* create();
    static MainMenuUI* getInstance();
    // The menu still sliding out after it was put away, or null.
    static MainMenuUI* getSlidingOut();
    ~MainMenuUI() override;

    bool keepsGuideAnimation() const override { return this == getInstance(); }

    bool isSlidIn() const;
    // Once: hands itself to the stack as replaced and slides out, then
    // closes.
    void slideOut();
    bool isClosingStarted() const { return closingStarted; }
    // A touch that reached the panel itself slides it out and is not taken.
    bool isTouchInside(const qv::TouchEvent* event) override;
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void openEntry(int tag);
    void onExit() override;
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}

    ui::UESurfaceNode* getSurface() const { return surface; }

    MainMenuUI(const MainMenuUI&) = delete;
    MainMenuUI& operator=(const MainMenuUI&) = delete;

private:
    // The pending-count badges on the menu entries.
    void addBadges();
    MainMenuUI() = default;
    bool build();
    void levelPopUp(int textId, bool withLevel);
    void open(const char* window, int a = 0, int b = 0, bool withNumbers = false);

    ui::UESurfaceNode* surface = nullptr;
    float nk2RestX = 0;
    float nk1RestY = 0;
    bool closingStarted = false;
};

}  // namespace quorvel
