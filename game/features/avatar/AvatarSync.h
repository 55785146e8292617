// The avatar frame's synchronisation page: the server's synchronisation
// items, one row each (picture, name, description, level state, two costs
// against the two amounts the player owns, red when short), with a learn
// or upgrade button. A step up asks the server; its success plays the
// level-up effect once and asks for the list again.
//
//   if (quorvel::AvatarSync* page = quorvel::AvatarSync::create()) framePages->addMenu(page, 0);
//
// The row template "1" is the first row; the others are its clones. A row
// button keeps the id of its item, so a new list never leaves a button
// pointing into the old one. Lives in the frame's stack. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/nodes/SGTypes.h"
#include "game/net/AvatarSyncMessages.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class AvatarSync : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "huashen/ui_hs_tongbu.gui.xml";
    static constexpr const char* kLevelUpFile = "uieffect/chongwu/lvup1.zip/output/leup.xml";
    static constexpr const char* kUpgrade = "updateItem";
    static constexpr const char* kStudy = "studyItem";
    static constexpr int kFirstRowTag = 100;
    static constexpr int kPictureZ = 2;
    static constexpr int kEffectZ = 1;
    static constexpr int kEffectTag = 7;
    static constexpr int kTextNotLearned = 249;
    // Table 6: a refused step up without the server's reason.
    static constexpr int kTextNotRaised = 1584;
    static constexpr float kEffectFrame = 0.035f;
    static constexpr float kEffectLift = 30;

    static AvatarSync* create();

    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void requestSyncList();
    void requestUpgrade(uint32_t itemId);

    ui::UESurfaceNode* getSurface() const { return surface; }
    const AvatarSyncResponse* getList() const { return list.get(); }
    int getRowCount() const { return rowCount; }
    // The row of tag kFirstRowTag + i, or null.
    ui::UEPFileNode* getRow(int i) const;

private:
    AvatarSync();
    bool init() override;
    void refreshList();
    ui::UEPFileNode* buildItemRow(int tag, const AvatarSyncItem& item);
    void onUpgraded(NetPackage* packet);

    ReplyHolder<AvatarSyncResponse> list;
    ui::UESurfaceNode* surface = nullptr;
    int rowCount = 0;
    qv::UIScrollView* scrollView = nullptr;
    ui::UEPLabel* ownedLabel1 = nullptr;
    ui::UEPLabel* ownedLabel2 = nullptr;
    // Each row button's item id.
    std::map<const qv_uiedit::UEComponent*, uint32_t> buttonItems;
    sg2d::sgColor3B costColour = {255, 255, 255};
    ListenerTable listening;
};

}  // namespace quorvel
