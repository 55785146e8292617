// The goods of a cash-shop page (0x4e03). The goods list and both of each
// entry's sub-lists hold at most 255 entries; a longer one is refused as a
// damaged reply. Prices keep their full 32 bits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class ShoppingDetailResponse : public ReplyOf<0x4e03> {
public:
    static constexpr uint32_t kMaxEntries = 255;

    struct SubEntryA {
        uint32_t number = 0;
        std::string text;
        uint16_t value = 0;
    };
    struct SubEntryB {
        uint8_t a = 0;
        uint16_t b = 0;
        uint8_t c = 0;
    };
    struct Goods {
        uint16_t goodsId = 0;
        std::string name;
        uint8_t quality = 0;
        std::string secondText;
        uint8_t carried5 = 0;
        uint32_t listPrice = 0;
        uint32_t currentPrice = 0;  // differs from listPrice for a reduced offer
        uint8_t carried8 = 0;
        uint8_t badgeNumber = 0;
        uint16_t iconId = 0;
        bool flag = false;
        uint16_t carried12 = 0;
        std::vector<SubEntryA> firstList;
        uint8_t carried14 = 0;
        std::vector<SubEntryB> secondList;
        uint8_t carried16 = 0;
        uint32_t captionNumber = 0;
        uint16_t carried18 = 0;
    };


    void read(NetPackage* packet) override;

    virtual uint16_t getPageId() const { return pageId; }
    virtual void setPageId(uint16_t id) { pageId = id; }
    virtual const std::string& getPageText() const { return pageText; }
    virtual void setPageText(const std::string& text) { pageText = text; }
    size_t getGoodsCount() const { return goods.size(); }

    uint16_t pageId = 0;
    std::string pageText;
    std::vector<Goods> goods;
};

}  // namespace quorvel
