// The lottery wheel: twenty prize slots around which a light runs, speeds
// up, slows down and stops on the slot the server drew; then the won item
// is announced and the second prize list and three counters are shown.
// The server decides everything: the window asks for the wheel, asks for
// a spin and runs the light.
//
//   quorvel::MenuOpeners::open(stack, "RouletteUI", quorvel::MenuArgs({0}));
//
// Opened from the homeland hub (on its own stack) and from the activity
// points page (on the HUD's); every opening builds a new window, which has
// no layout until its open reply arrives (a refused one closes it). Its
// "close" works also while the light runs; going, it closes an open
// rewards hub. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/features/activities/RouletteSpin.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/RouletteMessages.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class RouletteUI : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "zhuanpan/ui_zhuanpan.gui.xml";
    static constexpr const char* kLightFile = "uieffect/lunpan/effect_000247/effect.xml";
    static constexpr const char* kLightSprite = "000247";
    static constexpr int kLightTag = 345;
    static constexpr const char* kIconPath = "item/{0%d}.png";

    static RouletteUI* create(int activity);
    ~RouletteUI() override;

    using MenuController::init;
    bool init(int activity);
    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void update(float dt) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::SimpleAnimat* getHighlight() const { return highlight; }
    const RouletteSpin& getSpin() const { return spin; }
    const std::vector<RouletteReward>& getWheel() const { return wheel; }
    const std::vector<RouletteReward>& getRecent() const { return recent; }
    int getActivity() const { return activity; }

private:
    RouletteUI();
    void onOpened(NetPackage* packet);
    void onSpun(NetPackage* packet);
    bool loadLayout();
    void placeHighlight(int slot);
    void fillRing();
    void fillRecent();
    void showCounters();
    void fillSlot(ui::UEPCanvas* slot, const RouletteReward& reward);
    void askSpin();
    void refuseSpin();
    void stopSpin();
    void announceWin();
    void setSpinCover(bool shown);
    bool isDetailSlot(const std::string& name) const;

    int activity = 0;
    ui::UESurfaceNode* surface = nullptr;
    ui::SimpleAnimat* highlight = nullptr;
    // The ring's canvases by slot, found once: the light steps every few frames.
    std::array<ui::UEPCanvas*, RouletteSpin::kSlots> slots{};
    RouletteSpin spin;
    std::vector<RouletteReward> wheel;
    std::vector<RouletteReward> recent;
    // The spin reply's list and counters, shown when the light stops.
    RouletteTail pending;
    int counterA = 0;
    int counterB = 0;
    uint32_t counterC = 0;
    ListenerTable listening;
};

}  // namespace quorvel
