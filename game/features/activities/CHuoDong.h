// The activity list: the server's activities in two views (available and
// all), the selected one's details and its join button. Joining always
// goes through the server; the reply, read by the kind of the activity the
// join was sent for, walks the player to a map point, opens another
// feature's window (by name), sends a follow-up request or shows a text.
// The rows, the detail pane and the countdowns are the entry list's
// (CHuoDongLIST), rebuilt for every list reply.
//
//   quorvel::MenuOpeners::open(hud, "CHuoDong");                    // available view
//   quorvel::MenuOpeners::open(hud, "CHuoDong", {{2}, {"Quiz"}});   // one named activity
//
// Full screen, on the HUD's stack; one at a time (getCurrent). Its
// "close" button closes it. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/net/ActivityMessages.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CHuoDongLIST;
class TextShow;

class CHuoDong : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "huodong/ui_huodong.gui.xml";
    static constexpr int kAvailableView = 100;
    static constexpr int kAllView = 101;
    static constexpr int kEmptyNoticeTag = 20;
    // The opening modes of createWithTarget.
    static constexpr int kModeAvailable = 0;
    static constexpr int kModeAll = 1;
    static constexpr int kModeFind = 2;

    static CHuoDong* create();
    static CHuoDong* createWithTarget(int mode, const std::string& target);
    static CHuoDong* getCurrent();
    // The open list asks its view again (no waiting indicator).
    static void refreshCurrentView();
    // As refreshCurrentView, at most once a second: the countdown's ask.
    static void refreshCurrentViewThrottled();

    ~CHuoDong() override;
    bool init() override;
    virtual bool initWithTarget(int mode, const std::string& target);
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    // A copy of the selected record; id ActivityRecord::kNoId without one.
    ActivityRecord getSelectedRecord() const;
    void updateJoinButton();

    ui::UESurfaceNode* getSurface() const { return surface; }
    CHuoDongLIST* getEntryList() const { return entryList; }
    std::vector<ActivityRecord>& getRecords() { return records; }
    const std::vector<ActivityRecord>& getRecords() const { return records; }
    int getSelectedIndex() const { return selectedIndex; }
    void setSelectedIndex(int index) { selectedIndex = index; }
    int getView() const { return view; }
    bool isResetSelection() const { return resetSelection; }
    int getOpenMode() const { return openMode; }
    uint8_t getOpenPage() const { return openPage; }
    bool hasPendingJoin() const { return pendingJoin.has_value(); }

private:
    CHuoDong();
    bool build();
    void ask(int newView, bool waiting);
    void onList(NetPackage* packet);
    void onJoin(NetPackage* packet);
    void showEmptyNotice(bool empty);
    void selectRow(int index);
    void performJoin(const ActivityRecord& r, const ActivityJoinReply& reply);
    void openActivityWindow(const ActivityRecord& r);
    // The battlefield list's or the arena menu's reply, opening `opener`.
    void onPvpList(NetPackage* packet, bool& asked, const char* opener);
    void releaseHudNotice();
    void listen();

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPToggleButton* availableToggle = nullptr;
    ui::UEPToggleButton* allToggle = nullptr;
    uint8_t openPage = 0;
    CHuoDongLIST* entryList = nullptr;
    std::string targetName;
    int openMode = 0;
    int selectedIndex = 0;
    int view = kAvailableView;
    std::vector<ActivityRecord> records;
    bool resetSelection = true;
    bool listening = false;
    // A list asked for with the waiting indicator and not answered yet: only
    // its answer ends the wait (a countdown's ask has none, and its answer
    // must not end the wait of a window over the list).
    bool listWaited = false;
    // A battlefield list or arena menu was asked for and not answered yet.
    bool battlefieldsAsked = false;
    bool arenaAsked = false;
    // The activity a join was sent for, as it was then.
    std::optional<ActivityRecord> pendingJoin;
};

}  // namespace quorvel
