// An item on the quick-slot bar: its template (the base id), the item
// instance, icon number, cooldowns, use time and how many the player holds.
#pragma once

#include <cstdint>

#include "game/core/Fast.h"

namespace quorvel {

class UnitId;

class ItemFast : public Fast {
public:
    ItemFast() = default;
    ~ItemFast() override;

    // u8 state, u32 template id, 8-byte instance id, u16 icon, u32 cooldown
    // left and u32 cooldown length (tenths, to whole seconds), u32 use time.
    void read(NetPackage* packet) override;
    // "item/%d.png" with the icon number.
    sg2d::SGSprite* createIcon() override;
    // remaining = seconds; the length shown grows to it, never shrinks.
    void setCooldown(float seconds) override;
    // The length becomes `seconds`; a longer time still left is kept.
    void startCooldown(float seconds) override;
    void setExtraValue(int v) override { extraValue = v; }
    int getExtraValue() override { return extraValue; }

    virtual void setCount(int v) { count = v; }
    virtual int getCount() { return count; }
    // Takes ownership; the previous id is deleted.
    virtual void setItemUid(UnitId* uid);
    virtual UnitId* getItemUid() { return uid; }

    int32_t getTemplateId() const { return id; }
    float getTimeValue() const { return useTime; }
    uint16_t getIconId() const { return iconId; }

    ItemFast(const ItemFast&) = delete;
    ItemFast& operator=(const ItemFast&) = delete;

private:
    float useTime = 0;
    UnitId* uid = nullptr;
    uint16_t iconId = 0;
    int count = 0;
    int extraValue = 0;
};

}  // namespace quorvel
