// The figures of the player's own manor: name, level and experience, the
// income bonus, and the stock of mini-game plays with the countdown to the
// next restored play. A plain record: the manor window fills it from the
// manor replies, the panels show it and count its restore time down.
//
//   quorvel::ManorBaseData* own = quorvel::ManorBaseData::create();
//   own->setPlaysLeft(3);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/SGObject.h"

namespace quorvel {

class ManorBaseData : public sg2d::SGObject {
public:
    // A new record with every figure 0 and no name, autoreleased.
    static ManorBaseData* create();

    virtual std::string getName() const { return name; }
    virtual void setName(const std::string& v) { name = v; }
    virtual uint16_t getLevel() const { return level; }
    virtual void setLevel(uint16_t v) { level = v; }
    virtual uint32_t getExp() const { return exp; }
    virtual void setExp(uint32_t v) { exp = v; }
    virtual uint32_t getExpMax() const { return expMax; }
    virtual void setExpMax(uint32_t v) { expMax = v; }
    virtual uint16_t getIncomeBonus() const { return incomeBonus; }
    virtual void setIncomeBonus(uint16_t v) { incomeBonus = v; }
    virtual uint8_t getPlaysMax() const { return playsMax; }
    virtual void setPlaysMax(uint8_t v) { playsMax = v; }
    virtual uint8_t getPlaysLeft() const { return playsLeft; }
    virtual void setPlaysLeft(uint8_t v) { playsLeft = v; }
    virtual float getRestoreSeconds() const { return restoreSeconds; }
    virtual void setRestoreSeconds(float v) { restoreSeconds = v; }

private:
    ManorBaseData() = default;

    std::string name;
    uint16_t level = 0;
    uint32_t exp = 0;
    uint32_t expMax = 0;
    uint16_t incomeBonus = 0;
    uint8_t playsMax = 0;
    uint8_t playsLeft = 0;
    float restoreSeconds = 0;
};

}  // namespace quorvel
