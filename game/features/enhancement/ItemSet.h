// The gem inlay page of the enhancement frame (page type 2): the frame's
// equipment with its four sockets (locked ones marked, set gems shown), the
// player's gold, and the bag panel in its gem inlay mode listing the gems
// the server offers. A gem dragged from the panel onto the page is inlaid
// (the panel sends it); a locked socket is opened by a touch; a set gem
// opens the gem popup.
//
//   quorvel::ItemSet* page = quorvel::ItemSet::create();  // asks 0x580a
//   if (quorvel::ItemSet* open = quorvel::ItemSet::getInstance()) open->getSelectedSocket();
//
// Life rules: one page at a time; replies registered in the constructor and
// removed in the destructor with the panel, its model and the picture timer.
// A reply that does not decode changes nothing; until a materials reply is
// held, touches and drags do nothing. Main thread only.
#pragma once

#include <cstdint>

#include "game/features/enhancement/ItemMenu.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MountMaterialResponse;
class Packsack;
class PacksackResponse;
class PropItemDisplay;

class ItemSet : public ui::ActionListener, public NetPackageListener, public ItemMenu, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "qianghua/ui_xiangqian1.gui.xml";
    static constexpr const char* kLockedPicture = "item/dakong.png";
    static constexpr const char* kOpenedPicture = "ui_edit/res/big_picture/qh6.png";
    static constexpr float kPictureSeconds = 1.5f;
    static constexpr int kSockets = 4;
    static constexpr int kPanelCells = 80;
    static constexpr uint8_t kGemKind = 3;
    static constexpr int kGemPopupSource = 21;
    static constexpr int kGemIconTag = 1;

    static ItemSet* create();
    static ItemSet* getInstance();
    ~ItemSet() override;

    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}
    bool initPage();
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onDragStop(qv::UICompoment* target, qv::UICompoment* source) override;
    void onDragStart(qv::UICompoment* component) override;

    int getSelectedSocket() const { return selectedSocket; }
    PropItemDisplay* getSelectedGem() const { return selectedGem; }
    int getOpenCount() const { return openCount; }
    const MountMaterialResponse* getMaterials() const { return materials; }
    Packsack* getGemPanel() const { return gemPanel; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    // The picture the opening of n sockets shows; null outside 1 to 4.
    static const char* openedPicture(int n);

private:
    ItemSet();
    void takeFromFrame();
    void query();
    void showMaterials();
    void fillGemPanel();
    void showOpened();
    void clearOpened(float dt);
    static PropItemDisplay* makeGemItem(const PropItemDisplay* gem, uint16_t slot);

    ui::UESurfaceNode* surface = nullptr;
    PropItemDisplay* equipment = nullptr;  // the frame's
    uint8_t location = 1;
    int selectedSocket = 0;
    int openCount = 0;
    MountMaterialResponse* materials = nullptr;  // owned
    Packsack* gemPanel = nullptr;                // owned
    PacksackResponse* panelModel = nullptr;      // owned
    PropItemDisplay* selectedGem = nullptr;      // owned
    ListenerTable listening;
};

}  // namespace quorvel
