// The wishing well's result of a wish that gave more than one reward: the
// rewards appear one after the other in the layout's numbered slots, each
// icon fading in with a sound, its name below it in its quality colour.
// Once all are shown a reward's touch opens the wishing well's item detail
// and the buttons close the window.
//
//   if (quorvel::WishTen* w = quorvel::WishTen::create(rewards)) addChild(w, 2);
//
// The wishing well adds it as a child of its own window (no window stack
// holds it), so its buttons remove it from its parent. A slot, name label
// or icon picture the layout lacks is skipped and the reveal goes on.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "game/net/WishRewardInfo.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class WishTen : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "zhaohuan/ui_zhaohuan4.gui.xml";
    static constexpr const char* kSound = "slc";
    static constexpr const char* kFilledName = "icon";
    static constexpr int kFilledTag = 1001;
    static constexpr float kFadeSeconds = 0.2f;

    // Autoreleased, with its own copy of the rewards; null without its layout.
    static WishTen* create(const std::vector<WishRewardInfo>& rewards);
    ~WishTen() override;

    bool init() override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::vector<WishRewardInfo>& getItems() const { return items; }
    unsigned getShownCount() const { return shownCount; }
    bool isRevealed() const { return shownCount >= items.size(); }

private:
    explicit WishTen(const std::vector<WishRewardInfo>& rewards) : items(rewards) {}
    void showItem();
    void onItemShown(sg2d::SGNode* picture);
    // Puts reward `shownCount` in its slot; the icon picture that fades in,
    // or null when there is nothing to wait for.
    sg2d::SGNode* fillSlot();

    ui::UESurfaceNode* surface = nullptr;
    std::vector<WishRewardInfo> items;
    unsigned shownCount = 0;
};

}  // namespace quorvel
