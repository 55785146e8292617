// The legion battle information window: the standings the server reports
// in 0xd091 (three name/number rows, three more, three named figures, two
// totals), a countdown with the "qcan" button while it runs, the "jl"
// button once idle, and below them the player's own battle history. The
// world opens one for every good 0xd091, stacked over whatever is open (a
// previous information window included).
//
//   MenuOpeners::open(hud, MenuOpeners::kLegionBattleInfo, args);  // args.reply: the LegionBattleInfoResponse
//
// It hears 0xd098 (the answer to the "qcan" confirmation: good makes it
// idle) and 0x6b01 (a battle notice). "close" ends it; its pop-up closes
// with it and the tick stops with it. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LegionBattleInfoResponse;

class LegionBattleInfo : public MenuController,
                         public NetPackageListener,
                         public ui::UECompTouchListener,
                         public ui::ActionListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuanzhan.gui.xml";
    // Table 1: the "qcan" question ({0} qcanValue), a history line ({0}
    // battles, {1} the amount), the figures' line ({0}) and the history
    // line of a single battle ({0} the amount).
    static constexpr int kTextQcan = 232, kTextHistory = 233, kTextFigure = 235, kTextHistoryOne = 236;
    static constexpr int kHistoryGap = 10;
    static constexpr int kHistoryRgb = 0xFFFF00;
    static constexpr int kQcanPopUp = 9;

    // Autoreleased; null without its layout. Keeps a reference to the reply
    // (may be null: the standings' labels keep their layout texts).
    static LegionBattleInfo* create(LegionBattleInfoResponse* response);
    ~LegionBattleInfo() override;

    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    // The scheduled countdown step.
    virtual void tickCountdown(float dt);

    int getCountdown() const { return countdown; }
    bool isCountingDown() const;
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    explicit LegionBattleInfo(LegionBattleInfoResponse* response);
    bool init() override;
    void showCountdown();
    void showIdle();
    void fillHistory();
    void fillStandings();
    void fillRows();
    void closePopUp();

    int32_t countdown = 0;
    ui::UESurfaceNode* surface = nullptr;
    LegionBattleInfoResponse* response = nullptr;
    ListenerTable listening;
};

// The legion battle windows' openers (LegionBattleFeature.cpp).
void registerLegionBattle();

}  // namespace quorvel
