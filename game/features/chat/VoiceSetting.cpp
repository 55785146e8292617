/*
 * Ties four toggles to the shared voice flags. setOption() and clicks change only the toggles;
 * applySettings(), run by the destructor, writes the differences into the flags and then refreshes
 * what depends on them.
 */
#include "game/features/chat/VoiceSetting.h"

#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatDialogMaker.h"
#include "game/ui/Notices.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/VoiceHud.h"

namespace quorvel {

namespace {

// Stays null until the feature sets it; applySettings() then skips the restart.
VoiceSetting::PlaybackReset s_reset = nullptr;
// The flag each toggle "button1".."button4" writes.
constexpr int kFlagOf[4] = {3, 2, 1, 0};

}  // namespace

void VoiceSetting::setPlaybackReset(PlaybackReset reset) { s_reset = reset; }

VoiceSetting* VoiceSetting::create() {
    return chat::DialogMaker::make(new VoiceSetting(), kLayout, "VoiceSetting", [](VoiceSetting* d) {
        for (int i = 0; i < 4; ++i) {
            d->toggles[size_t(i)] = d->surface->findToggleButton("button" + std::to_string(i + 1));
        }
    });
}

VoiceSetting::~VoiceSetting() {
    // Must come before the toggles are cleared: a null toggle is skipped, so nothing would be
    // saved.
    applySettings();
    toggles.fill(nullptr);
}

ui::UEPToggleButton* VoiceSetting::getToggle(int index) const {
    return index >= 0 && index < 4 ? toggles[size_t(index)] : nullptr;
}

// setOption(1, true) checks toggle 1 and unchecks 0 and 2. Index 3 stands apart, and switching one
// off leaves the others as they are, so none of the three may be on.
void VoiceSetting::setOption(int index, bool on) {
    if (index < 0 || index > 3) return;
    if (ui::UEPToggleButton* t = toggles[size_t(index)]) t->setChecked(on);
    if (index == 3 || !on) return;
    for (int other = 0; other < 3; ++other) {
        if (other != index && toggles[size_t(other)] != nullptr) toggles[size_t(other)]->setChecked(false);
    }
}

void VoiceSetting::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
        return;
    }
    for (int i = 0; i < 3; ++i) {
        ui::UEPToggleButton* t = toggles[size_t(i)];
        if (name == "button" + std::to_string(i + 1) && t != nullptr && t->isChecked()) setOption(i, true);
    }
}

void VoiceSetting::applySettings() {
    bool* flags = voiceSettings();
    bool changed = false, playbackChanged = false;
    for (int i = 0; i < 4; ++i) {
        ui::UEPToggleButton* t = toggles[size_t(i)];
        const int flag = kFlagOf[i];
        if (t == nullptr || t->isChecked() == flags[flag]) continue;
        flags[flag] = t->isChecked();
        changed = true;
        // Flag 0 belongs to "button4", which has no part in automatic playback: changing it alone
        // still shows the notice and refreshes the HUD, but does not restart playback.
        if (flag != 0) playbackChanged = true;
    }
    if (!changed) return;
    notice::red(UITextLookup::kMenu, kTextChanged);
    VoiceHud::refresh();
    if (playbackChanged && s_reset != nullptr) s_reset();
}

}  // namespace quorvel
