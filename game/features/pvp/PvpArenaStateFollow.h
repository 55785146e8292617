// The arena map's panel over the HUD: the countdown before the fight (state
// 1 of 0x5c25, less the time the map took to load), the fight's time left
// (state 2), and on the result (0x5c26) the outcome's effect, then the
// board with both players' figures. The board's "b1" and "close" leave the
// arena (0x5c2b); "b2" leaves and queues again (PvpArenaBattleAgain). The
// world's dispatcher hands it the notices; 0x5c2c removes it. While it
// exists the player is marked as in the arena.
//
//   quorvel::PvpArenaStateFollow::onFightState(packet);   // 0x5c25
//   quorvel::PvpArenaStateFollow::onFightResult(packet);  // 0x5c26
//   quorvel::PvpArenaStateFollow::purgeInstance();        // 0x5c2c
//
// Main thread only.
#pragma once

#include <ctime>
#include <cstdint>
#include <string>

#include "engine/quorvelsoft/ui/UICompoment.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class NetPackage;
class PVPNotifyToFightResult;

class PvpArenaStateFollow : public qv::UICompoment, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "zhanchang/ui_jingjichang_jieshu.gui.xml";
    static constexpr int kCountdownTag = 255, kBoardTag = 101, kEffectTag = 102, kHudTag = 0xABCD;
    // Table 0: the last second and the seconds unit; table 1: the
    // duration's minutes and seconds units.
    static constexpr int kLastSecondText = 167, kSecondsUnit = 157;
    static constexpr int kMinutesText = 161, kSecondsText = 63;

    static PvpArenaStateFollow* getInstance();
    // True from the panel's showing until it goes.
    static bool isShown();
    // The dispatcher's entries.
    static void onFightState(NetPackage* packet);
    static void onFightResult(NetPackage* packet);
    static void purgeInstance();
    // The local clock the countdown is measured on (null: the system's).
    using Clock = std::time_t (*)();
    static void setClock(Clock clock);

    ~PvpArenaStateFollow() override;

    void update(float dt) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    void applyFightState(NetPackage* packet);
    void refreshTimeLabel();
    void showFightResult(NetPackage* packet);
    void onResultEffectLoop(ui::SimpleAnimat* effect);
    // The fight's duration as the board shows it.
    static std::string durationText(int32_t seconds);

    sg2d::SGLabelTTF* getTimeLabel() const { return timeLabel; }
    ui::UESurfaceNode* getBoard();
    float getTimeLeft() const { return timeLeft; }

    PvpArenaStateFollow(const PvpArenaStateFollow&) = delete;
    PvpArenaStateFollow& operator=(const PvpArenaStateFollow&) = delete;

private:
    PvpArenaStateFollow();
    using qv::UICompoment::init;
    bool init(NetPackage* packet);
    void fillBoard(ui::UESurfaceNode* board, const PVPNotifyToFightResult& result);

    sg2d::SGLabelTTF* timeLabel = nullptr;
    // The last fight state (0x5c25): 0 before any.
    uint8_t fightState = 0;
    float timeLeft = 0;
    // The whole seconds the label shows (0: the last word).
    int lastShownSeconds = -1;
};

}  // namespace quorvel
