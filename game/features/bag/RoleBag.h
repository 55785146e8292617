// The player's bag screen, the bag tab of the character frame: the
// equipment view on the left, the bag panel on the right, and two tabs that
// switch both between the bag with the worn equipment and the fashion bag
// with the worn fashion. At most one exists.
//
//   MenuOpeners::open(innerStack, MenuOpeners::kRoleBag, {{2}});   // the frame's bag tab
//   quorvel::RoleBag::getInstance()->getPacksack()->scrollToItemByUnitId(id);
//
// It owns its view and panel and deletes them with itself; it listens to
// the own-look reply while it lives. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class EquipShow;
class MenuManage;
class OwnLookReply;
class Packsack;
class Player;

class RoleBag : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "beibao/ui_beiba.gui.xml";
    static constexpr int kModeBagScreen = 2, kModeChatPicker = 9;
    static constexpr uint8_t kLookFromServer = 2;
    static constexpr int kDropSound = 12;

    // The open screen when there is one (its first mode kept), else a new
    // one, autoreleased; null without its layout.
    static RoleBag* create(MenuManage* windowManager, int mode);
    static RoleBag* getInstance();
    ~RoleBag() override;

    Packsack* getPacksack() const { return packsack; }
    EquipShow* getEquipShow() const { return equipShow; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    int getMode() const { return mode; }
    void refreshPacksack(uint8_t kind);
    void refreshNewBadge1();
    void refreshNewBadge2();
    void update(float dt) override;
    void close() override {}
    bool isSameMenu(MenuController* other) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onDragStop(qv::UICompoment* target, qv::UICompoment* source) override;
    void onDragStart(qv::UICompoment* component) override;
    void onReceived(NetPackage* packet) override;

private:
    RoleBag() = default;
    bool initBag(MenuManage* stack, int m);
    void onOwnLook(NetPackage* packet);
    // The hidden figure dressed as the look reply says, a child of the
    // screen; the own player when it cannot be made.
    Player* makeLookModel(const OwnLookReply& look);

    ui::UESurfaceNode* surface = nullptr;
    EquipShow* equipShow = nullptr;
    Packsack* packsack = nullptr;
    int mode = kModeBagScreen;
    MenuManage* windowManager = nullptr;
};

}  // namespace quorvel
