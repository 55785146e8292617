// A skill on the quick-slot bar: its skill record, how it looks and times
// (reader A of the skill display), cast parameters, size and costs.
#pragma once

#include <cstdint>

#include "game/core/Fast.h"
#include "game/core/SkillDisplay.h"

namespace quorvel {

class SkillShow;

class SkillFast : public Fast {
public:
    SkillFast();
    ~SkillFast() override;

    // u8 state, i32 id, the skill record, 4 u8 cast parameters, 2 u8 size,
    // display reader A, u16 extra, i32 mana and i32 health cost, then u16
    // projectileParam, u16 projectileId, u8 fireKind of the display.
    void read(NetPackage* packet) override;
    // "skillicon/%d.png" and "skillicongray/%d.png" with the record's icon.
    sg2d::SGSprite* createIcon() override;
    virtual sg2d::SGSprite* createGrayIcon();
    // The display shows the skill's own cooldown length unless the new one
    // is longer.
    void setCooldown(float seconds) override;
    void setExtraValue(int v) override { extraValue = static_cast<uint16_t>(v); }
    int getExtraValue() override { return extraValue; }

    SkillShow* getSkillShow() const { return skillShow; }
    const SkillDisplay& getSkillDisplay() const { return skillDisplay; }
    SkillDisplay& getSkillDisplay() { return skillDisplay; }
    const uint8_t* getCastParams() const { return castParams; }
    float getWidth() const { return width; }
    float getHeight() const { return height; }
    int32_t getMpCost() const { return mpCost; }
    int32_t getHpCost() const { return hpCost; }
    // For entries made without a wire body (the tutorial's skills).
    void setCastParams(const uint8_t params[4]) {
        for (int i = 0; i < 4; ++i) castParams[i] = params[i];
    }
    void setSize(float w, float h) {
        width = w;
        height = h;
    }
    void setCosts(int32_t mp, int32_t hp) {
        mpCost = mp;
        hpCost = hp;
    }

    SkillFast(const SkillFast&) = delete;
    SkillFast& operator=(const SkillFast&) = delete;

private:
    SkillShow* skillShow;
    SkillDisplay skillDisplay;
    uint8_t castParams[4] = {0, 0, 0, 0};
    float width = 0;
    float height = 0;
    int32_t mpCost = 0;
    int32_t hpCost = 0;
    uint16_t extraValue = 0;
};

}  // namespace quorvel
