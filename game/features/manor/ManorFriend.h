// A visited friend's manor panel: the watering button and the way back;
// the shared manor labels keep showing the player's own record, "hyname"
// and "hylevel" show the friend.
//
//   quorvel::ManorFriend* visit = quorvel::ManorFriend::create();
//   visit->setFriendName("Rowan");
//   visit->bind(ownRecord, surface);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/features/manor/Manor.h"

namespace quorvel {

class ManorFriend : public Manor {
public:
    static ManorFriend* create();

    virtual std::string getFriendName() const { return friendName; }
    virtual void setFriendName(const std::string& v) { friendName = v; }
    virtual uint16_t getFriendLevel() const { return friendLevel; }
    virtual void setFriendLevel(uint16_t v) { friendLevel = v; }
    virtual uint32_t getFriendValue1() const { return friendValue1; }
    virtual void setFriendValue1(uint32_t v) { friendValue1 = v; }
    virtual uint32_t getFriendValue2() const { return friendValue2; }
    virtual void setFriendValue2(uint32_t v) { friendValue2 = v; }
    virtual uint32_t getFriendId() const { return friendId; }
    virtual void setFriendId(uint32_t v) { friendId = v; }

    void bind(ManorBaseData* record, ui::UESurfaceNode* surface) override;
    void applyLayout() override;

private:
    ManorFriend() = default;

    std::string friendName;
    uint16_t friendLevel = 0;
    uint32_t friendValue1 = 0;
    uint32_t friendValue2 = 0;
    uint32_t friendId = 0;
};

}  // namespace quorvel
