// A field of a visited friend's manor: not open, open and empty, or planted
// (the plant, with smoke while the visitor may water it). A touch asks the
// server to water it; the server decides. The watering reply plays the
// watering and floats what it took off the owner's countdown and the
// experience it earned.
//
//   quorvel::ManorFieldFriend* f = quorvel::ManorFieldFriend::create(friendId);
//   if (f->readFromPackage(surface, packet)) f->refreshView();
//
// Main thread only.
#pragma once

#include <cstdint>

#include "game/features/manor/ManorField.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class NetPackage;
struct ManorFriendFieldRecord;

class ManorFieldFriend : public ManorField {
public:
    static constexpr uint8_t kNotOpen = 0, kOpen = 1, kPlanted = 2;
    static constexpr float kBonusDelay = 0.4f;

    static ManorFieldFriend* create(uint32_t friendId);

    // As the own field's: false when the record names no field 1 to 10.
    virtual bool readFromPackage(ui::UESurfaceNode* surface, NetPackage* packet);
    bool applyRecord(ui::UESurfaceNode* surface, const ManorFriendFieldRecord& record);

    void refreshView() override;
    void onClick() override;

    void showWatered(uint32_t reducedSeconds, uint32_t plantLook, uint32_t bonus);

    uint32_t getFriendId() const { return friendId; }
    uint8_t getState() const { return state; }
    uint32_t getPlantLook() const { return plantLook; }
    bool getCanWater() const { return canWater; }
    uint32_t getReducedSeconds() const { return reducedSeconds; }
    uint32_t getBonus() const { return bonus; }

private:
    explicit ManorFieldFriend(uint32_t friendId);
    void onWateringDone(ui::SimpleAnimat* watering);

    uint32_t friendId = 0;
    uint8_t state = 0;
    uint32_t plantLook = 0;
    bool canWater = false;
    uint32_t reducedSeconds = 0;
    uint32_t bonus = 0;
};

}  // namespace quorvel
