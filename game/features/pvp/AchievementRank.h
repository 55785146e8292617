// The achievement ranking: the rows of the reply the rewards hub kept, the
// own-rank line (a link that centres the own row) and the own figure. It
// draws once, when it is made, and talks to no server.
//
//   hud->addMenu(AchievementRank::create(reply), 0);
//
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "game/features/pvp/RankingRows.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class AchievementResponse;

class AchievementRank : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "paihangbang/ui_paihangbang_chengjiu.gui.xml";
    static constexpr const char* kLinkName = "LBMyNode";
    static constexpr int kFigureText = 534;

    // The reply stays the caller's; it is read only while the window draws.
    // Null only without the layout.
    static AchievementRank* create(const AchievementResponse* reply);
    ~AchievementRank() override = default;

    void close() override { requestClose(); }
    void onReceived(NetPackage*) override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    qv::UIScrollView* getList() const { return rankList; }
    sg2d::SGNode* getOwnRow() const { return ownRow; }
    // The table's rows, built as they scroll into view.
    pvp::RankList& getRows() { return rows; }

private:
    AchievementRank() = default;
    using MenuController::init;
    bool init(const AchievementResponse* reply);
    void showRanking(const AchievementResponse& reply);

    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* rankList = nullptr;
    sg2d::SGNode* ownRow = nullptr;
    pvp::RankList rows;
};

}  // namespace quorvel
