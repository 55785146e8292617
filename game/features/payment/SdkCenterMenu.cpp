/*
 * Sets up a menu of user-centre buttons once, from what SdkChannel reports, and forwards each tap
 * to the matching SdkChannel page. The flag given at creation decides how "close" works: through
 * the menu's own close, or by leaving its parent.
 */
#include "game/features/payment/SdkCenterMenu.h"
#include "game/ui/SetUpMaker.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "game/core/SdkChannel.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

constexpr const char* kButtonName = "bt{0%d}";

}  // namespace

SdkCenterMenu* SdkCenterMenu::create(int outsideFlag) {
    return ui::SetUpMaker::setUpOrDrop(new SdkCenterMenu(), &SdkCenterMenu::initWithFlag, outsideFlag);
}

// Numbers start at 1 as in the layout's names, so n = 1 reads buttons[0]; a number out of range
// gives null.
ui::UEPButton* SdkCenterMenu::getButton(int n) const {
    return n >= 1 && n <= kButtonCount ? buttons[n - 1] : nullptr;
}

bool SdkCenterMenu::initWithFlag(int flag) {
    if (!init()) return false;
    setupWindow(true, ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SdkCenterMenu");
    if (surface == nullptr) return false;
    // A button the layout lacks stays null, which picture and show accept.
    for (int n = 1; n <= kButtonCount; ++n) {
        buttons[n - 1] = surface->findButton(qv::formatPlaceholders(kButtonName, n));
    }
    show(6, false);
    // Picture numbers do not follow button numbers: button 1 takes sdk2, button 4 takes sdk5.
    if (SdkChannel::hasSdkCenter() != 0) picture(1, 2);
    show(1, SdkChannel::hasSdkCenter() != 0);
    const bool extended = SdkChannel::hasExtendedCenter() != 0;
    if (extended) {
        picture(2, 3);
        picture(3, 4);
        picture(4, 5);
        picture(5, 1);
    }
    for (int n = 2; n <= 4; ++n) show(n, extended);
    show(5, false);
    scheduleUpdate();
    outsideFlag = flag != 0 ? 1 : 0;
    return true;
}

void SdkCenterMenu::picture(int n, int number) {
    ui::UEPButton* button = getButton(n);
    if (button == nullptr) return;
    // The same picture pressed or not.
    const std::string path = qv::formatPlaceholders(kPicture, number);
    button->setImageUp(qv::UILayerImage::create(path));
    button->setImageDown(qv::UILayerImage::create(path));
}

void SdkCenterMenu::show(int n, bool shown) {
    if (ui::UEPButton* button = getButton(n)) button->setVisible(shown);
}

void SdkCenterMenu::close() {
    // Lets only the first call request closing.
    if (closed) return;
    closed = true;
    requestClose();
}

void SdkCenterMenu::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "bt1") {
        SdkChannel::openUserCenter();
    } else if (name == "bt2") {
        SdkChannel::openCenterPageB();
    } else if (name == "bt3") {
        SdkChannel::openCenterPageC();
    } else if (name == "bt4") {
        SdkChannel::openCenterPageD();
    } else if (name == "close") {
        if (outsideFlag == 0) {
            close();
        } else {
            // A scene's child is not on a menu stack, so it detaches itself from its parent
            // instead.
            removeFromParentLater(true);
        }
    }
}

}  // namespace quorvel
