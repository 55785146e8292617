// The receivers a platform key or game-pad layer may drive the HUD through:
// the movement wheel, the right pad and the soul button set themselves as
// the receiver when they are made and clear it when they go. No such layer
// is part of this program.
#pragma once

namespace quorvel {

class Sdk2GameBridge_KeyMove {
public:
    virtual ~Sdk2GameBridge_KeyMove() = default;
    virtual void moveUp() = 0;
    virtual void moveDown() = 0;
    virtual void moveLeft() = 0;
    virtual void moveRight() = 0;
    virtual void moveVector(float x, float y) = 0;
    virtual void stopMove() = 0;
};

class Sdk2GameBridge_KeyAction {
public:
    virtual ~Sdk2GameBridge_KeyAction() = default;
    virtual void pressMain() = 0;
    virtual void pressSlot(int slot) = 0;
};

class Sdk2GameBridge_KeySoul {
public:
    virtual ~Sdk2GameBridge_KeySoul() = default;
    virtual void pressSoul() = 0;
};

// Null while no such control exists.
Sdk2GameBridge_KeyMove* keyMoveReceiver();
Sdk2GameBridge_KeyAction* keyActionReceiver();
Sdk2GameBridge_KeySoul* keySoulReceiver();
void setKeyMoveReceiver(Sdk2GameBridge_KeyMove* receiver);
void setKeyActionReceiver(Sdk2GameBridge_KeyAction* receiver);
void setKeySoulReceiver(Sdk2GameBridge_KeySoul* receiver);

}  // namespace quorvel
