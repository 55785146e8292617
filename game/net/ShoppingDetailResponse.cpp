#include "game/net/ShoppingDetailResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

namespace {
constexpr const char* kWho = "ShoppingDetailResponse";
constexpr uint32_t kLeastGoods = 2 + 3 + 1 + 3 + 1 + 4 + 4 + 1 + 1 + 2 + 1 + 2 + 2 + 1 + 2 + 1 + 4 + 2;
}  // namespace

void ShoppingDetailResponse::read(NetPackage* packet) {
    goods.clear();
    pageId = packet->readShort();
    pageText = packet->readString();
    uint32_t n = wire::checkCount(packet, packet->readShort(), kLeastGoods, kMaxEntries, kWho);
    std::vector<Goods> next;
    next.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        Goods g;
        g.goodsId = packet->readShort();
        g.name = packet->readString();
        g.quality = packet->readByte();
        g.secondText = packet->readString();
        g.carried5 = packet->readByte();
        g.listPrice = packet->readInt();
        g.currentPrice = packet->readInt();
        g.carried8 = packet->readByte();
        g.badgeNumber = packet->readByte();
        g.iconId = packet->readShort();
        g.flag = packet->readByte() == 1;
        g.carried12 = packet->readShort();
        uint32_t a = wire::checkCount(packet, packet->readShort(), 4 + wire::kLeastString + 2, kMaxEntries, kWho);
        g.firstList.reserve(a);
        for (uint32_t j = 0; j < a && packet->isValid(); ++j) {
            SubEntryA e;
            e.number = packet->readInt();
            e.text = packet->readString();
            e.value = packet->readShort();
            g.firstList.push_back(std::move(e));
        }
        g.carried14 = packet->readByte();
        uint32_t b = wire::checkCount(packet, packet->readShort(), 4, kMaxEntries, kWho);
        g.secondList.reserve(b);
        for (uint32_t j = 0; j < b && packet->isValid(); ++j) {
            SubEntryB e;
            e.a = packet->readByte();
            e.b = packet->readShort();
            e.c = packet->readByte();
            g.secondList.push_back(e);
        }
        g.carried16 = packet->readByte();
        g.captionNumber = packet->readInt();
        g.carried18 = packet->readShort();
        next.push_back(std::move(g));
    }
    if (packet->isValid()) {
        goods = std::move(next);
    }
}

}  // namespace quorvel
