// The goods of a non-player character (0x2601): pages, each an item
// container of kind 0 with a name and a number. The response owns its pages.
// A goods record's slot is its position byte, kept unchanged.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class Pack;

class NpcPackResponse : public ReplyOf<0x2601> {
public:
    ~NpcPackResponse() override;

    void read(NetPackage* packet) override;

    uint8_t getPageCount() const { return pageCount; }
    const std::vector<Pack*>& getPages() const { return pages; }

    uint8_t pageCount = 0;
    std::vector<Pack*> pages;  // retained

private:
    void clearPages();
    void readPages(NetPackage* packet);
};

}  // namespace quorvel
