// The pay note the regional edition's payment page takes: the player's
// server between two "partersid" marks, "{partersid12partersid}" for server
// 12. The regional top-up window and the facade's payWithNote both hand it
// to the regional SDK.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

std::string regionalPayNote(uint32_t serverId);

}  // namespace quorvel
