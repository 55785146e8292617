// The message types of the friend, black and foe lists and of the player
// action popup, named once; the windows use these names, the bodies go
// through SendHandler's builders and the list decoders
// (PlayerListResponse, FoeListResponse).
//
//   case quorvel::msg::social::kFriendListReply: onList(packet); break;
#pragma once

#include <cstdint>

namespace quorvel::msg::social {
// The friend and black lists (8-bit list kind, 8-bit 1) and their changes.
inline constexpr uint16_t kFriendList = 0xD004, kFriendListReply = 0xD005;
inline constexpr uint16_t kFriendAdd = 0x2200, kFriendAddReply = 0x2201;
inline constexpr uint16_t kFriendDelete = 0x2202, kFriendDeleteReply = 0x2203;
// The foe list and its changes.
inline constexpr uint16_t kFoeList = 0xD061, kFoeListReply = 0xD062;
inline constexpr uint16_t kFoeAdd = 0x2210, kFoeAddReply = 0x2211;
inline constexpr uint16_t kFoeDelete = 0x2212, kFoeDeleteReply = 0x2213;
// What the popup asks about or proposes to another player.
inline constexpr uint16_t kPlayerInfo = 0x2206;
inline constexpr uint16_t kPetView = 0x2214;
inline constexpr uint16_t kTeamInvite = 0xD014;
inline constexpr uint16_t kCaravanInvite = 0xD085, kCaravanInviteReply = 0xD086;
inline constexpr uint16_t kSparring = 0x5C30;
inline constexpr uint16_t kMarryPropose = 0x7210, kMarryProposeReply = 0x7211;
// Instances: calling a friend in, proposing a kick, leaving.
inline constexpr uint16_t kKickProposal = 0x430D;
inline constexpr uint16_t kCallFriend = 0x4312, kCallFriendReply = 0x4313;
inline constexpr uint16_t kLeaveInstance = 0x4308, kLeaveInstanceReply = 0x4309;
inline constexpr uint16_t kLeaveUnderCity = 0x7905, kLeaveUnderCityReply = 0x7906;

// The list kinds, the first byte of a list request.
inline constexpr uint8_t kFriends = 0, kBlackList = 1;
}  // namespace quorvel::msg::social
