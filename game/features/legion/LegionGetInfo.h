// The legion window of a player in a legion: a frame of five tabs whose
// first, the information page, is its own (name, position title, level,
// members, four counters, and the announcement a member with the right may
// rewrite), with the legion shop and the contribution dialog behind two
// buttons. Tabs 1-4 are pages other legion drafts make by name (kMembers,
// kSkills, kDemesne, kMissions), kept as the one child tagged kPageTag; a
// name nobody registered logs and the tab shows nothing.
//
//   auto* w = quorvel::LegionGetInfo::createWithRecord(quorvel::LegionGetInfo::kStandAlone, record, center);
//   if (w != nullptr) hud->getMenuManage()->addMenu(w, 0);
//
// Null when the layout is missing. Its listeners and registrations go with
// it; it hides the world behind it, which shows again when it goes. Main
// thread only.
#pragma once

#include <string>

#include "game/core/LegionNotifyCenter.h"
#include "game/net/LegionMessages.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/TextInputUIListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ComboxTextInputArea;
class TextShow;

class LegionGetInfo : public ui::UECompTouchListener,
                      public MenuController,
                      public NetPackageListener,
                      public TextInputUIListener,
                      public ILegionUIHandler {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan6.gui.xml";
    // Host modes: a page of the legion list, or a window of a stack.
    static constexpr int kEmbedded = 0, kStandAlone = 1;
    static constexpr int kPageTag = 100;
    static constexpr int kAnnouncementLimit = 200;
    static constexpr int kShopLevel = 3;
    // The pages and dialogs of the other legion drafts, by name.
    static constexpr const char* kMembers = "LegionMembers";
    static constexpr const char* kSkills = "LegionSkills";
    static constexpr const char* kDemesne = "LegionManor";
    static constexpr const char* kMissions = "LegionMission";
    static constexpr const char* kContribution = "LegionAddContribute";
    // The legion shop: the NPC shop of shop id 5, kind 2.
    static constexpr const char* kShopWindow = "NpcTrade";  // numbers: shop id, kind
    static constexpr uint32_t kShopId = 5;
    static constexpr int kShopKind = 2;

    // Makes a page or dialog for the window (autoreleased), or null.
    using PageFactory = sg2d::SGNode* (*)(LegionGetInfo* owner, LegionNotifyCenter* center);
    static void addPage(const std::string& name, PageFactory factory);
    static void removePage(const std::string& name);

    static LegionGetInfo* create(int hostMode, LegionNotifyCenter* center);
    static LegionGetInfo* createWithRecord(int hostMode, const LegionRecord& record, LegionNotifyCenter* center);
    ~LegionGetInfo() override;

    bool init() override;
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void onTextChanged() override { updateCounter(); }
    void onLegionChanged(int code, int value) override;

    void closeWindow();
    void requestInfo();
    void showTab(int tab, ui::UEPToggleButton* toggle);
    void fillInfo(const LegionRecord& record);
    void applyEditRights(uint8_t flags);
    void updateCounter();
    void sendAnnouncement();

    ui::UESurfaceNode* getSurface() const { return surface; }
    ComboxTextInputArea* getAnnouncementArea() const { return announcementArea; }
    TextShow* getCounter() const { return counter; }
    ui::UEPToggleButton* getSelectedTab() const { return selectedTab; }
    int getLegionLevel() const { return legionLevel; }
    int getHostMode() const { return hostMode; }
    std::string labelText(const char* name) const;

private:
    LegionGetInfo();
    void onInfo(NetPackage* packet);
    void onAnnouncement(NetPackage* packet);
    void buildAnnouncement();
    void buildCounter();
    void setLabel(const char* name, const std::string& text);
    void showInfoPanels(bool on);
    bool openPage(const char* name, int tag);

    ui::UEPToggleButton* selectedTab = nullptr;
    LegionNotifyCenter* notifyCenter = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    ComboxTextInputArea* announcementArea = nullptr;
    TextShow* counter = nullptr;
    int legionLevel = 0;
    int hostMode = kStandAlone;
    ListenerTable listening;
};

}  // namespace quorvel
