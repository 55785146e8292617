// A static page of rules: its whole content lives in its layout, and only
// its "close" button does anything. The marriage and the intimacy
// explanations are two of them (MarryMessageUI, Intimacy), which differ in
// their layout only. Closing goes through the window stack, so the page
// leaves on the stack's next update.
#pragma once

#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ExplanationUI : public MenuController, public ui::UECompTouchListener {
public:
    bool init() override;
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }

protected:
    ExplanationUI(const char* layout, const char* who) : layout(layout), who(who) {}

    // Autoreleased; null without its layout.
    template <class W>
    static W* make() {
        return ui::inited(new W());
    }

private:
    const char* layout;
    const char* who;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
