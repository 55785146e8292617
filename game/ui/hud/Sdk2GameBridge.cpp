/*
 * Keeps one unowned pointer for each kind of control; a setter replaces the last receiver without
 * a check, so a control must clear its pointer before it dies, and only if still its own.
 */
#include "game/ui/hud/Sdk2GameBridge.h"

namespace quorvel {

namespace {
Sdk2GameBridge_KeyMove* s_move = nullptr;
Sdk2GameBridge_KeyAction* s_action = nullptr;
Sdk2GameBridge_KeySoul* s_soul = nullptr;
}  // namespace

Sdk2GameBridge_KeyMove* keyMoveReceiver() { return s_move; }
Sdk2GameBridge_KeyAction* keyActionReceiver() { return s_action; }
Sdk2GameBridge_KeySoul* keySoulReceiver() { return s_soul; }
void setKeyMoveReceiver(Sdk2GameBridge_KeyMove* receiver) { s_move = receiver; }
void setKeyActionReceiver(Sdk2GameBridge_KeyAction* receiver) { s_action = receiver; }
void setKeySoulReceiver(Sdk2GameBridge_KeySoul* receiver) { s_soul = receiver; }

}  // namespace quorvel
