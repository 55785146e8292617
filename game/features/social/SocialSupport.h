// What the chat dialogs and the nearby-players page share: loading a layout
// into a window, the red top notice, the server-wait indicator.
#pragma once

#include <string>

namespace sg2d {
class SGNode;
}
namespace ui {
class UECompTouchListener;
class UESurfaceNode;
}  // namespace ui

namespace quorvel::social {

inline constexpr int kRed = 0xFF0000;

// The layout loaded, added to `owner` and bound to `listener`; null (and
// an error line naming `who`) when it cannot be loaded.
ui::UESurfaceNode* loadDialog(sg2d::SGNode* owner, ui::UECompTouchListener* listener, const char* layout,
                              const char* who);
// `text` is shown as it stands: escape outside text first.
void redNotice(const std::string& text);
void startWaiting();
void stopWaiting();

}  // namespace quorvel::social
