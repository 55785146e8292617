// What the player data store hands to the local player on map entry and
// takes back from it before the map is left. The local player fills and
// reads this plain record, so the store does not depend on the player
// classes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/net/UnitId.h"

namespace quorvel {

class Fast;

struct UserState {
    // The player's own appearance block has 18 part words.
    static constexpr int kAppearanceCount = 18;

    // The own unit's id, moved out of the store by applyToUser; none when
    // the store holds no id yet. The player's unit copies it.
    std::optional<UnitId> unitId;
    uint16_t mapId = 0;
    uint16_t moveSpeed = 0;
    std::string name;
    // The store's 24 slots; the store keeps owning them.
    Fast* const* quickSlots = nullptr;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t maxMp = 0;
    int32_t mp = 0;
    uint8_t level = 0;
    uint32_t expMax = 0;
    uint32_t exp = 0;
    int32_t soulMax = 0;
    int32_t soulPoints = 0;
    uint8_t gender = 0;
    uint8_t profession = 0;
    uint8_t avatarState = 0;
    uint8_t nation = 0;
    int32_t titleValue = 0;
    std::string titleText;
    float walkSpeedFactor = 0;
    int32_t autoRunTask = 0;
    int32_t autoRunValue = 0;
    // A pending cross-map walk (map 0 = none).
    uint16_t goToMapId = 0;
    uint16_t goToX = 0;
    uint16_t goToY = 0;

    // Only read back by saveFromUser.
    int8_t weaponValue = 0;
    uint16_t horseId = 0;
    int16_t rideOffset = 0;
    uint32_t appearance[kAppearanceCount] = {};
    // (id, placement) of each particle effect on the player.
    std::vector<std::pair<uint32_t, uint32_t>> particles;
    // The player is carrying out a command: the go-to goal and the auto-run
    // task are kept across the map change.
    bool hasPendingCommand = false;
};

}  // namespace quorvel
