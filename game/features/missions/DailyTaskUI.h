// The daily task board: up to nine tiles the server fills each day, reward
// chests with their texts, two lines of notes and the finish marks. A tap
// on a tile offers its task (DailyTaskDetail), asks for the running task's
// popup, or claims a ready reward, which turns over with a fade. Every
// decision is the server's; the board redraws from the replies.
//
//   quorvel::DailyTaskUI* board = quorvel::DailyTaskUI::getInstance(1);  // asks for the list
//   hud->getMenuManage()->addMenu(board, 0);
//
// A tile index from the server is checked against the tiles before use.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/DailyTaskReplies.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MenuManage;

class DailyTaskUI : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "richangrenwu/ui_richang_kuang.gui.xml";
    static constexpr size_t kMaxTiles = 9;
    static constexpr uint8_t kNoTask = 255;
    static constexpr int kLabelTag = 97;
    static constexpr int kRewardTag = 98;
    static constexpr int kPictureTag = 99;
    static constexpr int kMarkTag = 100;
    enum TileState : uint8_t { kOpen = 0, kRunning = 1, kFinished = 2, kDone = 3, kClaimable = 4 };

    static DailyTaskUI* getInstance(int create);
    ~DailyTaskUI() override;

    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // -1 without tasks; else 1 when no task runs and the named tile is open.
    int16_t canAcceptTaskAt(const std::string& componentName);
    size_t shownTiles() const;
    const DailyTaskList& getList() const { return list; }
    uint8_t getActiveIndex() const { return activeIndex; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    bool isMarked(size_t tile);

    // A reward picture for kind and value (50 x 50), null for an unknown kind.
    static ui::UIComponent* rewardIcon(uint8_t kind, uint32_t value);

    DailyTaskUI(const DailyTaskUI&) = delete;
    DailyTaskUI& operator=(const DailyTaskUI&) = delete;

private:
    DailyTaskUI();
    void build();
    void drawTile(size_t n);
    void markMatches(size_t n);
    void setMarks(uint8_t flag, uint8_t level);
    void claimAnimation(size_t n);
    void onClaimShown(sg2d::SGNode* picture);
    ui::UEPCanvas* tileCanvas(size_t n);
    bool allFinished() const;
    // The reply's tile, or null past the tiles (the reply is then ignored).
    DailyTaskEntry* tileOf(uint8_t index);

    ui::UESurfaceNode* surface = nullptr;
    DailyTaskList list;
    uint8_t activeIndex = kNoTask;
    ListenerTable listening;
};

class DailyTaskDetail : public MenuController, public ui::ActionListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "richangrenwu/ui_richang_tanchu.gui.xml";
    enum Mode : uint8_t { kAccept = 0, kRunning = 1 };

    // icon: added to "task6" (may be null).
    static DailyTaskDetail* create(uint8_t mode, uint8_t taskIndex, const std::string& title, ui::UIComponent* icon,
                                   const std::string& description, int32_t cost);
    ~DailyTaskDetail() override;

    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    DailyTaskDetail() = default;
    bool initPopup(uint8_t mode, uint8_t index, const std::string& title, ui::UIComponent* icon,
              const std::string& description, int32_t cost);

    ui::UESurfaceNode* surface = nullptr;
    uint8_t mode = kAccept;
    uint8_t taskIndex = 0;
    int32_t cost = 0;
};

}  // namespace quorvel
