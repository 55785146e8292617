#include "game/net/ShoppingResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void ShoppingResponse::read(NetPackage* p) {
    goodsId = p->readShort();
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
    auto b = readList(p);
    if (!p->isValid()) return false;
    first = std::move(a);
    second = std::move(b);
    return true;
}

}  // namespace quorvel
