// The full attribute list in twenty numbered rows, opened above the
// character frame with the details reply (0x3522) the attribute page got.
//
//   stack->addMenu(quorvel::PeresonalDetail::create(reply), 0);
//
// The rows show the reply that opened the window; "close" closes it. The
// attribute page owns the reply. Main thread only.
#pragma once

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PersonalDetailResponse;

class PeresonalDetail : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "shuxing/ui_shuxingxiangqing.gui.xml";

    // Autoreleased; null without a reply or the layout.
    static PeresonalDetail* create(const PersonalDetailResponse* reply);

    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    PeresonalDetail() = default;
    bool init() override;
    void fill(const PersonalDetailResponse& reply);

    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
