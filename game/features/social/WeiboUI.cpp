/*
 * Shows an offered text and passes it on to a microblog service when its button is tapped.
 * setShareText() stores the text and the allowed services, updateButtons() turns the latter into
 * visible buttons, and a tap goes through share() to the channel. The repeat check compares the
 * current text with the one markShared() recorded, so until that call a further tap sends the text
 * again.
 */
#include "game/features/social/WeiboUI.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/SdkChannel.h"
#include "game/core/SdkMicroblog.h"
#include "game/ui/Notices.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

// The services' application settings come from the build, e.g.
// -DQV_MICROBLOG1_APP_KEY=\"...\"; none are built in.
#ifndef QV_MICROBLOG1_APP_KEY
#define QV_MICROBLOG1_APP_KEY ""
#endif
#ifndef QV_MICROBLOG1_APP_SECRET
#define QV_MICROBLOG1_APP_SECRET ""
#endif
#ifndef QV_MICROBLOG1_ADDRESS
#define QV_MICROBLOG1_ADDRESS ""
#endif
#ifndef QV_MICROBLOG2_APP_KEY
#define QV_MICROBLOG2_APP_KEY ""
#endif
#ifndef QV_MICROBLOG2_APP_SECRET
#define QV_MICROBLOG2_APP_SECRET ""
#endif
#ifndef QV_MICROBLOG2_ADDRESS
#define QV_MICROBLOG2_ADDRESS ""
#endif

namespace quorvel {

namespace {

std::string& holder() {
    // Made once and not deleted, so the pointer given to the channel stays good after the window
    // has closed.
    static std::string* text = new std::string();
    return *text;
}

}  // namespace

// Any number other than kFirstService gets the second service's settings.
WeiboUI::Service WeiboUI::serviceSettings(int service) {
    if (service == kFirstService) return {QV_MICROBLOG1_APP_KEY, QV_MICROBLOG1_APP_SECRET, QV_MICROBLOG1_ADDRESS};
    return {QV_MICROBLOG2_APP_KEY, QV_MICROBLOG2_APP_SECRET, QV_MICROBLOG2_ADDRESS};
}

WeiboUI::~WeiboUI() = default;

const std::string& WeiboUI::sharedTextHolder() { return holder(); }

bool WeiboUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "WeiboUI");
    if (surface == nullptr) return false;
    shareTextHolder = &holder();
    return true;
}

// Needs a successful init(), since the surface and the holder are used untested. Call it before
// updateButtons(), which reads the services stored here.
void WeiboUI::setShareText(const std::string& text, uint8_t offered) {
    if (qv_uiedit::UEComponent* area = surface->findComponent("neirong")) {
        // A later offer replaces the earlier text block instead of being drawn over it.
        area->removeAllChildrenWithCleanup(true);
        if (TextShow* block = TextShow::create(int(area->getContentSize().width), 0, nullptr)) {
            block->setText(text, kTextColour, 0, nullptr);
            area->addChild(block);
        }
    }
    shareText = text;
    services = offered;
    *shareTextHolder = shareText;
}

void WeiboUI::updateButtons() {
    qv_uiedit::UEComponent* first = surface->findComponent("xinlang");
    qv_uiedit::UEComponent* second = surface->findComponent("tengxun");
    // One missing button is tolerated and skipped below; only a layout without both is reported.
    if (first == nullptr && second == nullptr) {
        sg2d::SGLogWarning("WeiboUI: the layout lacks both service buttons");
        return;
    }
    bool showFirst = false, showSecond = false;
    switch (services) {
        case kBothServices: showFirst = showSecond = true; break;
        case kSecondService: showSecond = true; break;
        case kFirstService: showFirst = true; break;
        default: return;  // the layout's own choice stays
    }
    if (first != nullptr) first->setVisible(showFirst);
    if (second != nullptr) second->setVisible(showSecond);
}

// The channel is given the shared holder, not this window's copy, so what goes out is the text
// offered last.
void WeiboUI::share(int service) {
    const Service s = serviceSettings(service);
    SdkChannel::shareToMicroblog(shareTextHolder, s.appKey, s.appSecret, s.address, service);
}

void WeiboUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "xinlang") {
        // Both strings start empty, so a tap before any text is set also counts as already shared.
        if (shareText == lastSharedText) {
            notice::red(UITextLookup::kWarning, kAlreadyShared);
            return;
        }
        share(kFirstService);
    } else if (name == "tengxun") {
        // The same repeat check as for the first service, but without the notice.
        if (shareText == lastSharedText) return;
        share(kSecondService);
    } else if (name == "close") {
        close();
    }
}

}  // namespace quorvel
