// The platform centre menu: up to four buttons that open pages of the
// outside platform's user centre and community, as the channel has them
// ("bt1" the user centre where SdkChannel::hasSdkCenter; "bt2" to "bt4"
// the channel 91 pages where SdkChannel::hasExtendedCenter). The settings
// window opens it on its stack by name (SdkChannel::kCenterMenuOpener); the role
// selection scene adds it as a child through its centre hook. It stays
// open after a page opened; "close" closes it (a scene's child leaves its
// parent on the next frame).
//
//   quorvel::MenuOpeners::open(hud->getMenuManage(), quorvel::SdkChannel::kCenterMenuOpener);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class SdkCenterMenu : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "xitongshezhi/ui_shequ.gui.xml";
    static constexpr int kButtonCount = 6;
    // The buttons' pictures, "sdk1" to "sdk5".
    static constexpr const char* kPicture = "ui_edit/res/big_picture/sdk{0%d}.png";

    // 0: a window of a stack; 1: a scene's own child. Autoreleased; null
    // without the layout.
    static SdkCenterMenu* create(int outsideFlag);

    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    // It listens to no message.
    void onReceived(NetPackage*) override {}
    void update(float) override {}

    ui::UESurfaceNode* getSurface() const { return surface; }
    // "bt1" to "bt6" (1 to 6), null where the layout has none.
    ui::UEPButton* getButton(int n) const;
    uint8_t getOutsideFlag() const { return outsideFlag; }

private:
    SdkCenterMenu() = default;
    bool initWithFlag(int flag);
    void picture(int n, int number);
    void show(int n, bool shown);

    ui::UESurfaceNode* surface = nullptr;
    ui::UEPButton* buttons[kButtonCount] = {};
    uint8_t outsideFlag = 0;
    bool closed = false;
};

}  // namespace quorvel
