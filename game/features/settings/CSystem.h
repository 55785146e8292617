// The in-game settings window: the local options as check boxes that act at
// the tap (names over other players, sound, display level, automatic
// answers to team and legion invitations, the role option the server
// keeps), the two confirmed ways out (back to role selection, back to
// login), the contact panel, and the guide links or the channel's
// community centre. A window of the HUD's stack, opened by name by the
// main menu and the tutorial's head icon (the settings feature registers
// the opener):
//
//   quorvel::MenuOpeners::open(hud->getMenuManage(), quorvel::MenuOpeners::kSystem);
//
// The settings file is written once, when the window closes or, taken off
// with its whole chain, when it leaves the screen; the settings object is
// then discarded and the window touches it no more (taps that still arrive
// are ignored). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/ActionListener.h"
#include "game/ui/CloseChildListner.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class GameSetData;

class CSystem : public MenuController,
                public CloseChildListner,
                public ui::UECompTouchListener,
                public ui::ActionListener {
public:
    static constexpr const char* kLayout = "xitongshezhi/ui_xitongshezhi.gui.xml";
    static constexpr const char* kAppStoreLayout = "ui_app/ui_app_xitongshezhi.gui.xml";
    static constexpr int kCheckBoxes = 9;
    static constexpr int kConfirmPriority = 3;
    // The option of each "checkbox<N>"; its tag is N + 1. For the first
    // four a ticked box means the option is off.
    enum Box {
        kBoxNames = 0,
        kBoxRoleOption = 1,
        kBoxTeamAutoReply = 2,
        kBoxSound = 3,
        kBoxDisplayLevel0 = 4,  // 4, 5, 6: display levels 0, 1, 2
        kBoxRefuseInvites = 7,
        kBoxHidden = 8,
    };

    // Autoreleased; null when the layout cannot be loaded.
    static CSystem* create();
    ~CSystem() override;

    bool init() override;
    // Saves and discards the settings, closes the window's pop-ups and asks
    // the stack to remove the window.
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onCloseChild(int) override {}

    // Ticks the box of the level, stores the level and refreshes the world.
    void selectDisplayLevel(int level);

    ui::UESurfaceNode* getSurface() const { return surface; }
    // "checkbox<N>", N = 0 ... 8; null when the layout has none.
    ui::UEPToggleButton* getCheckBox(int n) const;
    bool isClosed() const { return isClosing(); }

private:
    CSystem() = default;
    // Writes the settings file and discards the settings object.
    void onLeave() override;
    void toggleOption(int tag, ui::UEPToggleButton* box);
    void setBox(int n, bool ticked);
    void confirm(const std::string& okCommand, int textId);
    static void waitForServer(uint16_t replyType);

    ui::UESurfaceNode* surface = nullptr;
    GameSetData* settings = nullptr;
};

}  // namespace quorvel
