// The share-for-reward window: the rewards the player gets for sharing, one
// row each (title, text, reward icons), and the button that shares and
// claims them. The dungeon window's gift canvas "libaodonghua" opens it
// above itself:
//
//   if (auto* w = quorvel::ShareRewardofUI::create()) stack->addMenu(w, 0);
//
// Hidden until the list (0x4373) arrives; a refusal closes it unseen. "b2"
// sends the claim (0x4374, unanswered), hides the dungeon window's gift and
// closes; "close" sends nothing. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "game/net/DungeonGoalReplies.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ShareRewardofUI : public MenuController,
                        public ui::UECompTouchListener,
                        public NetPackageListener,
                        public ui::ActionListener {
public:
    static constexpr const char* kLayout = "fuben/ui_fenxiang.gui.xml";
    static constexpr const char* kRow = "1";
    static constexpr int kTitleTag = 1;

    static ShareRewardofUI* create();
    ~ShareRewardofUI() override;

    bool init() override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::vector<ShareRewardEntry>& getEntries() const { return entries; }
    qv::UIScrollView* getScrollView() const { return scrollView; }

private:
    ShareRewardofUI();
    void onList(NetPackage* packet);
    void buildRows();
    qv_uiedit::UEComponent* createRow(const ShareRewardEntry& entry, int index);

    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* scrollView = nullptr;
    std::vector<ShareRewardEntry> entries;
    int builtRows = 0;
};

}  // namespace quorvel
