// Another player as the server describes it (0x2207): who the player is,
// the worn equipment by position and whether the view offers actions. The
// world's dispatcher decodes it and hands it whole to the other player's
// view.
//
//   quorvel::ReplyHolder<quorvel::PlayerInfoResponse> info = quorvel::decodeReply<quorvel::PlayerInfoResponse>(
//       packet, quorvel::PlayerInfoResponse::kTypeField, &message);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/MessageTypes.h"
#include "game/net/Response.h"

namespace quorvel {

class PropItemDisplay;

// One worn item and the position it is worn at.
struct OtherPlayerEquipment {
    uint16_t position = 0;
    PropItemDisplay* item = nullptr;  // retained by the response
};

class PlayerInfoResponse : public Response {
public:
    static constexpr uint16_t kTypeField = msg::kOtherPlayerInfoReply;
    // Positions run 0 to 24 on the view's two tabs; a count above what any
    // player can wear is damage.
    static constexpr uint32_t kMaxEquipment = 64;

    PlayerInfoResponse();
    ~PlayerInfoResponse() override;

    void read(NetPackage* packet) override;

    uint32_t playerId = 0;
    std::string name;
    uint8_t gender = 0;
    uint8_t profession = 0;
    uint8_t nation = 0;
    uint32_t power = 0;
    uint32_t spare = 0;
    uint32_t horse = 0;
    std::vector<OtherPlayerEquipment> equipment;
    uint16_t level = 0;
    uint32_t achievementPoints = 0;
    uint8_t actionsHidden = 0;

    PlayerInfoResponse(const PlayerInfoResponse&) = delete;
    PlayerInfoResponse& operator=(const PlayerInfoResponse&) = delete;

private:
    void clearEquipment();
};

}  // namespace quorvel
