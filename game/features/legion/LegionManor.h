// The demesne page of the legion window (tab 3): three counters of the
// legion's demesne over a list of its items (picture, name, a red note, a
// description, an optional line of three requirements and an upgrade
// button by the item's state). An upgrade stores the legion's new level,
// tells an open mission page and asks for the demesne again.
//
//   page = quorvel::LegionManor::create(window, 0);  // the window adds it, tag 100
//
// It asks for the demesne when made; "close" closes the whole legion
// window. Its registrations go with it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/LegionAffairsMessages.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class LegionGetInfo;

class LegionManor : public ui::UECompTouchListener, public ui::UIComponent, public NetPackageListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan12.gui.xml";
    static constexpr const char* kPicture = "ui_edit/res/big_picture/bui/juntuan_jineng/juntuan_jnx%d.png";
    static constexpr int kFirstTag = 100;
    // The upgrade button's name; its tag is the item's index in the list.
    static constexpr const char* kUpgradeButton = "LegionItem";
    // The captions of the three requirements, section "Legion" of legion.ini.
    static constexpr int kRequirementKeys[3] = {206, 207, 208};

    static LegionManor* create(LegionGetInfo* owner, int unused);
    ~LegionManor() override;

    bool init() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;

    void requestDemesneInfo();
    void requestUpgrade(uint32_t id);

    ui::UESurfaceNode* getSurface() const { return surface; }
    qv::UIScrollView* getList() const { return list; }
    int getShownRows() const { return shownRows; }
    const std::vector<LegionDemesneItem>& getItems() const { return items; }

private:
    LegionManor();
    void onDemesne(NetPackage* packet);
    void onUpgraded(NetPackage* packet);
    void refresh();
    // captions: the three requirement captions, or null without legion.ini.
    qv_uiedit::UEComponent* buildRow(int tag, float y, size_t index, const std::string* captions);

    ui::UESurfaceNode* surface = nullptr;
    qv::UIScrollView* list = nullptr;
    LegionGetInfo* owner = nullptr;
    int shownRows = 0;
    uint32_t mcValue = 0;
    uint32_t myValue = 0;
    uint32_t jfValue = 0;
    std::vector<LegionDemesneItem> items;
    ListenerTable listening;
};

}  // namespace quorvel
