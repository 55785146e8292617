// The voice settings: which channel's voice lines play by themselves (team
// "button1", legion "button2", private "button3": one or none) and whether
// the hold-to-talk button is in use ("button4"). The toggles are the working
// state; the flags (voiceSettings) take them when the dialog is destroyed.
// The chat window fills and opens it:
//
//   auto* d = quorvel::VoiceSetting::create();
//   d->setOption(0, voiceSettings()[3]); ...; getMenuManage()->addMenu(d, 0);
#pragma once

#include <array>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

namespace chat {
struct DialogMaker;
}

class VoiceSetting : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "liaotian/ui_liaotian_she2.gui.xml";
    static constexpr int kTextChanged = 231;

    // Autoreleased; null without its layout.
    static VoiceSetting* create();
    ~VoiceSetting() override;

    // Toggle index + 1 set to `on`; one of the first three set unchecks the
    // other two.
    void setOption(int index, bool on);
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void close() override { requestClose(); }
    // Writes the toggles into the flags; a change shows a notice, and a
    // change of the playback choice starts automatic playback over.
    void applySettings();
    ui::UEPToggleButton* getToggle(int index) const;
    ui::UESurfaceNode* getSurface() const { return surface; }

    // What starts automatic playback over (the chat window's queue and the
    // voice chain); set by the feature at start-up.
    using PlaybackReset = void (*)();
    static void setPlaybackReset(PlaybackReset reset);

private:
    friend struct chat::DialogMaker;
    VoiceSetting() = default;

    ui::UESurfaceNode* surface = nullptr;
    std::array<ui::UEPToggleButton*, 4> toggles{};
};

}  // namespace quorvel
