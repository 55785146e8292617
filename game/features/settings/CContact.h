// The contact panel the settings window opens: the contact line of the
// contact texts (table 16) and, on channels without a platform SDK login,
// the platform lines below it. A window of a window stack with a "close"
// button and nothing else to do; it sends no request.
//
//   if (quorvel::CContact* panel = quorvel::CContact::create()) stack->addMenu(panel, 0);
//
// Main thread only.
#pragma once

#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CContact : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "xitongshezhi/ui_lianxifangshi.gui.xml";
    static constexpr float kFontSize = 18;
    // The gap between the regional platform lines.
    static constexpr float kLineGap = 3;

    // Autoreleased; a missing layout is logged and leaves the panel empty.
    static CContact* create();
    ~CContact() override;

    bool init() override;
    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    CContact() = default;
    void fillContacts();
    void fillContactsRegional();
    void addContactLine();
    bool showsPlatformLines() const;

    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
