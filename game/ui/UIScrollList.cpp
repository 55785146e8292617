/*
 * Pages through a list whose buffer holds one window of pages, and lays it out between two buttons
 * in a scroll view. Paging inside the window is left to the base class, after which the absolute
 * page and the layout are brought up to date. At the window's edge the neighbouring window is
 * asked for instead, and setPageData finishes the move when the data arrives. The base works with
 * window-relative pages and indices, so absolute ones are converted through windowFirstPage.
 */
#include "game/ui/UIScrollList.h"

#include <algorithm>

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/UIListItem.h"

namespace ui {

UIScrollList::UIScrollList(qv::UIScrollView* v) : view(v) {}

UIScrollList::~UIScrollList() {
    // Balances the retain taken in setScrollButtons; the view was never retained here, so it is
    // not released.
    if (upButton != nullptr) upButton->release();
    if (downButton != nullptr) downButton->release();
}

UIScrollList* UIScrollList::create(qv::UIScrollView* view) {
    auto* list = new UIScrollList(view);
    list->init();
    list->autorelease();
    return list;
}

void UIScrollList::setPagedLayout(const sg2d::SGSize& size, int8_t rows, int total, int window,
                                  PageRequest* source) {
    UIBaseList::setPagedLayout(size, rows);
    totalPages = int16_t(std::max(total, 0));
    // At least 1, because setPageData takes a remainder by it; the upper bound keeps it within
    // int8_t.
    windowPages = int8_t(std::clamp(window, 1, int(INT8_MAX)));
    pageSource.reset(source);
}

void UIScrollList::setScrollButtons(sg2d::SGNode* up, sg2d::SGNode* down) {
    sg2d::SGNode* const pair[2] = {up, down};
    sg2d::SGNode** slots[2] = {&upButton, &downButton};
    const int tags[2] = {kUpButtonTag, kDownButtonTag};
    const char* names[2] = {kUpName, kDownName};
    for (int i = 0; i < 2; ++i) {
        // Retaining before releasing keeps a node alive when the same one is set again. The
        // reference also keeps a button alive while arrange has it out of the view.
        if (pair[i] != nullptr) pair[i]->retain();
        if (*slots[i] != nullptr) (*slots[i])->release();
        *slots[i] = pair[i];
        if (pair[i] == nullptr) continue;
        pair[i]->setTag(tags[i]);
        if (auto* c = dynamic_cast<qv::UICompoment*>(pair[i])) c->setTouchEnabled(true);
        if (auto* c = dynamic_cast<qv_uiedit::UEComponent*>(pair[i])) c->setName(names[i]);
    }
}

bool UIScrollList::onScrollButton(const std::string& name) {
    if (name == kUpName) {
        prevPage(true);
        return true;
    }
    if (name == kDownName) {
        nextPage(true);
        return true;
    }
    return false;
}

void UIScrollList::ask(int firstPage) {
    if (PageRequest* source = pageSource.get()) source->requestPages(itemsPerPage, windowPages, firstPage);
}

void UIScrollList::syncPage(bool select) {
    absolutePage = int16_t(windowFirstPage + currentPage);
    if (select) UIBaseList::selectIndex(currentPage * itemsPerPage, false);
    arrange(true);
}

bool UIScrollList::nextPage(bool select) {
    // With a window of 2 starting at page 4, page 4 moves on to 5 inside the buffer; at 5 the
    // window from page 6 is requested if totalPages is above 6.
    if (absolutePage < windowFirstPage + windowPages - 1 && absolutePage < totalPages - 1) {
        if (UIBaseList::nextPage(false)) syncPage(select);
        return true;
    }
    if (windowFirstPage + windowPages < totalPages && pageSource.get() != nullptr) {
        // Set before asking, so that an answer given during the call already finds it.
        pendingRequest = kNext;
        ask(windowFirstPage + windowPages);
    }
    return false;
}

bool UIScrollList::prevPage(bool select) {
    if (windowFirstPage < absolutePage) {
        if (UIBaseList::prevPage(false)) syncPage(select);
        return true;
    }
    if (windowFirstPage > 0 && pageSource.get() != nullptr) {
        pendingRequest = kPrevious;
        ask(std::max(0, windowFirstPage - windowPages));
    }
    return false;
}

void UIScrollList::selectIndex(int index, bool clamp) {
    index -= windowFirstPage * itemsPerPage;
    const int count = int(buffer.size());
    if (clamp) {
        // std::clamp needs a lower bound no greater than the upper one, which an empty buffer
        // would break.
        if (count == 0) return;
        index = std::clamp(index, 0, count - 1);
    } else if (index < 0 || index >= count) {
        return;
    }
    UIBaseList::selectIndex(index, false);
}

void UIScrollList::setPageData(int loaded, int first, int total, bool keep) {
    totalPages = int16_t(std::max(total, 0));
    int page = std::max(first, 0);
    const int last = page + (std::max(loaded, 1) - 1) / itemsPerPage;
    if (loaded > 0 && !keep) {
        // Going back lands on the last page loaded: 20 items from page 4 at 10 a page give last =
        // 4 + 19 / 10 = 5. Going on stays on the first page; otherwise the current page is kept,
        // or lowered to last.
        if (pendingRequest == kPrevious) {
            page = last;
        } else if (pendingRequest != kNext && absolutePage >= page) {
            page = last >= absolutePage ? absolutePage : last;
        }
    }
    pendingRequest = kNone;
    absolutePage = int16_t(page);
    windowFirstPage = int16_t(page - page % windowPages);
    const int inWindow = page % windowPages;
    // The buffer is window-relative; show its page even when it is the one
    // shown before the refill.
    currentPage = -1;
    if (!gotoPage(inWindow)) {
        currentPage = 0;
        removeAllChildrenWithCleanup(true);
        layout();
    }
    arrange(true);
}

bool UIScrollList::removeItem(int index) {
    const float before = float(contentHeight);
    if (!UIBaseList::removeItem(index - windowFirstPage * itemsPerPage)) return false;
    absolutePage = int16_t(windowFirstPage + currentPage);
    arrange(false);
    if (view != nullptr) {
        const auto rect = view->getViewRect();
        // Moves the scroll position back by the lost height: when the content shrinks from 400 to
        // 360 with the view at 100, it goes to 60.
        view->scrollTo(rect.x, rect.y - (before - float(contentHeight)), false);
    }
    if (pageSource.get() != nullptr) {
        if (buffer.empty()) ask(windowFirstPage > 0 ? windowFirstPage - windowPages : windowFirstPage);
        pendingRequest = kRefill;
    }
    return true;
}

void UIScrollList::arrange(bool scrollToTop) {
    if (view == nullptr) return;
    float y = 0;
    if (upButton != nullptr) {
        if (absolutePage < 1) {
            if (view->getContentByTag(kUpButtonTag) != nullptr) view->removeContent(upButton, false);
        } else {
            upButton->setPosition(sg2d::SGPoint(0, 0));
            if (view->getContentByTag(kUpButtonTag) == nullptr) view->addContent(upButton);
            y = upButton->getPosition().y + upButton->getContentSize().height;
        }
    }
    setTag(kListTag);
    if (view->getContentByTag(kListTag) == nullptr) view->addContent(this);
    setPosition(sg2d::SGPoint(0, y));
    if (downButton != nullptr) {
        downButton->setPosition(sg2d::SGPoint(0, y + float(contentHeight)));
        // With totalPages 5, page 4 is the last and hides the button; a total of 0 hides it too.
        const bool more = totalPages != absolutePage + 1 && totalPages != 0;
        if (more && view->getContentByTag(kDownButtonTag) == nullptr) view->addContent(downButton);
        if (!more && view->getContentByTag(kDownButtonTag) != nullptr) view->removeContent(downButton, false);
    }
    view->updateContentBounds();
    if (scrollToTop) view->scrollTo(0, 0, false);
}

}  // namespace ui
