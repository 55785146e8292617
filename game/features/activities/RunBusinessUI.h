// The caravan route map: the routes the server offers as cards in one
// row, the selected route's reward, duration and description, the escort
// picked from the legion, and the start of the run (0x6a07). The legion
// member list and the player-actions popup find it through getCurrent and
// hand it the escort's name.
//
//   stack->addMenu(quorvel::RunBusinessUI::create(), 0);
//   if (auto* map = quorvel::RunBusinessUI::getCurrent()) map->setEscortName(name);
//
// Opened from the caravan window's start button; "close" closes it, the
// start sends and closes; a refused route list leaves it open and empty.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "game/net/CaravanMessages.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class RunBusinessUI : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "paoshang/paoshang2.gui.xml";
    static constexpr const char* kCardPicture = "ui_edit/res/big_picture/ps/ps_{0%d}.png";
    static constexpr const char* kMapPicture = "ui_edit/res/big_picture/ps/ps_map{0%d}.png";
    static constexpr const char* kLegionMembers = "LegionMembers";
    static constexpr int kCardGap = 63;
    static constexpr int kLegionListTag = 100;
    static constexpr int kEscortTag = 1110;
    static constexpr int kMapPictureTag = 2;

    static RunBusinessUI* create();
    ~RunBusinessUI() override;
    static RunBusinessUI* getCurrent();

    bool init() override;
    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    // The escort named (empty: none); an empty name only removes the
    // legion list.
    void setEscortName(const std::string& name);

    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::vector<RunBusinessRoute>& getRoutes() const { return routes; }
    int getSelectedIndex() const { return selectedIndex; }
    const std::string& getEscortName() const { return escortName; }
    // The card of route i (null when it was not drawn).
    sg2d::SGNode* card(int index) const;

private:
    RunBusinessUI();
    void drawCards();
    void select(int index);
    void putPicture(sg2d::SGNode* card, const std::string& path, int tag);
    void clickCard(int index);

    ui::UESurfaceNode* surface = nullptr;
    int selectedIndex = 0;
    std::string escortName;
    std::vector<RunBusinessRoute> routes;
};

}  // namespace quorvel
