// Readers of the small replies of the login and role road that the screens
// decode themselves: the login queue's place and time (0x2003 with flag 4),
// a created role's id (0x2001), the suggested race (0xd065) and a reply's
// one text (name check 0x2027, random name 0xd051, deletion 0x2005, and
// the failure text of each). Each reads with the packet's bounded readers
// and answers false when the body ran short: the caller then takes the
// reply as a failed one.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class NetPackage;

namespace login {

[[nodiscard]] bool readQueueAnswer(NetPackage& packet, uint32_t& position, uint32_t& time);
[[nodiscard]] bool readNewRoleId(NetPackage& packet, uint32_t& roleId);
// The race travels as a u32 and is kept as a byte.
[[nodiscard]] bool readSuggestedRace(NetPackage& packet, uint8_t& race);
[[nodiscard]] bool readReplyText(NetPackage& packet, std::string& text);

}  // namespace login
}  // namespace quorvel
