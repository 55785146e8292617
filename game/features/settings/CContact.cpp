/*
 * Fills the contact panel once, during init: the contact line goes on the canvas "dianhua", the
 * platform lines on the canvas "sdk". Tw channels outside group B can get several platform lines
 * stacked, the others at most one. A canvas or label that cannot be had is skipped, and the panel
 * opens with the rest.
 */
#include "game/features/settings/CContact.h"

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "game/core/SdkChannel.h"
#include "game/features/settings/SettingsSupport.h"
#include "game/ui/GameFont.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

CContact* CContact::create() {
    CContact* panel = new CContact();
    panel->init();
    panel->autorelease();
    return panel;
}

CContact::~CContact() {
    if (SdkChannel::isAppStore() && SdkChannel::getAppAdCheckContact() == 0) {
        SdkChannel::onAppScreenHidden(3);
    }
}

bool CContact::init() {
    setupWindow(true, ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "CContact");
    // Leaving here keeps the fill methods, which use the surface unchecked, from running without a
    // layout.
    if (surface == nullptr) return true;
    if (SdkChannel::isTw() && !SdkChannel::isTwGroupB()) {
        fillContactsRegional();
    } else {
        fillContacts();
    }
    if (SdkChannel::isAppStore() && SdkChannel::getAppAdCheckContact() == 0) {
        SdkChannel::onAppScreenShown(1);
    }
    return true;
}

// Decides in both fill methods whether "sdk" is filled; the contact line does not depend on it.
bool CContact::showsPlatformLines() const { return !SdkChannel::hasSdkLogin() && !SdkChannel::isBaidu(); }

void CContact::addContactLine() {
    ui::UEPCanvas* canvas = surface->findCanvas("dianhua");
    if (canvas == nullptr) {
        return;
    }
    const std::string line = settingsText(16, SdkChannel::isBaidu() ? 3 : 1);
    sg2d::SGLabelTTF* label =
        sg2d::SGLabelTTF::createWithStringFontStyle(line.c_str(), ui::kGameFont, kFontSize, 8, 0xFFFFFFFFu, 0xFF000000u);
    if (label == nullptr) {
        return;
    }
    label->setAnchorPoint(sg2d::SGPoint(0, 1));
    // The flip mirrors the label about the anchor set above, so the two settings belong together:
    // changing one alone moves the text.
    label->setScaleY(-1);
    canvas->addChild(label);
}

void CContact::fillContacts() {
    addContactLine();
    if (!showsPlatformLines()) {
        return;
    }
    if (ui::UEPCanvas* canvas = surface->findCanvas("sdk")) {
        if (TextShow* t = platformLine(settingsText(16, 2), static_cast<int>(canvas->getWidth()))) {
            canvas->addChild(t);
        }
    }
}

void CContact::fillContactsRegional() {
    addContactLine();
    ui::UEPCanvas* canvas = showsPlatformLines() ? surface->findCanvas("sdk") : nullptr;
    if (canvas == nullptr) {
        return;
    }
    float x = 0;
    float y = 0;
    // Text 5 stands first, then 2 and 4, each placed by the measured height of those before it:
    // heights of 20 and 40 put the three at y 0, 23 and 66. A line that cannot be made takes up no
    // room.
    for (int id : {5, 2, 4}) {
        TextShow* t = platformLine(settingsText(16, id), static_cast<int>(canvas->getWidth()));
        if (t == nullptr) {
            continue;
        }
        t->setPosition(sg2d::SGPoint(x, y));
        canvas->addChild(t);
        y += t->getContentSize().height + kLineGap;
    }
}

void CContact::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
    }
}

}  // namespace quorvel
