// The player's VIP values for every screen: level, experience, the
// experience the next level needs and the highest level. One store for a
// login, zero until the server's first answer and again when the login
// ends (a clear hook of the payment feature); it does not depend on any VIP
// window. Entering the world asks for the values (requestVipInfo),
// and the world's dispatcher keeps them current: a 0x5601 page sets level,
// experience and next (onVipLevelReply), a 0x5608 push sets all four and
// the data store's VIP byte (onVipStatus).
//
//   if (quorvel::VipLevelCache::getVipLevel() >= needed) { /* unlocked */ }
//
// Main thread only.
#pragma once

#include <cstdint>

namespace quorvel {

class NetPackage;

class VipLevelCache {
public:
    static uint8_t getVipLevel();
    static uint32_t getVipExp();
    static uint32_t getVipExpNext();
    static uint32_t getVipMaxLevel();
    static void setVipLevel(uint8_t level);
    static void setVipExp(uint32_t exp);
    static void setVipExpNext(uint32_t exp);
    static void setVipMaxLevel(uint32_t level);
    // Back to zero (a new login, tests).
    static void reset();

    // Sends 0x5600 (the VIP page) and 0x5602 (the gift list).
    static void requestVipInfo();
    // One 0x5601: level, experience and next kept (not the highest level);
    // a refusal shows the server's text in red and keeps the values. False
    // when nothing was kept.
    static bool onVipLevelReply(NetPackage* packet);
    // One 0x5608: all four values and the data store's VIP byte. False when
    // it did not decode.
    static bool onVipStatus(NetPackage* packet);
};

}  // namespace quorvel
