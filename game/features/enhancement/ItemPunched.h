// The socket punching page of the enhancement frame (page type 1): the four
// sockets (locks on the closed ones, the gems set in the open ones), what
// opening the next socket costs against what the player owns, and the
// player's gold. Sockets are opened from the inlay page; this page hears
// their result (0x5803), shows a short picture and asks again.
//
//   quorvel::ItemPunched* page = quorvel::ItemPunched::create();  // sends 0x5800
//
// Life rules: replies registered in the constructor, removed in the
// destructor with the page's boxes and its picture timer. A reply that does
// not decode changes nothing. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/features/enhancement/ItemMenu.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PropItemDisplay;
class PunchMaterialResponse;

class ItemPunched : public ui::ActionListener, public NetPackageListener, public ItemMenu, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "qianghua/ui_dakong1.gui.xml";
    static constexpr const char* kResultPicture = "ui_edit/res/big_picture/qh6.png";
    static constexpr const char* kResultPicture1 = "ui_edit/res/big_picture/qh5.png";
    static constexpr float kResultSeconds = 1.5f;
    static constexpr int kSockets = 4;
    static constexpr int kGemTagBase = 100;
    static constexpr int kTextLocked = 180;
    static constexpr int kTextEmpty = 181;

    static ItemPunched* create();
    ~ItemPunched() override;

    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}
    bool initPage();
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    const PunchMaterialResponse* getMaterials() const { return materials; }
    const std::string& getConfirmText() const { return confirmText; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    ItemPunched();
    void query();
    void buildScreen();
    void showGems();
    void showResult();
    void clearResult(float dt);

    ui::UESurfaceNode* surface = nullptr;
    PropItemDisplay* equipment = nullptr;     // the frame's
    PunchMaterialResponse* materials = nullptr;  // owned
    uint8_t location = 1;
    std::string confirmText;
};

}  // namespace quorvel
