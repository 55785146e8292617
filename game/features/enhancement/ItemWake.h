// The awakening page of the enhancement frame (page type 4): the equipment
// through awakening levels 0 to 4. From level 1 the player picks one of
// four directions; the page previews that direction's materials and
// attributes beside the present ones, checks the counts, asks for
// confirmation and sends the direction. The set tip opens from "nk43"
// (now) and "nk53" (the preview).
//
//   quorvel::ItemWake* page = quorvel::ItemWake::create();  // sends 0x7701
//
// Life rules: the layout is built by the first good state reply. A refused
// state reply, and "close", request the page's closing (the frame then
// closes). Replies and boxes leave with the page. Main thread only.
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
class WakeMaterialsResponse;

class ItemWake : public ItemMenu, public NetPackageListener, public ui::ActionListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "qianghua/ui_juexing.gui.xml";
    static constexpr const char* kEffect = "z2u/effect/effect_004060/output/effect.xml";
    static constexpr const char* kEffectSprite = "004060";
    static constexpr int kTextNoDirection = 8;
    static constexpr int kTextExtraLine = 9;
    static constexpr int kTextSetLine = 10;
    static constexpr int kTextNoMaterials = 12;
    static constexpr int kTextAlongCurrent = 13;
    static constexpr int kTextChangeDirection = 14;
    static constexpr int kTextDirectionBase = 14;  // + direction
    static constexpr int kAnyDirection = 5;
    static constexpr int kTopLevel = 4;

    // Null when the page could not be made.
    static ItemWake* create();
    ~ItemWake() override;

    bool initPage();
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    // ItemWakePanels.cpp: a record's lines in a pane (direction 0 now,
    // 1-4 after awakening that way), and a direction's material cells
    // followed by its preview.
    void buildAttributePanel(const std::string& pane, int direction);
    void showMaterials(int direction);
    bool hasEnoughMaterials(int direction) const;

    int getLevel() const { return level; }
    int getSelectedDirection() const { return selectedDirection; }
    int getCurrentDirection() const { return currentDirection; }
    const WakeMaterialsResponse* getMaterials() const { return materials; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    ItemWake();
    bool loadLayout();
    void showEquipState();
    void awaken();
    void sendConfirm();
    void openSetTip(int kind);
    std::string levelName(int id) const;

    ui::UESurfaceNode* surface = nullptr;
    PropItemDisplay* equipment = nullptr;  // the frame's
    int level = 0;
    int selectedDirection = 0;
    int currentDirection = 0;
    uint8_t location = 1;
    WakeMaterialsResponse* materials = nullptr;  // owned
};

}  // namespace quorvel
