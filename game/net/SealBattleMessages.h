// The seal battle's messages (module 0x65): its three values (0x6502) and
// two countdown messages (0x6506, 0x6507: TimedText, EndlessTrialMessages.h).
//
//   quorvel::SealBattleValues v;
//   if (v.decode(packet)) panel->setInfo(v.text1Value, v.text2Value, v.balance);
#pragma once

#include <cstdint>

namespace quorvel {

class NetPackage;

namespace msg::seal {
inline constexpr uint16_t kValues = 0x6502;
inline constexpr uint16_t kCountdown = 0x6506;
inline constexpr uint16_t kCountdownAgain = 0x6507;
}  // namespace msg::seal

struct SealBattleValues {
    int32_t text1Value = 0;
    int32_t text2Value = 0;
    int32_t balance = 0;
    [[nodiscard]] bool decode(NetPackage* packet);
};

}  // namespace quorvel
