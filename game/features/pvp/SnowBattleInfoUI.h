// The snow battle's HUD panel (scene kind 16): both team scores, the time
// left, the start countdown in "daojishi", countdown messages and
// announcements; it opens the skill choice when the server asks and the
// result window when the match ends. The HUD root adds a new panel each
// time it is built on the snow map (GameMenu's scene panel maker):
//
//   if (SnowBattleInfoUI* panel = SnowBattleInfoUI::create()) hud->addChild(panel);
//
// The scores live outside the panel, so a rebuilt HUD shows the last ones;
// the result window resets them when it goes. The panel reads only
// messages of a zero header flag: a flagged one is logged and dropped.
// Its registrations and its timer leave with it. Main thread only.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class SnowBattleInfoUI : public ui::UIComponent, public NetPackageListener {
public:
    static constexpr const char* kLayout = "zhanchang/ui_zhanchang_xinxi.gui.xml";
    static constexpr float kTickSeconds = 0.5f;
    static constexpr int kTeamAText = 1101;
    static constexpr int kTeamBText = 1102;

    static SnowBattleInfoUI* create();
    ~SnowBattleInfoUI() override;

    bool init() override;
    void drawScores();
    void tick(float dt);
    void onReceived(NetPackage* packet) override;

    static void resetScores();
    static int32_t getTeamAScore();
    static int32_t getTeamBScore();
    // "%02d:%02d" of the minutes (modulo 60) and seconds; "00:00" at or
    // below zero.
    static std::string formatTimeLeft(float seconds);
    // The local clock the login-clock moments are measured on (null: the
    // system's).
    using Clock = std::time_t (*)();
    static void setClock(Clock clock);

    float getCountdown() const { return countdown; }
    ui::UESurfaceNode* getSurface() const { return surface; }

    SnowBattleInfoUI(const SnowBattleInfoUI&) = delete;
    SnowBattleInfoUI& operator=(const SnowBattleInfoUI&) = delete;

private:
    SnowBattleInfoUI();
    void onTick(float dt) { tick(dt); }
    void onResult(NetPackage* packet);
    void onStart(uint32_t moment);
    // Seconds from now to a login-clock moment.
    static int64_t secondsUntil(uint32_t moment);

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPLabel* teamBLabel = nullptr;
    ui::UEPLabel* teamALabel = nullptr;
    float countdown = 0;
    ui::UEPLabel* timeLabel = nullptr;
    ListenerTable listening;
};

}  // namespace quorvel
