// The owner of a scroll list whose pages live on the server: asked to fetch
// `pageCount` pages of `itemsPerPage` items from `firstPage` on; its answer
// comes back through UIScrollList::setPageData.
#pragma once

#include "game/ui/WeakTarget.h"

namespace ui {

class PageRequest : public WeakTarget {
public:
    virtual ~PageRequest() = default;
    virtual void requestPages(int itemsPerPage, int pageCount, int firstPage) = 0;
};

}  // namespace ui
