/*
 * Turns taps in the guide-link panel into opened web pages. Each button fetches its address afresh
 * from the settings, and one helper opens it or, when it is empty, logs a warning that names the
 * address.
 */
#include "game/features/settings/AppExtendUI.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "game/features/settings/SettingsSupport.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

void openAddress(const std::string& address, int inApp, const char* what) {
    if (address.empty()) {
        sg2d::SGLogWarning("AppExtendUI: no %s address in %s [%s]", what, kLinksIniPath, kLinksSection);
        return;
    }
    PlatformHelper::openURL(address.c_str(), inApp);
}

}  // namespace

AppExtendUI* AppExtendUI::create() {
    return ui::inited(new AppExtendUI());
}

bool AppExtendUI::init() {
    setupWindow(true, ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "AppExtendUI");
    if (surface == nullptr) return false;
    return true;
}

void AppExtendUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
    } else if (name == "bt1") {
        const std::string site = guideSiteAddress();
        // An empty site has to stay empty: with the page appended it would read
        // "/mobile/index.html", pass the empty check in openAddress and be opened as an address.
        openAddress(site.empty() ? site : site + kGuidePage, 1, "guide");
    } else if (name == "bt2") {
        openAddress(forumAddress(), 0, "forum");
    }
}

}  // namespace quorvel
