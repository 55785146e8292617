// The first top-up offer: an illustrated page with its looping effects,
// the time left for the offer, a button to the top-up window and one that
// shows the offer's reward item. Opened from the notification strip's
// first top-up icon (MenuOpeners::kFirstRecharge); at most one exists.
//
//   stack->addMenu(quorvel::FirstRecharge::create(), 0);
//
// Life: "close" and "b1" close it (b1 puts the top-up window in its place),
// and so does the strip when the offer's time is over; while open it
// registers as the strip's countdown listener and hears 0x7604 (the offer,
// kept for "b2"). Main thread only.
#pragma once

#include <string>

#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/VipMessages.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/hud/OfferCountdownListener.h"

namespace quorvel {

class FirstRecharge : public MenuController,
                      public ui::UECompTouchListener,
                      public NetPackageListener,
                      public OfferCountdownListener {
public:
    static constexpr const char* kLayout = "chongzhi/ui_shouchong.gui.xml";
    static constexpr float kFrameSeconds = 0.1f;
    struct Effect {
        const char* file;
        const char* sprite;
        float x, y;
        const char* parent;
    };
    static const Effect kEffects[5];

    // The open window, or a new one (null when its layout is missing).
    static FirstRecharge* create();
    static FirstRecharge* getCurrent();
    // Colour always; the text only when it differs. Nothing without a window.
    static void setCountdownText(const std::string& text, const qv::QVColor4F& colour);
    static void closeIfOpen();
    ~FirstRecharge() override;

    void requestInfo();
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void onOfferCountdown(const std::string& text, const qv::QVColor4F& colour) override;
    void onOfferOver() override { close(); }

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UEPLabel* getCountdownLabel() const { return countdownLabel; }
    const FirstRechargeInfoRespone* getInfo() const { return infoReply.get(); }
    int getEffectCount() const { return effectCount; }

protected:
    bool init() override;

private:
    FirstRecharge();
    void addEffects();
    void onInfo(NetPackage* packet);
    void openTopUp();
    void openReward();

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPLabel* countdownLabel = nullptr;
    ReplyHolder<FirstRechargeInfoRespone> infoReply;
    int effectCount = 0;
};

}  // namespace quorvel
