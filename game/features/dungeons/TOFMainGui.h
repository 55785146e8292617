// The tower of fate's page view: it asks the server for the whole tower and
// shows one page per group of floors in a horizontally paged scroll view,
// each floor slot with its picture, name, status line and lock mark; around
// the pages the entry count, the page title, arrows and page marks, two
// tips and the reward marks. A tap on a floor slot opens its detail
// (TOFFBDetail). The layout loads with the first answer; a refused answer
// shows the server's text and closes the window.
//
// It is the first page of the tower's frame, which makes it by name:
//
//   quorvel::MenuOpeners::make(quorvel::TOFMainGui::kName);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/TowerOfFateMessages.h"
#include "game/ui/MenuController.h"
#include "game/ui/SharedPanel.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TOFMainGui : public MenuController,
                   public ui::UECompTouchListener,
                   public NetPackageListener,
                   public ui::NewestWindow<TOFMainGui> {
public:
    static constexpr const char* kName = "TOFMainGui";
    static constexpr const char* kLayout = "mingyunzhita/ui_mtzt.gui.xml";
    static constexpr float kDragThreshold = 50;
    static constexpr float kEasingDivisor = 2;
    static constexpr const char* kFailureOk = "tof_ok";

    // create() sends the tower's request; the layout comes with the answer.
    using ui::NewestWindow<TOFMainGui>::create;
    ~TOFMainGui() override;

    bool init() override;
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    virtual void onPageChanged(int ignored);

    // The marks of a reward waiting (the 0x433a badge) or taken.
    void refreshRewardMarks();
    // The tips show while the flag is false; nothing without a tower.
    void setTipFlag(bool flag);

    // "" for slot 0, else the slot's number.
    static std::string slotSuffix(int slot);
    // The page to open on: the last group with an open floor, else the
    // first with a locked one, else -1; a saved page (0 or more) wins.
    static int startPage(const TOFResponseToGlobalInfo& tower, int savedPage);

    ui::UESurfaceNode* getSurface() const { return surface; }
    const TOFResponseToGlobalInfo* getGlobalInfo() const { return globalInfo.get(); }
    int getPageIndex() const { return pageIndex; }
    qv::UIScrollView* getPages() const;

private:
    friend class ui::InstanceSlot<TOFMainGui>;
    TOFMainGui() = default;
    void onTower(NetPackage* packet);
    void buildLayout();
    void fillPages();
    void fillFloor(ui::UEPFileNode* page, int slot, const TOFFloor& floor);
    void showTips();
    void openFloor(const std::string& name);
    void onPagesStopped(sg2d::SGNode* node);

    ReplyHolder<TOFResponseToGlobalInfo> globalInfo;
    ui::UESurfaceNode* surface = nullptr;
    int16_t pageIndex = 0;
};

}  // namespace quorvel
