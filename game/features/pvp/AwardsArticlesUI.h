// The reward rules of a ranking: two rule texts and a list of reward tiers,
// each a rank range with its items. Kind 1 is the PvP match ranking, 0 the
// battlefield ranking. The window asks for the tiers (0x5c36) and shows
// itself only when they have come; a refusal closes it unseen, and so does
// a wait that runs out. A tap on an item opens its details.
//
//   if (auto* rules = AwardsArticlesUI::create(1)) hud->addMenu(rules, 0);
//
// Main thread only; its registration leaves with it.
#pragma once

#include <string>

#include "game/net/BattlefieldMessages.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/WaitingListener.h"

namespace quorvel {

class AwardsArticlesUI : public MenuController,
                         public NetPackageListener,
                         public ui::UECompTouchListener,
                         public WaitingListener {
public:
    static constexpr const char* kLayout = "paihangbang/ui_jianglixize.gui.xml";
    // Text table 0: the rule texts and the rank range wordings.
    static constexpr int kRulePvp = 1110, kRuleBattle = 1120, kRuleSecond = 1111;
    static constexpr int kRangeOne = 1108, kRangeOneAlt = 1117, kRangeUpTo = 1116;
    static constexpr int kRange = 1109, kRangeAlt = 1118;

    // Null only without its layout.
    static AwardsArticlesUI* create(int rankingKind);
    ~AwardsArticlesUI() override;

    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onWaitTimeout() override { close(); }

    // The wording of a tier's rank range, its values filled in.
    static std::string rangeText(const AwardsArticlesResponse::AwardsArticlesGroup& tier);

    ui::UESurfaceNode* getSurface() const { return surface; }
    int getRankingKind() const { return rankingKind; }
    const AwardsArticlesResponse* getRules() const { return rulesReply.get(); }

private:
    AwardsArticlesUI();
    bool initWithKind(int kind);
    void showRules();

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<AwardsArticlesResponse> rulesReply;
    int rankingKind = 0;
};

}  // namespace quorvel
