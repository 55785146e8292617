// The coupon reminder: a small popup saying where coupons are earned, with
// one button per source: the rewards hub, the daily tasks, the caravan run
// and three categories of the activity list. Variant 0 (the NPC shop's
// coupon button) shows one text; variant 1 (a purchase refused for want of
// coupons) shows a heading and another text.
//
//   if (auto* tip = quorvel::CouponWarning::create(0)) shopWindow->addChild(tip);
//
// Not a window of the stack: the opener adds it to the screen it belongs to
// (MenuOpeners' child form puts it on the stack's current window), and it
// removes itself on "close". The windows its buttons open go on the HUD's
// stack above it; it stays beneath them. Main thread only.
#pragma once

#include "engine/quorvelsoft/ui/UICompoment.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CouponWarning : public qv::UICompoment, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "jiayuan/liquantixing.gui.xml";
    static constexpr int kCaravanLevel = 34;
    static constexpr int kRewardTab = 1;
    static constexpr int kActivityMode = 2;

    // Null when the layout does not load.
    static CouponWarning* create(int variant);
    ~CouponWarning() override;

    void onSurfaceComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;
    // The button of that name, as a tap on it.
    void press(const std::string& name);

    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    CouponWarning() : qv::UICompoment(0, 0) {}
    bool initWithVariant(int variant);
    void openCaravan();

    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
