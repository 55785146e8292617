// The chat channel settings: a row of toggles, one per bit of the channel
// mask the server keeps for the player (toggle with user tag t is bit
// 31 - t). It asks for the mask when made and sends the whole mask on
// every toggle touched once the mask has arrived. The chat window opens it:
//
//   getMenuManage()->addMenu(quorvel::ChannelSetting::create(), 0);
#pragma once

#include <cstdint>

#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

namespace chat {
struct DialogMaker;
}

class ChannelSetting : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "liaotian/ui_liaotian_she.gui.xml";
    static constexpr int kTextStored = 57, kTextStoreDone = 58, kTextStoreFailed = 59;

    // Autoreleased; null without its layout.
    static ChannelSetting* create();
    ~ChannelSetting() override;

    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void close() override { requestClose(); }
    void applyMask();

    uint32_t getMask() const { return mask; }
    bool hasMask() const { return maskKnown; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    // The toggle with user tag `tag`, or null.
    ui::UEPToggleButton* findToggle(int tag) const;

    // The bit a toggle's user tag stands for, or 0 for none.
    static uint32_t bitOf(int tag);

private:
    friend struct chat::DialogMaker;
    ChannelSetting() = default;

    ui::UESurfaceNode* surface = nullptr;
    uint32_t mask = 0;
    bool maskKnown = false;
};

}  // namespace quorvel
