/*
 * Shows the friends one server page at a time, with a message in place of the rows when a page is
 * empty. readPage stores the entries and rebuilds the rows from them; when the scroll list wants
 * another page it calls requestPages, whose reply is meant to come back through readPage.
 * Selecting a row asks the server for that friend's manor. Rows and page buttons are both clones
 * of one template in the layout, and entries stays the source for looking up a friend by row or a
 * row by friend.
 */
#include "game/features/manor/ManorFriendList.h"

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/uiedit/UEScrollPan.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/PageButtonWord.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollList.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr int kPageBack = 33, kPageForward = 34;
constexpr float kPageFontSize = 18;
constexpr float kMessageTop = 20;
constexpr int kMessageAlignment = 0;

qv_uiedit::UEComponent* cloneRow(ui::UESurfaceNode* surface) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    return decoder != nullptr && surface != nullptr
               ? decoder->cloneComponent(surface, ManorFriendListItem::kTemplate, 0)
               : nullptr;
}

// The row's mark shows the selection; it never takes the row's tap.
ui::UEPToggleButton* quietMark(qv_uiedit::UEComponent* row) {
    auto* mark = dynamic_cast<ui::UEPToggleButton*>(row->findChildByName(ManorFriendListItem::kMark, true));
    if (mark != nullptr) {
        // With touch left on, the toggle would catch the tap and the row would not be selected.
        mark->setTouchEnabled(false);
        mark->setChecked(false);
    }
    return mark;
}

// A page button: a copy of the row template with a green underlined word.
sg2d::SGNode* pageButton(ui::UESurfaceNode* surface, int textId) {
    qv_uiedit::UEComponent* clone = cloneRow(surface);
    if (clone == nullptr) return nullptr;
    // The copy brings the row's mark along, so it is quieted here too.
    quietMark(clone);
    clone->setVisible(true);
    ui::putPageButtonWord(clone, UITextLookup::get(UITextLookup::kNpcMenu, textId), kPageFontSize);
    return clone;
}

}  // namespace

// --- a row ---------------------------------------------------------------

ManorFriendListItem::ManorFriendListItem(const ManorFriendPageReply::Entry& entry)
    : friendId(entry.friendId), name(entry.name), flag(entry.flag) {}

ManorFriendListItem* ManorFriendListItem::create(const ManorFriendPageReply::Entry& entry,
                                                 ui::UESurfaceNode* surface) {
    return ui::SetUpMaker::setUpOrDrop(new ManorFriendListItem(entry), &ManorFriendListItem::build, surface);
}

bool ManorFriendListItem::build(ui::UESurfaceNode* surface) {
    if (!init()) return false;
    qv_uiedit::UEComponent* content = cloneRow(surface);
    // Without the template there is nothing to show; returning false reports the failed setup to
    // setUpOrDrop.
    if (content == nullptr) {
        sg2d::SGLogWarning("ManorFriendListItem: no row template %s", kTemplate);
        return false;
    }
    // The clone must not catch touches either, as selection belongs to the list item around it.
    content->setTouchEnabled(false);
    content->setVisible(true);
    mark = quietMark(content);
    ui::UESurfaceNode::setLabelText(content, kName, name);
    waterMark = content->findChildByName(kWaterMark, true);
    // Only a flag of exactly 1 shows the mark; any other value hides it.
    if (waterMark != nullptr) waterMark->setVisible(flag == 1);
    content->setPosition(sg2d::SGPoint(0, 0));
    addChild(content);
    // The item takes the clone's size, so it is as large as what it draws.
    setContentSize(content->getContentSize());
    return true;
}

void ManorFriendListItem::setItemSize(const sg2d::SGSize& size) { setContentSize(size); }

void ManorFriendListItem::setSelected(bool on, bool quiet) {
    // Selecting is what starts the visit, and quiet does not hold the request back. Deselecting
    // sends nothing, which lets deselect clear a row without traffic.
    if (on) {
        SendHandler::sendManor6304(friendId);
        notice::startWaiting();
    }
    UIListBaseItem::setSelected(on, quiet);
    if (mark != nullptr) mark->setChecked(on);
}

// --- the list --------------------------------------------------------------

ManorFriendList* ManorFriendList::create(ui::UESurfaceNode* surface) {
    auto* list = new ManorFriendList(surface);
    list->autorelease();
    return list;
}

void ManorFriendList::readPage(const ManorFriendPageReply& page) {
    // Stored before showPage, which reads the member for the layout height and the rows.
    entries = page.entries;
    // Pages count from 1 in the reply and from 0 in the list: page 3 becomes index 2. requestPages
    // adds the 1 back.
    const int pageIndex = int(page.page) - 1;
    if (entries.empty()) {
        showPage(page.pages, pageIndex, 0);
        showMessage(true, page.message);
    } else {
        showPage(page.pages, pageIndex, int(entries.size()));
        showMessage(false, "");
    }
}

