// The chat window's channel choice: one button per send channel; private
// chat goes through the name entry (EnterName) above it and is chosen only
// once a partner name is stored. The chat window opens it on its own stack:
//
//   getMenuManage()->addMenu(quorvel::SelectChannel::create(), 0);
//
// Closing it on private chat without a partner falls back to channel 0.
#pragma once

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

namespace chat {
struct DialogMaker;
}

class SelectChannel : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "liaotian/ui_liaotian_pindao.gui.xml";

    // Autoreleased; null without its layout.
    static SelectChannel* create();

    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void close() override;
    void onChildClosed(int childType, int resultCode) override;
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    friend struct chat::DialogMaker;
    SelectChannel() = default;
    // Private chat without a partner name becomes channel 0.
    void onLeave() override;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
