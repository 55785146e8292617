// An object on the map that the player can act on, such as a gathering
// point (unit type 5): a picture with a small state machine of animations
// (idle, an idle variation, being used, gone, returning), a glowing light
// and a red name. After it has been used it vanishes for a while and comes
// back.
//
//   InteractMetiral* o = InteractMetiral::create();
//   o->loadPicture(0, 2101);
//   o->startRespawn(5);          // gone now, back in 5 s
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/world/Unit.h"

namespace quorvel {

class InteractMetiral : public Unit {
public:
    enum State : int16_t { kIdle = 0, kIdleVariation = 1, kUsed = 2, kGone = 3, kReturning = 4 };

    static InteractMetiral* create();

    bool init() override;
    void update(float dt) override;
    void showHeadInfo(int show) override;
    void setSelected(int selected) override;
    virtual void setState(int16_t s);

    void loadPicture(int ignored, int actorId);
    void setName(const std::string& v) { name = v; }
    const std::string& getName() const { return name; }
    void setTextA(const std::string& v) { textA = v; }
    const std::string& getTextA() const { return textA; }
    void setNumber(int32_t v) { number = v; }
    int32_t getNumber() const { return number; }
    void setValue(float v) { value = v; }
    float getValue() const { return value; }
    uint8_t getKind() const { return kind; }
    void setTemplateId(int32_t v) { templateId = v; }
    int32_t getTemplateId() const { return templateId; }
    void setUsable(int usable);
    void startRespawn(int seconds);

    int16_t getState() const { return state; }
    uint8_t getIdleDelay() const { return idleDelay; }
    float getRespawnLeft() const { return respawnLeft; }

private:
    int16_t state = 0;
    uint8_t kind = 0;
    float value = 0.0f;
    uint8_t idleDelay = 0;
    std::string textA;
    std::string name;
    int32_t number = 0;
    float respawnLeft = 0.0f;
    int32_t templateId = 0;
};

}  // namespace quorvel
