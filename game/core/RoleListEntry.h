// One role of the role-list reply 0x2003, kept by value in reply order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

class NetPackage;

struct RoleListEntry {
    int16_t level = 0;
    std::string name;
    uint32_t roleId = 0;
    uint8_t profession = 0;
    uint8_t race = 0;
    uint8_t gender = 0;
    uint8_t pvp = 0;
    std::string tagText;
    std::string infoText;

    // Reads the body of a successful 0x2003. A count below 1 is an empty
    // list; a count the bytes left cannot hold, or a short entry, fails the
    // reply and leaves `out` empty.
    static bool readList(NetPackage& package, std::vector<RoleListEntry>& out);

    // Number of the role's card picture "card%da.png".
    static int cardNumber(uint8_t profession, uint8_t race, uint8_t gender);
};

}  // namespace quorvel
