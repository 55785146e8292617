/*
 * Asks before data goes over a mobile network, and starts the download by itself once Wi-Fi is
 * reported. init builds the two text lines and begins a per-frame update that polls the kind of
 * network. Two paths lead to startDownload: that poll, and OK in the confirmation box opened by
 * "b1". Both then stop the polling. The transfer itself belongs to DownloadScene, reached through
 * getInstance.
 */
#include "game/features/update/DownloadTip.h"

#include <cstdio>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/features/update/DownloadScene.h"
#include "game/features/update/UpdateScreens.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

// A text component the width of the label, as the label's content.
TextShow* fillLabel(ui::UEPLabel* label, const std::string& markup) {
    if (label == nullptr) return nullptr;
    const float black[4] = {0, 0, 0, 1};
    TextShow* show = TextShow::create(static_cast<int>(label->getContentSize().width), 0, black);
    if (show == nullptr) return nullptr;
    const int alignment = 0;
    show->appendXml(markup.c_str(), &alignment);
    label->addChild(show);
    return show;
}

}  // namespace

DownloadTip::~DownloadTip() { unscheduleUpdate(); }

DownloadTip* DownloadTip::create(const std::string& sizeText) {
    auto* tip = new DownloadTip();
    // Until autorelease below, the tip belongs to this function, so a failed init has to delete it
    // here.
    if (!tip->init(sizeText)) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

bool DownloadTip::init(const std::string& sizeText) {
    // Added before the layout is loaded, so that the background lies beneath it.
    if (sg2d::SGSprite* background = UpdateScreens::screenBackground()) {
        background->setAnchorPoint(sg2d::SGPoint(0, 1));
        background->setPosition(ui::getVisibleOrigin());
        addChild(background);
    }
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "DownloadTip");
    if (surface != nullptr) {
        if (UpdateScreens::networkType() == PlatformHelper::kNetworkMobile) {
            // Eight hex digits, "FFFF0000", and the terminator fit into the 16 bytes.
            char colour[16];
            std::snprintf(colour, sizeof colour, "%X", 0xFFFF0000u);
            const std::string head = qv::formatPlaceholders("<f size=\"{0%d}\">{1%s}<a color=\"{2%s}\">{3%s}</a></f>", 20,
                                                            UpdateScreens::text(15, 21), std::string(colour),
                                                            UpdateScreens::text(15, 27));
            headline = fillLabel(surface->findLabel("1"), head);
            // "< 1M" is text, not markup.
            sizeLine = fillLabel(surface->findLabel("2"), UpdateScreens::asMarkup(qv::formatPlaceholders(
                                                              UpdateScreens::text(15, 22), qv::escapeMarkup(sizeText))));
        }
        // The layout has two buttons, but this prompt offers one choice: "b2" is hidden and "b1"
        // moves 100 units right, for example from x 200 to 300.
        if (ui::UEPButton* hidden = surface->findButton("b2")) hidden->setVisible(false);
        if (ui::UEPButton* download = surface->findButton("b1")) {
            const sg2d::SGPoint at = download->getPosition();
            download->setPosition(sg2d::SGPoint(at.x + 100, at.y));
        }
    } else {
        // A missing layout does not fail init: the tip still watches for Wi-Fi and can start the
        // download.
        sg2d::SGLog("DownloadTip: %s could not be loaded", kLayout);
    }
    scheduleUpdate();
    watching = true;
    return true;
}

void DownloadTip::stopWatching() {
    unscheduleUpdate();
    watching = false;
}

void DownloadTip::startDownload() {
    // Hiding comes first and does not depend on the scene, which may be null here.
    setVisible(false);
    if (DownloadScene* scene = DownloadScene::getInstance()) scene->startDownload();
}

void DownloadTip::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    // "b1" asks only while the network is mobile. On Wi-Fi no question is needed, because update
    // starts the download.
    if (name == "close") {
        UpdateScreens::quitGame();
    } else if (name == "b1" && UpdateScreens::networkType() == PlatformHelper::kNetworkMobile) {
        UpdateScreens::showBox(this, this, kConfirmTag, UpdateScreens::text(15, 23), UpdateScreens::text(15, 11),
                               UpdateScreens::text(15, 12), 3);
    }
}

void DownloadTip::onSurfaceComponentClicked(ui::UESurfaceNode* box, qv_uiedit::UEComponent* component) {
    // Clicks from boxes with another tag must not end the watch.
    if (box == nullptr || box->getTag() != kConfirmTag) return;
    const UpdateScreens::Button button = UpdateScreens::buttonOf(component);
    if (button == UpdateScreens::kCancel) {
        UpdateScreens::closeBox(box);
    } else if (button == UpdateScreens::kOk) {
        startDownload();
        UpdateScreens::closeBox(box);
    }
    // After OK the watch has to end, or a later change to Wi-Fi would start the download a second
    // time.
    stopWatching();
}

void DownloadTip::update(float) {
    if (UpdateScreens::networkType() != PlatformHelper::kNetworkWiFi) return;
    startDownload();
    stopWatching();
}

}  // namespace quorvel
