// The microblog share window: a text the server offers (0x4a0a) and one
// button per microblog service it allows. A tap hands the text to the
// channel's microblog interface with that service's application settings;
// once the server confirms a share (0x3c0e) the same text is not shared
// again from this window. The world opens it by name, only where the
// channel has a microblog interface:
//
//   quorvel::MenuOpeners::open(stack, quorvel::MicroblogHook::kWindow, {{services}, {text}});
//
// At most one is reachable (getInstance): the newest; an older one that
// closes leaves the newer in place. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/SharedPanel.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class WeiboUI : public MenuController, public ui::UECompTouchListener, public ui::NewestWindow<WeiboUI> {
public:
    static constexpr const char* kLayout = "weibo/ui_weibo.gui.xml";
    static constexpr uint8_t kFirstService = 1, kSecondService = 2, kBothServices = 3;
    static constexpr int kAlreadyShared = 240;
    static constexpr int kTextColour = 0xFFFF00;

    // A service's application settings, given to the build (absent by default).
    struct Service {
        const char* appKey;
        const char* appSecret;
        const char* address;
    };
    static Service serviceSettings(int service);

    // create(): null without its layout.
    using ui::NewestWindow<WeiboUI>::create;
    ~WeiboUI() override;

    bool init() override;
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    void setShareText(const std::string& text, uint8_t services);
    void updateButtons();
    void markShared() { lastSharedText = shareText; }

    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::string& getShareText() const { return shareText; }
    const std::string& getLastSharedText() const { return lastSharedText; }
    // The last offered text, kept for the whole run: what a share hands on.
    static const std::string& sharedTextHolder();

private:
    friend class ui::InstanceSlot<WeiboUI>;
    WeiboUI() = default;
    void share(int service);

    ui::UESurfaceNode* surface = nullptr;
    std::string shareText;
    std::string lastSharedText;
    uint8_t services = 0;
    std::string* shareTextHolder = nullptr;
};

}  // namespace quorvel
