// The rewards page, the rewards hub's "jiangli" tab: the role's
// achievement points against their maximum as a bar, the reward categories
// on the left and the selected category's entries on the right, each in
// progress (with its bar), claimable, claimed or a resource-download
// reward; a button opens the achievement ranking. Driven by the server
// alone: nothing is kept once the page goes.
//
//   quorvel::MenuOpeners::open(hubPages, "JiangliUI", {{initialRow, reserved}});
//
// The hub's stack owns it; its close does nothing (the hub removes it).
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/RewardHubMessages.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class AbstractMessage;

class JiangliUI : public MenuController,
                  public NetPackageListener,
                  public ui::UECompTouchListener,
                  public ui::ActionListener {
public:
    static constexpr const char* kLayout = "lingjiang/ui_jiangli.gui.xml";
    static constexpr const char* kRanking = "AchievementRank";
    static constexpr int kEntryTag = 100;
    static constexpr int kClaimedText = 217;

    static JiangliUI* create(int initialRow, int reserved);
    ~JiangliUI() override;
    bool init() override;
    void close() override {}
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    // A bar's width for value of most: empty without a maximum, full from it on.
    static int barLength(int full, uint32_t value, uint32_t most);

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UEPToggleButton* getSelectedButton() const { return selectedButton; }
    qv::UIScrollView* getCategoryView() const { return categoryView; }
    qv::UIScrollView* getEntryView() const { return entryView; }
    const std::vector<RewardCategoryInfo>& getCategories() const { return categories; }
    const std::vector<RewardEntryInfo>& getEntries() const { return entries; }
    int getEntryRowCount() const { return entryRowCount; }
    qv_uiedit::UEComponent* getCategoryRow(int index) const;
    int getClaimableCategories() const { return claimableCategories; }
    int32_t getPoints() const { return points; }
    int32_t getResourcePackId() const { return resourcePackId; }
    const AbstractMessage* getRankingReply() const { return rankingReply.get(); }

private:
    JiangliUI(int initialRow, int reserved);
    void onCategories(NetPackage* packet);
    void onEntries(NetPackage* packet);
    void onClaimed(NetPackage* packet);
    void onResource(NetPackage* packet);
    void onPoints(NetPackage* packet);
    void onRanking(NetPackage* packet);
    void buildCategoryList();
    void buildEntryList();
    void requestEntries(uint32_t categoryId);
    void selectCategory(ui::UEPToggleButton* button);
    void showPoints();
    uint32_t selectedCategory() const;

    std::string popUpText;
    int32_t resourcePackId = -1;
    int initialRow = 0;
    // Stored as given; nothing reads it.
    [[maybe_unused]] int reserved = 0;
    bool claimPending = false;
    bool resetScroll = false;
    ui::UESurfaceNode* surface = nullptr;
    ui::UEPToggleButton* selectedButton = nullptr;
    qv::UIScrollView* categoryView = nullptr;
    qv::UIScrollView* entryView = nullptr;
    int32_t points = 0;
    int32_t pointsMax = 0;
    int barWidth = 0;
    int barHeight = 0;
    std::shared_ptr<AbstractMessage> rankingReply;
    int claimableCategories = 0;
    int entryRowCount = 0;
    std::vector<RewardCategoryInfo> categories;
    std::vector<qv_uiedit::UEComponent*> categoryRows;
    std::vector<RewardEntryInfo> entries;
    ListenerTable listening;
};

}  // namespace quorvel
