// The short popup announcing a gain: icon, title banner, a line of text, a
// sparkle and a sound; it fades in over a second, stays two, fades out in
// half a second and removes itself. A tap hands it to the handler its
// creator chose (an item's: the item popup). Seven kinds of gain differ
// only in pictures and sound.
//
//   if (quorvel::ItemObtain::isEnabled()) {
//       quorvel::ItemObtain* p = quorvel::ItemObtain::create("item/12.png", 1, 1, "Ember Blade", 5, target, handler);
//       hud->getShowItemLayer()->pushItemNode(p);
//   }
//
// The tap target is held through a weak link, so a target that died
// before the tap is not called. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/ui/ActionListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/WeakRef.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"

namespace quorvel {

class ItemObtain;
class SGNodeRGB;
class UnitId;

// Told when an obtained popup is tapped.
class ItemObtainTapTarget : public ui::ActionListener {
public:
    virtual void onItemObtainTapped(ItemObtain* popup) = 0;
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}
};

class ItemObtain : public MenuController, public ui::UECompTouchListener, public ui::ActionListener {
public:
    static constexpr const char* kLayout = "wupin/ui_wupinhuode.gui.xml";
    static constexpr const char* kTitleIcon = "ui_edit/res/big_picture/chenghao.png";
    static constexpr const char* kSparkle = "uieffect/itemObtain/wupinbianji.xml";
    static constexpr float kFadeIn = 1.0f, kStay = 2.0f, kFadeOut = 0.5f;
    static constexpr int kKindItem = 1, kKindMount = 2, kKindTitle = 4, kKindReward = 5, kKindPetCard = 6;
    static constexpr int kItemUserData = 1;

    static ItemObtain* create(const std::string& iconPath, int count, int kind, const std::string& text, int quality,
                              ItemObtainTapTarget* tapTarget);
    ~ItemObtain() override;

    static void setEnabled(uint8_t on);
    static bool isEnabled();
    // The pictures and sound of a kind; false outside 1 to 7.
    static bool kindArt(int kind, std::string* background, std::string* title, int* sound);

    void setItemUid(std::unique_ptr<UnitId> uid);
    const UnitId* getItemUid() const { return uid.get(); }
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}
    bool isSameMenu(MenuController* other) override;
    void setKindValue(int v) { kindValue = v; }

    bool detailFlag = false;
    bool fashion = false;
    int16_t detailSlot = 0;
    int valueA = 0, valueB = 0;

    // For tests and the guide.
    SGNodeRGB* getContent() const { return content; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    bool staysUntilRemoved() const { return stays; }
    // The picture the icon was drawn from ("" when none was found).
    const std::string& getIconShown() const { return iconShown; }

private:
    ItemObtain() = default;
    bool initPopup(const std::string& iconPath, int count, int kind, const std::string& text, int quality,
                   ItemObtainTapTarget* target);
    void onShown();

    ui::UESurfaceNode* surface = nullptr;
    SGNodeRGB* content = nullptr;
    ui::WeakRef<ItemObtainTapTarget> tapTarget;
    std::unique_ptr<UnitId> uid;
    int kindValue = 0;
    bool stays = false;
    std::string iconShown;
};

}  // namespace quorvel
