// The snow battle's result: the outcome picture, up to five fighters with
// their scores and MVP marks, and one or two reward items that open their
// details when tapped. The snow panel opens it on the HUD's stack at the
// match's end, from the decoded result (nothing of which it keeps):
//
//   if (SnowBattleResultUI* w = SnowBattleResultUI::create(result)) hud->getMenuManage()->addMenu(w, 0);
//
// "close" and "b4" close it. However it goes, its going tells the server
// the player leaves (0x7009) and sets the panel's scores to 0. Main thread
// only.
#pragma once

#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class SBResultResponse;

class SnowBattleResultUI : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "huodong/ui_xueqiu2.gui.xml";
    static constexpr const char* kMvpEffect = "uieffect/mvp/output/mvp.xml";
    static constexpr const char* kMvpSprite = "mvp";
    static constexpr int kShownFighters = 5;

    static SnowBattleResultUI* create(const SBResultResponse& response);
    ~SnowBattleResultUI() override;

    bool init() override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // A reward's line: the name, then "X" and the count above 1.
    static std::string rewardLine(const std::string& name, uint32_t count);
    ui::UESurfaceNode* getSurface() const { return surface; }

    SnowBattleResultUI(const SnowBattleResultUI&) = delete;
    SnowBattleResultUI& operator=(const SnowBattleResultUI&) = delete;

private:
    explicit SnowBattleResultUI(const SBResultResponse& r) : response(&r) {}
    void showOutcome();
    void showFighters();
    void showRewards();
    void addMvpMark(qv_uiedit::UEComponent* scoreLabel);

    // Read during init only.
    const SBResultResponse* response;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
