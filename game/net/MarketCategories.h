// The category tree the two markets send: the auction's configuration
// (0x400d) and the supply station's tree (0x4022) carry it alike, a byte
// count of main categories, each its id, name, level entries and named
// sub-categories. The reader is bounded; the caller checks the packet at
// its end.
//
//   std::vector<quorvel::AuctionCategory> tree = quorvel::readMarketCategories(packet, "SupplyCategories");
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

class NetPackage;

struct AuctionNamed {
    uint8_t id = 0;
    std::string name;
};

struct AuctionCategory {
    uint8_t id = 0;
    std::string name;
    std::vector<std::string> levels;
    std::vector<AuctionNamed> subs;
};

// A byte count, then that many (u8 id, name); `who` names the reader in the log.
std::vector<AuctionNamed> readMarketNamed(NetPackage* packet, const char* who);
// A byte count of main categories, each with its levels and sub-categories.
std::vector<AuctionCategory> readMarketCategories(NetPackage* packet, const char* who);

}  // namespace quorvel
