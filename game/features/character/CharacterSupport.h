// What the character, profession and death windows share: the string tables,
// the HUD's stack and pop-up layer, the local player, red top notices, the
// waiting indicator and a few layout helpers.
#pragma once

#include <string>

namespace qv_uiedit {
class UEComponent;
}

namespace sg2d {
class SGNode;
}

namespace ui {
class UECompTouchListener;
class UESurfaceNode;
}

namespace quorvel {

class MenuManage;
class PopUpNode;
class User;

namespace character {

constexpr int kAttributeTable = 3;
constexpr int kWarningTable = 6;
constexpr int kRoleIntroTable = 8;
constexpr int kRed = 0xff0000;
constexpr int kWhite = 0xffffff;

std::string text(int table, int id);
MenuManage* hudStack();
PopUpNode* popUps();
User* localPlayer();

// The server's message of a failing reply, escaped so it stays plain text.
void serverNotice(const std::string& serverText);
void startWaiting();
void stopWaiting();

// Label (or button) text and visibility by name; a missing component is
// skipped.
void setText(ui::UESurfaceNode* surface, const char* name, const std::string& value);
void setShown(ui::UESurfaceNode* surface, const char* name, bool shown);
// Loads a layout, adds it to `owner` and binds `listener`; null (logged for
// `who`) without a decoder or the file.
ui::UESurfaceNode* loadLayout(sg2d::SGNode* owner, ui::UECompTouchListener* listener, const char* path,
                              const char* who);

}  // namespace character
}  // namespace quorvel
