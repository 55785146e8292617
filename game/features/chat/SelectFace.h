// The face grid of the chat window: every face touched goes into the
// message being written at once, and the grid stays open for more.
//
//   getMenuManage()->addMenu(quorvel::SelectFace::create(), 0);
#pragma once

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

namespace chat {
struct DialogMaker;
}

class SelectFace : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "liaotian/ui_charubiaoqing.gui.xml";

    // Autoreleased; null without its layout.
    static SelectFace* create();

    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void close() override { requestClose(); }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    friend struct chat::DialogMaker;
    SelectFace() = default;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
