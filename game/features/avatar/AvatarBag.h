// The avatar frame's attribute page: the avatar's profession picture, life
// and mana with numbers and bars, its power, two lists of twenty values
// behind two tabs, the time left in the avatar form and the equipment
// view (AvatarEquipShow) with a preview of the figure. Its buttons change
// the player into the avatar form ("but1") and back ("but2").
//
//   if (quorvel::AvatarBag* page = quorvel::AvatarBag::create(framePages)) framePages->addMenu(page, 0);
//
// In the avatar form the figure is the own player and the bars follow it
// every 0.5 s; otherwise the server's look (0x732d) builds a hidden figure.
// A later equipment or look answer replaces what the page shows. The page
// lives in the frame's stack and closes with the frame; while it lives it
// follows the HUD strip's avatar countdown. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/AvatarMessages.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/hud/AvatarTimeListener.h"

namespace quorvel {

class AvatarEquipShow;
class MenuManage;
class Pack;
class Player;

class AvatarBag : public MenuController,
                  public ui::UECompTouchListener,
                  public NetPackageListener,
                  public AvatarTimeListener {
public:
    static constexpr const char* kLayout = "huashen/ui_hs_shuxing.gui.xml";
    static constexpr float kBarRefresh = 0.5f;
    static constexpr int kPackSize = 20;
    static constexpr int kFigureTag = 77;
    static constexpr int kJobPictureTag = 1;
    static constexpr int kAttributeLabels = 20;

    static AvatarBag* create(MenuManage* framePages);
    static AvatarBag* getInstance();
    ~AvatarBag() override;

    void close() override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void setTimeText(const std::string& text) override;
    void hideTime() override;
    void refreshBarsFromUser(float dt);

    void showFirstAttributeSet();
    void showSecondAttributeSet();

    // The looks of a figure with the part records applied: a part's look
    // goes to its index, part 1 also sets the weapon kind (kept in
    // weaponKind); parts past the 18 looks are skipped.
    static void applyLookParts(int32_t looks[], const std::vector<AvatarEquipResponse::Part>& parts,
                               int16_t* weaponKind);

    ui::UESurfaceNode* getSurface() const { return surface; }
    AvatarEquipShow* getEquipView() const { return equipView; }
    Pack* getItems() const { return items; }
    Player* getFigure() const { return figure; }
    const AvatarAttributeResponse* getAttributes() const { return attributes.get(); }

private:
    explicit AvatarBag(MenuManage* framePages);
    bool init() override;
    void onEquipment(NetPackage* packet);
    void onAttributes(NetPackage* packet);
    void releaseShownData();
    void showItems(AvatarEquipResponse& reply, Player* shown);
    Player* buildFigure(const AvatarEquipResponse& look);
    void showSet(const std::array<uint32_t, AvatarAttributeResponse::kSetSize>& values);
    void showProfessionAndBars();
    void showBars(uint32_t hp, uint32_t maxHp, uint32_t mp, uint32_t maxMp);
    void setBar(const char* name, float fullWidth, float ratio);

    ui::UESurfaceNode* surface = nullptr;
    AvatarEquipShow* equipView = nullptr;
    MenuManage* framePages = nullptr;
    Pack* items = nullptr;
    ReplyHolder<AvatarAttributeResponse> attributes;
    Player* figure = nullptr;
    ui::UEPToggleButton* firstSetTab = nullptr;
    ui::UEPToggleButton* secondSetTab = nullptr;
    ui::UEPLabel* timeLabel = nullptr;
    ui::UEPLabel* timeCaption = nullptr;
    float hpFullWidth = 0;
    float spFullWidth = 0;
    bool followsUser = false;
    ListenerTable listening;
};

}  // namespace quorvel
