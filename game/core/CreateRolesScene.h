// Role creation (the login scene's child with tag 5), opened by the role
// selection when the account has no role on the server. Two race toggles,
// a carousel of eight class and gender pairs stepped by swipes or the two
// bobbing arrows, a portrait and an animated preview figure, a name input
// checked with the server when typing ends (or a random name from the
// server), and "button1" which sends 0x2000; a created role enters the
// game at once with 0x2006.
//
//   auto* c = quorvel::CreateRolesScene::create();
//   login->addChild(c, 5, 5);
//
// Replies are read with the packet's bounded readers; a reply that does not
// decode is a failed one. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/layers_scenes/SGLayer.h"
#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIScrollViewExtListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class Player;

class CreateRolesScene : public sg2d::SGLayer,
                         public ui::ActionListener,
                         public NetPackageListener,
                         public ui::UECompTouchListener,
                         public ui::UIScrollViewExtListener,
                         public qv::IMEListener {
public:
    static constexpr const char* kLayout = "denglu_ui/ui_juesechuangjian.gui.xml";
    static constexpr float kTickSeconds = 0.4f;
    static constexpr int kNameLimit = 6;
    static constexpr int kCodeLimit = 9;
    static constexpr int kPairCount = 8;
    static constexpr float kSwipeDistance = 30.0f;
    static constexpr float kNoDragThreshold = 2147483648.0f;

    ~CreateRolesScene() override;
    static CreateRolesScene* create();
    bool init() override;
    void update(float dt) override;

    // The class table's pair index of (profession, gender); 8 when none.
    static int pairIndexOf(uint8_t profession, uint8_t gender);
    static uint8_t professionOfPair(int k);
    static uint8_t genderOfPair(int k);
    // "ui_edit/res/big_picture/create/create<N>a|b.png".
    static std::string portraitPath(uint8_t race, uint8_t profession, uint8_t gender);

    void resumeUpdate();
    void requestRecommendedRace();

    void onScrollTouchBegan(ui::UIScrollViewExt*) override {}
    void onScrollTouchMoved(ui::UIScrollViewExt* view, const sg2d::SGPoint& delta) override;
    void onScrollTouchEnded(ui::UIScrollViewExt* view, const sg2d::SGPoint& delta) override;
    void onIMEAttached(qv::UICompoment* input) override;
    void onIMEDetached(qv::UICompoment* input) override;
    virtual void checkName();
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}
    void onReceived(NetPackage* packet) override;

    uint8_t getRace() const { return race; }
    void setRace(uint8_t v) { race = v; }
    uint8_t getProfession() const { return profession; }
    void setProfession(uint8_t v) { profession = v; }
    uint8_t getGender() const { return gender; }
    void setGender(uint8_t v) { gender = v; }
    int32_t getCarouselIndex() const { return carouselIndex; }
    uint8_t getPurgeCounter() const { return purgeCounter; }
    uint8_t isNameFromServer() const { return nameFromServer; }
    bool isRotating() const { return rotating != 0; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    sg2d::SGNode* getCarousel() const { return carousel; }
    Player* getPreview() const { return preview; }
    const std::string& getPortrait() const { return portrait; }

private:
    CreateRolesScene();
    void setShown(const char* name, bool visible);
    void chooseRace(uint8_t chosen);
    void setRaceToggles();
    void showBackground();
    void buildCarousel();
    void placeShadows();
    void classStep(int dir);
    void moveCarousel(float dx);
    void onCarouselMoved();
    void onPortraitAway();
    sg2d::SGPoint portraitPlace(float x) const;
    void drawPortrait();
    void showPreview();
    void playNextEffect();
    void startHint();
    void stopHint();
    void clearNameCheck();
    void clearNameCheckLater(float dt);
    void putIcon(const char* path);
    void createRole();
    std::string nameText();
    bool hasCodeInput() const;

    sg2d::SGNode* carousel = nullptr;
    std::vector<sg2d::SGNode*> shadows;
    int32_t carouselIndex = 0;
    ui::UESurfaceNode* surface = nullptr;
    uint8_t race = 1;
    uint8_t profession = 1;
    uint8_t gender = 0;
    Player* preview = nullptr;
    uint8_t rotating = 0;
    uint8_t swipeHandled = 0;
    sg2d::SGSprite* nameHint = nullptr;
    uint8_t arrowPhase = 1;
    int32_t effectTicks = 0;
    uint8_t familyIndex = 0;
    uint8_t effectStep = 0;
    uint8_t effectWait = 3;
    uint8_t nameFromServer = 0;
    uint8_t purgeCounter = 0;
    std::string portrait;
};

}  // namespace quorvel