void ManorFriendList::showPage(int pages, int pageIndex, int count) {
    qv::UIScrollView* view = nullptr;
    if (ui::UEPScrollPan* pane = surface != nullptr ? surface->findScrollPan(kPane) : nullptr) {
        view = pane->getScrollView();
    }
    qv_uiedit::UEComponent* templ = surface != nullptr ? surface->findComponent(ManorFriendListItem::kTemplate) : nullptr;
    // Tested before the list is created or emptied, so a layout lacking either part leaves the
    // present rows alone.
    if (view == nullptr || templ == nullptr) {
        sg2d::SGLogWarning("ManorFriendList: no list pane or row template");
        return;
    }
    // The list and its two page buttons are made once; later pages only swap the rows.
    if (list == nullptr) {
        list = ui::UIScrollList::create(view);
        list->setScrollButtons(pageButton(surface, kPageBack), pageButton(surface, kPageForward));
    } else {
        list->removeAllItems();
    }
    const sg2d::SGSize row = templ->getContentSize();
    // One list page holds exactly the rows of one server page.
    list->setPagedLayout(sg2d::SGSize(row.width, float(entries.size()) * row.height), int8_t(int(row.height)), pages,
                         1, this);
    if (entries.empty()) {
        view->scrollY = false;
    } else {
        for (const ManorFriendPageReply::Entry& e : entries) {
            if (ManorFriendListItem* item = ManorFriendListItem::create(e, surface)) {
                item->retain();  // the list takes a reference of its own
                list->addItem(item);
            }
        }
    }
    // Set last, when the rows are in place, so the list's page numbers describe what it holds.
    list->setPageData(count, pageIndex, pages, false);
}

void ManorFriendList::showMessage(bool show, const std::string& text) {
    qv_uiedit::UEComponent* canvas = surface != nullptr ? surface->findComponent(kMessageCanvas) : nullptr;
    if (canvas == nullptr) return;
    canvas->setVisible(show);
    // Hiding leaves the old text in its canvas; it is cleared when the next message is shown.
    if (!show) return;
    // The message is the server's: it can open no tag of its own.
    const std::string markup = "<a>" + qv::escapeMarkup(text) + "</a>";
    // The text node is found again by its tag, so later messages reuse it and no second one is
    // stacked on top.
    auto* shown = dynamic_cast<TextShow*>(canvas->getChildByTag(kMessageTag));
    if (shown == nullptr) {
        const sg2d::SGSize size = canvas->getContentSize();
        shown = TextShow::create(int(size.width), 0, nullptr);
        if (shown == nullptr) return;
        shown->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
        shown->setPosition(sg2d::SGPoint(size.width / 2, kMessageTop));
        canvas->addChild(shown, 0, kMessageTag);
    } else {
        // appendXml adds to what is there, so the former message has to go first.
        shown->clear();
    }
    shown->appendXml(markup.c_str(), &kMessageAlignment);
}

int ManorFriendList::selectedOnPage() const { return list != nullptr ? list->getSelectedIndexOnPage() : -1; }

uint32_t ManorFriendList::getSelectedFriendId() const {
    const int at = selectedOnPage();
    // The index is checked against the entries before use; 0 stands for no selection.
    return at >= 0 && size_t(at) < entries.size() ? entries[size_t(at)].friendId : 0;
}

void ManorFriendList::deselect() {
    if (list == nullptr) return;
    if (ui::UIListItem* row = list->getItemAt(list->getSelectedIndex())) row->setSelected(false, false);
}

// True means that the name was one of the list's page buttons and the click is used up; before the
// first page there is no list and the answer is false.
bool ManorFriendList::handleClick(const std::string& name) { return list != nullptr && list->onScrollButton(name); }

ManorFriendListItem* ManorFriendList::findItem(uint32_t friendId) const {
    if (list == nullptr) return nullptr;
    for (size_t i = 0; i < entries.size(); ++i) {
        // The list holds the shown page only: its rows are the entries.
        if (entries[i].friendId == friendId) return dynamic_cast<ManorFriendListItem*>(list->getItemAt(int(i)));
    }
    return nullptr;
}

void ManorFriendList::hideWaterMark(uint32_t friendId) {
    ManorFriendListItem* row = findItem(friendId);
    // Only the picture is hidden. The entry keeps its flag, so the mark's next state comes from
    // the flag in the next page read.
    if (row != nullptr && row->getWaterMark() != nullptr) row->getWaterMark()->setVisible(false);
}

void ManorFriendList::requestPages(int, int, int firstPage) {
    // firstPage counts from 0, so index 0 asks for page 1.
    SendHandler::sendManor6303(kPageSize, uint8_t(firstPage + 1));
    notice::startWaiting();
}

}  // namespace quorvel
