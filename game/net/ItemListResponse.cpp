/*
 * Decodes the gift-pack entries and flattens them to numbers and back. toNumbers and fromNumbers
 * must keep the same field order, and kNumbersPerEntry must match it.
 */
#include "game/net/ItemListResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void ItemListResponse::read(NetPackage* packet) {
    // Cleared first, so a short packet leaves an empty list, not the previous one.
    entries.clear();
    // The count is signed: 0x80 and above mean an empty list.
    const uint32_t n = wire::readSignedCount8(packet, kLeastEntry, "ItemListResponse");
    std::vector<Entry> next;
    wire::readEach(packet, n, next, [&](Entry& e) {
        wire::readFields(packet, e.uid, e.quality, e.count, e.iconId, e.slot);
    });
    if (packet->isValid()) entries = std::move(next);
}

std::vector<int64_t> ItemListResponse::toNumbers() const {
    std::vector<int64_t> out;
    out.reserve(entries.size() * kNumbersPerEntry);
    for (const Entry& e : entries) {
        // A uid with its top bit set turns negative here; the cast in fromNumbers restores it.
        out.insert(out.end(), {int64_t(e.uid), e.quality, e.count, e.iconId, e.slot});
    }
    return out;
}

bool ItemListResponse::fromNumbers(const std::vector<int64_t>& numbers) {
    // 12 numbers leave a remainder of 2 and are refused; 1275 make 255 entries and pass, 1280 make
    // 256 and fail.
    if (numbers.size() % kNumbersPerEntry != 0 || numbers.size() / kNumbersPerEntry > 255) return false;
    std::vector<Entry> next;
    for (size_t i = 0; i < numbers.size(); i += kNumbersPerEntry) {
        Entry e;
        e.uid = uint64_t(numbers[i]);
        e.quality = uint8_t(numbers[i + 1]);
        e.count = uint16_t(numbers[i + 2]);
        e.iconId = uint16_t(numbers[i + 3]);
        e.slot = int16_t(numbers[i + 4]);
        next.push_back(e);
    }
    entries = std::move(next);
    return true;
}

}  // namespace quorvel
