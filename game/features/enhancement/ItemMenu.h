// The page base of the enhancement frame and the factory that makes its
// pages by type (0 refining, 1 punching, 2 inlay, 4 awakening; any other
// type gives null). A page comes back
// built, its first request sent, and autoreleased; the frame puts it into
// its own page stack.
//
//   quorvel::ItemMenu* page = quorvel::ItemFactory().create(quorvel::ItemFactory::kRefining);
#pragma once

#include "game/ui/MenuController.h"

namespace quorvel {

class ItemMenu : public MenuController {
public:
    ~ItemMenu() override = default;
    // Pages leave with a page switch or with the frame.
    void close() override {}
};

class ItemFactory {
public:
    enum PageType { kRefining = 0, kPunching = 1, kInlay = 2, kAwakening = 4 };
    virtual ~ItemFactory() = default;
    ItemMenu* create(int pageType);
};

}  // namespace quorvel
