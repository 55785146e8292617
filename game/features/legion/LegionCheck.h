// The join approvals over the member page ("sh"): the pending applications
// with one accept button each, accept all, refuse all, and the approval
// settings window behind "sqsz". A decided row leaves at the next drawing
// pass whatever the server answers; the answers only show a notice.
//
//   if (auto* panel = quorvel::LegionCheck::create()) memberPage->addChild(panel);
//
// The settings window (LCheckSetting) shows the server's two limits and one
// switch and sends every change at once; a limit typed while its switch is
// off is kept and sent when the switch goes on. Both leave their listeners
// when they go. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "game/net/LegionMessages.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UINumInputListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LegionCheck : public ui::UECompTouchListener, public ui::UIComponent, public NetPackageListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan7.gui.xml";

    static LegionCheck* create();
    ~LegionCheck() override;

    bool init() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void visit() override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    qv::UIScrollView* getList() const { return list; }
    const std::vector<LegionMemberInfo>& getApplications() const { return applications; }

private:
    LegionCheck();
    void onApplications(NetPackage* packet);
    void buildRow(int index);
    void handleAll();

    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* list = nullptr;
    std::vector<LegionMemberInfo> applications;
    std::vector<int> handled;
    ListenerTable listening;
};

class LCheckSetting : public MenuController,
                      public ui::UECompTouchListener,
                      public UINumInputListener,
                      public NetPackageListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan_she.gui.xml";
    // The settings reply carries the first limit in one byte: a larger one
    // would come back as another number.
    static constexpr int kFirstMost = 255, kSecondMost = 9999999;
    // The settings' kinds on the wire.
    static constexpr uint8_t kFirstLimit = 0, kSecondLimit = 1, kThirdSwitch = 2;

    static LCheckSetting* create();
    ~LCheckSetting() override;

    bool init() override;
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onNumInput(int value, int enterTag) override;
    void onNumInputCancel() override {}
    void onReceived(NetPackage* packet) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    int getFirstLimit() const { return firstLimit; }
    int getSecondLimit() const { return secondLimit; }
    bool isOn(int which) const { return which == 0 ? firstOn : which == 1 ? secondOn : thirdOn; }

private:
    LCheckSetting();
    void openKeypad(int tag, int most);
    void showSwitches();

    ui::UESurfaceNode* surface = nullptr;
    int firstLimit = 0;
    int secondLimit = 0;
    bool firstOn = false;
    bool secondOn = false;
    bool thirdOn = false;
};

}  // namespace quorvel
