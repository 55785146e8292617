// Told about every change of a player's look, by the windows that mirror it
// (role preview, profession change).
#pragma once

#include <cstdint>

namespace quorvel {

class ChangeEquipListener {
public:
    virtual ~ChangeEquipListener() = default;
    virtual void onPartChanged(int part, int id, uint8_t kind) = 0;
    virtual void onParticleAdded(int id, int where) = 0;
    virtual void onParticlesCleared(int id, int extra) = 0;
};

}  // namespace quorvel
