// A paged list shown inside a scroll view between an up and a down button,
// for lists whose pages the server holds. The buffer keeps a window of
// `windowPages` pages; paging past it asks the owner's PageRequest for the
// neighbouring window, and the owner hands the answer back with
// setPageData. Page numbers and indices here are absolute.
//
//   auto* list = ui::UIScrollList::create(view);
//   list->setPagedLayout(size, 40, totalPages, 2, this);
//   list->setScrollButtons(upButton, downButton);
//   ... fill with addItem, then list->setPageData(loaded, firstPage, totalPages, false);
//   if (list->onScrollButton(component->getName())) return;   // in the click handler
//
// Main thread only.
#pragma once

#include <string>

#include "game/ui/PageRequest.h"
#include "game/ui/UIBufferList.h"
#include "game/ui/UiForward.h"

namespace ui {

class UIScrollList : public UIBufferList {
public:
    enum Tag { kUpButtonTag = 1, kListTag = 2, kDownButtonTag = 3 };
    enum Pending : uint8_t { kNone = 0, kPrevious = 1, kNext = 2, kRefill = 3 };
    static constexpr const char* kUpName = "upbutton";
    static constexpr const char* kDownName = "downbutton";

    ~UIScrollList() override;
    static UIScrollList* create(qv::UIScrollView* view);

    bool removeItem(int index) override;
    int getItemCount() override { return -1; }
    int getCurrentPage() override { return absolutePage; }
    int getPageCount() override { return totalPages; }
    bool nextPage(bool select) override;
    bool prevPage(bool select) override;
    void selectIndex(int index, bool clamp) override;

    void setPagedLayout(const sg2d::SGSize& size, int8_t rowHeight, int totalPages, int windowPages,
                        PageRequest* source);
    void setScrollButtons(sg2d::SGNode* up, sg2d::SGNode* down);
    bool onScrollButton(const std::string& name);
    void setPageData(int loaded, int firstPage, int totalPages, bool keep);

    int getWindowFirstPage() const { return windowFirstPage; }
    uint8_t getPendingRequest() const { return pendingRequest; }
    sg2d::SGNode* getUpButton() const { return upButton; }
    sg2d::SGNode* getDownButton() const { return downButton; }

private:
    explicit UIScrollList(qv::UIScrollView* view);
    void arrange(bool scrollToTop);
    void ask(int firstPage);
    void syncPage(bool select);

    int16_t windowFirstPage = 0;
    int16_t absolutePage = 0;
    int16_t totalPages = 0;
    int8_t windowPages = 1;
    uint8_t pendingRequest = kNone;
    WeakRef<PageRequest> pageSource;
    qv::UIScrollView* view = nullptr;
    sg2d::SGNode* upButton = nullptr;
    sg2d::SGNode* downButton = nullptr;
};

}  // namespace ui
