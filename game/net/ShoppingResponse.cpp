/*
 * Decodes the shop's two goods lists and its filter choices. Both top-level readers work on local
 * lists and hand them over only when the packet is still valid, so on false the caller's data is
 * unchanged.
 */
#include "game/net/ShoppingResponse.h"

#include <utility>

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void ShoppingResponse::read(NetPackage* p) {
    goodsId = p->readShort();
    // The three strings are not kept, but must be read to reach the next entry.
    for (int i = 0; i < 3; ++i) (void)p->readString();
}

namespace {

std::vector<ReplyHolder<ShoppingResponse>> readList(NetPackage* p) {
    std::vector<ReplyHolder<ShoppingResponse>> out;
    // A full u16 count, held to the bytes that are left.
    const uint32_t n = wire::checkCount(p, p->readShort(), ShoppingResponse::kLeastWireSize, 0xFFFF, "ShoppingLists");
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        ReplyHolder<ShoppingResponse> e(new ShoppingResponse());
        e->read(p);
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace

bool ShoppingLists::read(NetPackage* p) {
    auto a = readList(p);
    // The second list starts where the first ends, so this order is fixed.
    auto b = readList(p);
    if (!p->isValid()) return false;
    first = std::move(a);
    second = std::move(b);
    return true;
}

bool readShoppingFilters(NetPackage* packet, std::vector<ShoppingFilter>& out) {
    static constexpr uint32_t kLeastFilterOption = 1 + wire::kLeastString;
    std::vector<ShoppingFilter> read;
    // 2 is the smallest filter: the byte for its option count and the byte for current, with no
    // options between.
    const uint32_t n = wire::readCount8(packet, 2, "ShoppingItemList filters");
    wire::readEach(packet, n, read, [&](ShoppingFilter& f) {
        const uint32_t options = wire::readCount8(packet, kLeastFilterOption, "ShoppingItemList options");
        for (uint32_t j = 0; j < options && packet->isValid(); ++j) {
            // values and labels grow together, so one index fits both.
            f.values.push_back(packet->readByte());
            f.labels.push_back(packet->readString());
        }
        // Follows the options on the wire, so it can only be read after the loop.
        f.current = packet->readByte();
    });
    if (!packet->isValid()) return false;
    out = std::move(read);
    return true;
}

}  // namespace quorvel
