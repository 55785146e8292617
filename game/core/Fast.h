// One cell of the player's quick-slot bar: a skill, an item, the special
// (soul) skill or nothing. The player data store owns the 24 entries; an
// entry decodes its own wire form with read(), bounded by the packet (the
// caller checks the packet once at the end of its message).
//
// Kinds: 0 skill, 1 and 2 item, 4 special skill, 5 empty; 3 is none of them.
#pragma once

#include <cstdint>

#include "engine/base/SGObject.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class NetPackage;

class Fast : public sg2d::SGObject {
public:
    enum Kind : uint8_t { kSkill = 0, kItem = 1, kItem2 = 2, kSpecialSkill = 4, kEmpty = 5 };

    Fast() = default;

    virtual void setCooldownRemaining(float seconds) { cooldownRemaining = seconds; }
    virtual uint8_t getStateFlag() { return stateFlag; }
    virtual void read(NetPackage* packet) = 0;
    // The entry's icon, autoreleased; null when it has none or the picture
    // cannot be loaded.
    virtual sg2d::SGSprite* createIcon() = 0;
    // Starts a cooldown of `seconds`; each kind decides the length shown.
    virtual void setCooldown(float seconds) = 0;
    virtual void setExtraValue(int) {}
    virtual int getExtraValue() { return 0; }

    float getCooldownRemaining() const { return cooldownRemaining; }
    float getCooldownTotal() const { return cooldownTotal; }
    void setCooldownTotal(float seconds) { cooldownTotal = seconds; }
    // remaining = total = seconds (an item keeps a longer remaining time).
    virtual void startCooldown(float seconds) { cooldownRemaining = cooldownTotal = seconds; }
    void setStateFlag(uint8_t flag) { stateFlag = flag != 0 ? 1 : 0; }
    void setKind(uint8_t k) { kind = k; }
    uint8_t getKind() const { return kind; }
    int32_t getId() const { return id; }
    void setId(int32_t v) { id = v; }
    uint8_t getCostMet() const { return costMet; }
    void setCostMet(uint8_t v) { costMet = v; }

    bool isEmpty() const { return kind == kEmpty; }
    bool isSkill() const { return kind == kSkill; }
    bool isSpecialSkill() const { return kind == kSpecialSkill; }
    bool isAnySkill() const { return kind == kSkill || kind == kSpecialSkill; }
    bool isItem() const { return kind == kItem || kind == kItem2; }

protected:
    uint8_t costMet = 0;
    int32_t id = 0;
    uint8_t kind = 0;
    float cooldownRemaining = 0;
    float cooldownTotal = 0;
    uint8_t stateFlag = 0;
};

}  // namespace quorvel
