// The caravan window: the carts now on the road moving left to right in
// four lanes, the caravan log, the player's own run counters, a filter that
// hides the plain carts, and the start button that opens the route map.
// A tap on a cart's name or animation opens that cart's information.
// Everything shown comes from one reply (0x6a02); between replies the
// window only animates the carts and counts its two timers down.
//
//   if (quorvel::RunBusiness* w = quorvel::RunBusiness::create()) hud->addMenu(w, 0);
//
// Opened on the HUD's stack (the homeland hub, the coupon reminder, the
// strip's icon, the activity points page, the return from a caravan map);
// the layout loads with the first reply and a refused reply closes it.
// One at a time is reachable through getInstance. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "game/net/CaravanMessages.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/SharedPanel.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class RunBusiness : public MenuController,
                    public NetPackageListener,
                    public ui::UECompTouchListener,
                    public ui::ActionListener,
                    public ui::NewestWindow<RunBusiness> {
public:
    static constexpr const char* kLayout = "paoshang/paoshang.gui.xml";
    static constexpr const char* kCartAnimation = "uieffect/mache/output/mache.xml";
    static constexpr const char* kCartSprite = "unamed_Sprite";
    static constexpr int kCartTag = 2000;
    static constexpr int kStartBadgeKind = 17;
    static constexpr float kFirstTimerSeconds = 5.0f;
    static constexpr float kRunTimerSeconds = 1.0f;

    // getInstance(): the open window, or null.
    using ui::NewestWindow<RunBusiness>::create;
    ~RunBusiness() override;
    // -1 before the first reply, 0 without an own run, 1 while one lasts.
    int getRunState() const;

    bool init() override;
    void onExit() override;
    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::vector<RunBusinessCart>& getCarts() const { return carts; }
    const std::vector<std::string>& getLogLines() const { return logLines; }
    float getFirstSeconds() const { return timerSeconds; }
    float getRunSeconds() const { return runSeconds; }
    // The road's node of cart i (null once it left the road).
    sg2d::SGNode* cartNode(int index) const;

private:
    friend class ui::InstanceSlot<RunBusiness>;
    RunBusiness();
    void onRoad(NetPackage* packet);
    bool build();
    void resetRoad();
    void placeCarts();
    void fillLog();
    void onCartArrived(sg2d::SGNode* node, void* data);
    void refreshTimer();
    void refreshRun();
    void onFirstTick(float dt);
    void onRunTick(float dt);
    void applyFilter(bool on);
    void openCart(int tag);

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPLabel* timerLabel = nullptr;
    ui::UEPLabel* counterLabel = nullptr;
    ui::UEPLabel* runLabel = nullptr;
    ui::UEPButton* startButton = nullptr;
    ui::UEPButton* quickButton = nullptr;
    std::vector<std::string> logLines;
    std::vector<RunBusinessCart> carts;
    int counter = 0;
    float timerSeconds = 0;
    float runSeconds = -1.0f;
    ListenerTable listening;
};

}  // namespace quorvel
