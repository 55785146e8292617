/*
 * Draws the inbox from two server replies that it owns: a page of mails and one opened mail. A
 * page reply is moved into entries, which the list's rows point to, so the list is rebuilt or
 * trimmed whenever entries change. The opened mail is kept apart from the list, and each change to
 * it redraws the text, the days left, the attachments and the buttons. A deletion runs in steps:
 * the question stores the mail's id, the confirmed pop-up sends it, and the entry goes only when
 * removeMail() is called with that id.
 */
#include "game/features/social/MailListUI.h"

#include <cctype>
#include <utility>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/linux/SGUrlOpener.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/social/MListItem.h"
#include "game/features/social/MailInputUI.h"
#include "game/features/social/MailMenuUI.h"
#include "game/net/MailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SendHandler.h"
#include "game/net/UnitId.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PageButtonWord.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollList.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

// Text ids, each good only with its own table: 33 and 34 are looked up in kNpcMenu, 75 and 76 in
// kMenu, and the three ids below in kWarning.
constexpr int kPageBack = 33, kPageForward = 34, kDaysBefore = 75, kDaysAfter = 76;
constexpr int kDeleteWithItems = 4, kDeleteAsk = 5, kTakenText = 23;
constexpr int kLineSpacing = 4;
constexpr float kPageFontSize = 30;
// Order matters in both arrays: cell i shows attachment i, and the amount labels stand for
// secondNumber, thirdNumber and fourthNumber in turn.
constexpr const char* kAttachmentCells[] = {"fj1", "fj2"};
constexpr const char* kAmountLabels[] = {"shuliang", "shuliang1", "shuliang2"};

// Accepts a null surface and a name the layout lacks. The redraws call it before they add
// anything, or old icons and texts would pile up under the new ones.
void removeChildrenOf(ui::UESurfaceNode* surface, const char* name) {
    if (qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr) {
        c->removeAllChildrenWithCleanup(true);
    }
}

// Decides whether the attachment area shows. The amounts are stored unsigned but read as signed
// here, so 0xFFFFFFFF counts as -1 and does not open the area by itself.
bool hasAmounts(const MailRecord& m) {
    return int32_t(m.secondNumber) > 0 || int32_t(m.thirdNumber) > 0 || int32_t(m.fourthNumber) > 0;
}

// Decides the wording of the delete question. Any nonzero amount counts, so 0xFFFFFFFF, which
// hasAmounts() passes over, still brings the longer warning.
bool anyAmount(const MailRecord& m) { return m.secondNumber != 0 || m.thirdNumber != 0 || m.fourthNumber != 0; }

// A page button: a copy of the row template with a green underlined word.
sg2d::SGNode* pageButton(ui::UESurfaceNode* surface, int textId) {
    // Returns null when there is no decoder or the template cannot be copied.
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv_uiedit::UEComponent* clone =
        decoder != nullptr ? decoder->cloneComponent(surface, MListItem::kTemplate, 0) : nullptr;
    if (clone == nullptr) return nullptr;
    // build() hides the template, so the copy is made visible whatever state it was copied in.
    clone->setVisible(true);
    // Its inner controls would take the tap meant for the button.
    if (sg2d::SGArray* kids = clone->getContentChildren()) {
        for (uint32_t i = 0; i < kids->count(); ++i) {
            if (auto* c = dynamic_cast<qv::UICompoment*>(kids->objectAtIndex(i))) c->setTouchEnabled(false);
        }
    }
    ui::putPageButtonWord(clone, UITextLookup::get(UITextLookup::kNpcMenu, textId), kPageFontSize);
    return clone;
}

// The cast matters: mail text may hold bytes above 127, and a negative char passed to isalpha is
// undefined. Digits and signs do not count, so a scheme is a plain run of letters.
bool isSchemeChar(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Where the address whose "://" stands at `mark` ends: at the next space.
size_t addressEnd(const std::string& text, size_t mark) {
    size_t end = mark + 3;
    while (end < text.size() && !isSpace(text[end])) ++end;
    return end;
}

}  // namespace

// Only builds the page. The request for mails is left to init(), so that it can be sent again at
// each showing without building anything twice.
MailListUI* MailListUI::create() {
    return ui::SetUpMaker::setUpOrDrop(new MailListUI(), &MailListUI::build);
}

MailListUI::~MailListUI() {
    // An open question holds this page as its listener and would call a dead object if it outlived
    // it. The cast picks the ActionListener base, whose address differs from that of the page
    // itself under multiple inheritance.
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    if (page != nullptr) page->release();
    if (openMail != nullptr) openMail->release();
}

// Calls the base node's init by name, because this class's own init() sends a request. The call to
// showMailContent() with no mail open puts the page in its empty state, with the take, delete and
// reply buttons hidden.
bool MailListUI::build() {
    if (!sg2d::SGNode::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "MailListUI");
    if (surface == nullptr) return false;
    ui::passTouchesThrough(surface);
    ui::UESurfaceNode::setShown(surface, "nk2", false);
    ui::UESurfaceNode::setShown(surface, MListItem::kTemplate, false);
    showMailContent();
    return true;
}

bool MailListUI::init() {
    // Asks for one page of 25 mails, starting at page 0.
    SendHandler::sendMail4804(uint8_t(kItemsPerPage), 1, 0);
    notice::startWaiting();
    return true;
}

void MailListUI::requestPages(int itemsPerPage, int pageCount, int firstPage) {
    // The values travel narrowed: the page size and the page count must fit in 8 bits and the
    // first page in 16.
    SendHandler::sendMail4804(uint8_t(itemsPerPage), uint8_t(pageCount), uint16_t(firstPage));
    notice::startWaiting();
}

// The result points into the held reply, so it is good only until the next setMailContent().
MailRecord* MailListUI::getOpenMail() const { return openMail != nullptr ? &openMail->mail : nullptr; }

// A null page changes nothing. From entries.clear() until showList() empties the list, the old
// rows point at freed entries, so nothing that reads a row may be put between them.
void MailListUI::setMailList(MailListReponse* next) {
    if (next == nullptr) return;
    if (page != nullptr) page->release();
    page = next;
    entries.clear();
    // Each entry gets an allocation of its own, so its address stays fixed when removeMail()
    // erases another one and the vector shifts. The rows depend on that.
    for (MailListReponse::Entry& e : page->mails) entries.push_back(std::make_unique<MailListReponse::Entry>(std::move(e)));
    page->mails.clear();
    showList(page->firstHeader, page->secondHeader, int(entries.size()));
    if (!entries.empty()) {
        // List indexes run across all pages: on page 2 the first row is 2 * 25 = 50.
        list->selectIndex(page->secondHeader * kItemsPerPage, false);
    } else {
        showMailContent();
    }
}

void MailListUI::showList(int totalPages, int currentPage, int count) {
    // The list and its page buttons are made once, at the first page that arrives; later pages
    // only swap the rows.
    if (list == nullptr) {
        ui::UEPScrollPan* pane = surface->findScrollPan("nrk");
        qv::UIScrollView* view = pane != nullptr ? pane->getScrollView() : nullptr;
        qv_uiedit::UEComponent* templ = surface->findComponent(MListItem::kTemplate);
        if (view == nullptr || templ == nullptr) {
            sg2d::SGLogWarning("MailListUI: no list pane or row template");
            return;
        }
        list = ui::UIScrollList::create(view);
        list->setScrollButtons(pageButton(surface, kPageBack), pageButton(surface, kPageForward));
        const sg2d::SGSize row = templ->getContentSize();
        // One list page is 25 rows high. The row height is passed as a signed byte, so the
        // template must be no taller than 127.
        list->setPagedLayout(sg2d::SGSize(row.width, row.height * kItemsPerPage), int8_t(row.height), totalPages, 1,
                             this);
    } else {
        list->removeAllItems();
    }
    for (const std::unique_ptr<MailListReponse::Entry>& e : entries) {
        if (MListItem* item = MListItem::create(e.get(), surface)) {
            item->retain();  // the list takes a reference of its own
            list->addItem(item);
        }
    }
    // Given after the rows are added, so the count matches what the list holds. watchRows()
    // follows because the earlier row places no longer apply.
    list->setPageData(count, currentPage, totalPages, false);
    watchRows();
}

// Tells the row filler where the current rows lie and fills those in view. Must run after each
// change of rows or page, since the places, the row height and the offset are all measured here.
void MailListUI::watchRows() {
    qv::UIScrollView* view = ui::scrollViewOf(surface, "nrk");
    if (list == nullptr || view == nullptr) return;
    // The page's rows sit in the list, below the back button when it shows;
    // the forward button, when it shows, keeps its room below them.
    const int shown = int(list->getChildrenCount());
    // Capturing this is sound because rows is a member and ends with the page.
    rows.setBuilder([this](int place) { fillRow(place); });
    // The row height is the list's height shared out: 25 rows in 2000 give 80. An empty list gives
    // 0 instead of dividing by zero.
    rows.reset(view, shown, list->getPositionY(), float(shown > 0 ? list->getContentHeight() / shown : 0));
    sg2d::SGNode* forward = list->getDownButton();
    // A button without a parent is not on display and so takes no room.
    if (forward != nullptr && forward->getParent() != nullptr) rows.setRoomBelow(forward->getContentSize().height);
    rows.showInView();
}

// Rows are found by tag, which is their place on the page. A place with no row, or with a child of
// another type, is passed over.
void MailListUI::fillRow(int place) {
    if (auto* row = list != nullptr ? dynamic_cast<MListItem*>(list->getChildByTag(place)) : nullptr) row->fill();
}

// Null closes the mail. The previous one is released first, so a pointer kept from getOpenMail()
// is dead after this call.
void MailListUI::setMailContent(MailInfoReponse* mail) {
    if (openMail != nullptr) openMail->release();
    openMail = mail;
    showMailContent();
}

std::string MailListUI::contentMarkup(const std::string& sender, const std::string& text) {
    // A web address runs from its scheme to the next space; it is a link of
    // its own, escaped like the rest, and opens only through SGUrlOpener.
    // The markup keeps only an element's first text and its parser trims
    // the spaces at a text's ends, so every plain run stands in an element
    // of its own and a space between a run and a link is a <p/>.
    std::vector<std::string> runs;  // plain and link runs by turns: plain at even places, first and last
    std::string plain;
    size_t i = 0;
    while (i < text.size()) {
        const size_t mark = text.find("://", i);
        if (mark == std::string::npos) {
            plain += text.substr(i);
            break;
        }
        // Walks back over the letters before the mark. The bound i keeps it from reaching into
        // text already handled.
        size_t start = mark;
        while (start > i && isSchemeChar(text[start - 1])) --start;
        const size_t end = addressEnd(text, mark);
        // No letters before the mark means no scheme, so this stretch stays plain. It is added to
        // the current run, not pushed as a new one, to keep the plain and link runs in turn.
        if (start == mark) {
            plain += text.substr(i, end - i);
            i = end;
            continue;
        }
        plain += text.substr(i, start - i);
        runs.push_back(std::move(plain));
        // A moved-from string has no promised content, so it is emptied before it is used again.
        plain.clear();
        runs.push_back(text.substr(start, end - start));
        i = end;
    }
    // Pushed even when empty, so the last run is a plain one too. A text that is a single address
    // becomes three runs, the first and the last empty.
    runs.push_back(std::move(plain));
    std::string body;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& words = runs[r];
        // Odd places are links. The address is escaped once and serves both as the target and as
        // the words shown.
        if (r % 2 == 1) {
            const std::string address = qv::escapeMarkup(words);
            body += "<f color=\"ff66ccff\" link=\"" + address + "\">" + address + "</f>";
            continue;
        }
        // A space at the text's own ends is dropped, as in one plain text.
        const bool afterLink = r > 0;
        const bool beforeLink = r + 1 < runs.size();
        size_t first = 0;
        size_t last = words.size();
        while (first < last && isSpace(words[first])) ++first;
        while (last > first && isSpace(words[last - 1])) --last;
        // A run of nothing but spaces matters only between two links, where it becomes one space
        // element; before the first or after the last link it is dropped.
        if (first == last) {
            if (afterLink && beforeLink && !words.empty()) body += "<p/>";
            continue;
        }
        // However many spaces stood next to the link, one space element replaces them.
        if (afterLink && first > 0) body += "<p/>";
        body += "<a>" + qv::escapeMarkup(words.substr(first, last - first)) + "</a>";
        if (beforeLink && last < words.size()) body += "<p/>";
    }
    return "<f color=\"ffffffff\"><a>" + qv::escapeMarkup(sender) + ":</a><br/><p/><p/><a>" + body + "</a></f>";
}

// Redraws the whole content pane from the open mail, and with none open leaves it empty. Called
// for each new mail, and also when a page arrives without mails.
void MailListUI::showMailContent() {
    removeChildrenOf(surface, "innerframe2");
    MailRecord* mail = getOpenMail();
    ui::UEPCanvas* frame = surface->findCanvas("innerframe2");
    if (mail != nullptr && !mail->text.empty() && frame != nullptr) {
        TextShow* text = TextShow::create(frame->getWidth(), 0, nullptr);
        if (text != nullptr) {
            text->setLinkListener(this);
            if (qv::TextLayer* layer = text->getTextLayer()) layer->setLineSpacing(kLineSpacing);
            text->appendXml(contentMarkup(mail->title, mail->text).c_str(), nullptr);
            frame->addChild(text);
        }
    }
    // Stays empty without both an open mail and a selected row, which wipes the days of the mail
    // shown before.
    std::string days;
    if (mail != nullptr && list != nullptr && list->getSelectedItem() != nullptr) {
        days = qv::formatPlaceholders("{0%s}{1%d}{2%s}", UITextLookup::get(UITextLookup::kMenu, kDaysBefore),
                                      selectedDaysLeft(), UITextLookup::get(UITextLookup::kMenu, kDaysAfter));
    }
    surface->setLabelText("shxian", days);
    showAttachments();
}

// The days left come with the list entry, not with the opened mail, so they are read from the
// selected row; 0 when there is none.
int MailListUI::selectedDaysLeft() const {
    auto* row = dynamic_cast<MListItem*>(list != nullptr ? list->getSelectedItem() : nullptr);
    return row != nullptr && row->getEntry() != nullptr ? int(row->getEntry()->secondNumber) : 0;
}

void MailListUI::showAttachments() {
    // Cells and amounts are reset before the early conditions are looked at, so nothing of the
    // previous mail remains in a hidden or half-filled area.
    for (const char* cell : kAttachmentCells) removeChildrenOf(surface, cell);
    for (const char* label : kAmountLabels) surface->setLabelText(label, "0");
    MailRecord* mail = getOpenMail();
    // Either kind is enough: amounts of 0, 500 and 0 open the area with both cells empty.
    const bool area = mail != nullptr && (!mail->getAttachments().empty() || hasAmounts(*mail));
    ui::UESurfaceNode::setShown(surface, "nk2", area);
    if (area) {
        const std::vector<PropItemDisplay*>& items = mail->getAttachments();
        // Two is the number of cells in kAttachmentCells. An icon that cannot be made is skipped
        // and the other cell is still filled.
        for (size_t i = 0; i < items.size() && i < 2; ++i) {
            ui::UEPCanvas* cell = surface->findCanvas(kAttachmentCells[i]);
            ItemShow* icon = cell != nullptr ? ItemShow::create(-1, 1, sg2d::SGSize(0, 0), true) : nullptr;
            if (icon == nullptr) continue;
            icon->setItem(items[i]);
            cell->addChild(icon);
        }
        const uint32_t amounts[] = {mail->secondNumber, mail->thirdNumber, mail->fourthNumber};
        for (size_t i = 0; i < 3; ++i) {
            surface->setLabelText(kAmountLabels[i], qv::formatPlaceholders("{0%d}", int32_t(amounts[i])));
        }
    }
    // The mark follows secondFlag, which onAttachmentsTaken() also sets once the attachments are
    // gone.
    ui::UESurfaceNode::setShown(surface, "biaoshi", mail != nullptr && mail->secondFlag);
    ui::UESurfaceNode::setShown(surface, "delete", mail != nullptr);
    ui::UESurfaceNode::setShown(surface, "extraction", mail != nullptr);
    ui::UESurfaceNode::setShown(surface, "reply", mail != nullptr && mail->secondByte == 1);
}

// Routes a tap by the control's name in the layout. Names not known here are offered to the list,
// whose page buttons are among them.
void MailListUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    MailRecord* mail = getOpenMail();
    MailMenuUI* window = MailMenuUI::getInstance();
    if (name == "xiexin") {
        if (window != nullptr) window->switchTab(MailMenuUI::kComposeTab);
    } else if (name == "fj1" || name == "fj2") {
        openAttachment(name == "fj1" ? 0 : 1);
    } else if (name == "extraction") {
        // Without an id there is nothing to name in the request, so neither the request nor the
        // waiting notice starts.
        if (mail == nullptr || !mail->mailId) return;
        notice::startWaiting();
        SendHandler::sendMailTakeAttachment(*mail->mailId);
    } else if (name == "delete") {
        if (mail == nullptr) return;
        const bool withItems = !mail->getAttachments().empty() || anyAmount(*mail);
        askDelete(withItems ? UITextLookup::get(UITextLookup::kWarning, kDeleteWithItems) +
                                  UITextLookup::get(UITextLookup::kWarning, kDeleteAsk)
                            : UITextLookup::get(UITextLookup::kWarning, kDeleteAsk));
    } else if (name == "reply") {
        if (mail == nullptr || window == nullptr) return;
        // The name is copied before the tab changes, so the recipient does not depend on the open
        // mail lasting through the switch.
        const std::string to = mail->title;
        window->switchTab(MailMenuUI::kComposeTab);
        if (MailInputUI* compose = window->getComposePage()) compose->setRecipient(to);
    } else if (list != nullptr) {
        // The rows are measured again only when the list reports that it acted on the button.
        if (list->onScrollButton(name)) watchRows();
    }
}

// Needs both the mail's id and the item's own id, for the pop-up is made from the two; lacking
// either, the tap does nothing.
void MailListUI::openAttachment(size_t index) {
    MailRecord* mail = getOpenMail();
    if (mail == nullptr || !mail->mailId || index >= mail->getAttachments().size()) return;
    PropItemDisplay* item = mail->getAttachments()[index];
    if (item == nullptr || !item->unitId) return;
    MailMenuUI* window = MailMenuUI::getInstance();
    MenuManage* stack = window != nullptr ? window->getMenuManage() : nullptr;
    if (stack == nullptr) return;
    if (ItemDetail* popup = ItemDetail::createForMailItem(*mail->mailId, *item->unitId, 0)) stack->addMenu(popup, 0);
}

void MailListUI::askDelete(const std::string& text) {
    MailRecord* mail = getOpenMail();
    if (mail == nullptr || !mail->mailId) return;
    // The id is copied when the question is asked, so a yes deletes the mail asked about even if
    // another has been opened since. One id is held at a time, and a later question replaces it.
    pendingDelete = std::make_unique<UnitId>(*mail->mailId);
    PopUpNode::addPopUp(GameScene::currentPopUps(), kDeleteCommand, kBackCommand, text, this, 0, 0, 0, 0, false,
                        ui::kWhite);
}

void MailListUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    // Only the delete command confirms. The back command leaves the stored id unused until the
    // next question overwrites it.
    if (action == nullptr || action->getCommand() != kDeleteCommand || !pendingDelete) return;
    notice::startWaiting();
    SendHandler::sendMailDelete(*pendingDelete);
    // Dropped once sent, so a repeated event sends no second deletion.
    pendingDelete.reset();
}

void MailListUI::onAttachmentsTaken(const UnitId& mailId, const std::string& note) {
    MailRecord* mail = getOpenMail();
    // A slow reply for a mail no longer open changes and deletes nothing.
    if (mail == nullptr || !mail->mailId || !mail->mailId->equals(&mailId)) {
        sg2d::SGLogDebug("MailListUI: attachments taken from a mail not shown");
        return;
    }
    notice::stopWaiting();
    const std::string taken = UITextLookup::get(UITextLookup::kWarning, kTakenText);
    // The server's note is its own sentence: a space parts it from the
    // question, and it is escaped, for the pop-up reads markup.
    const bool parted = note.empty() || std::isspace(static_cast<unsigned char>(note.back())) != 0;
    askDelete(note.empty() ? taken : qv::escapeMarkup(note) + (parted ? "" : " ") + taken);
    // The local copy is emptied to match the server. A later tap on delete then finds no items or
    // amounts and asks the short question.
    mail->clearAttachments();
    mail->secondNumber = mail->thirdNumber = mail->fourthNumber = 0;
    mail->secondFlag = true;
    showAttachments();
}

void MailListUI::removeMail(const UnitId& id) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]->mailId || !entries[i]->mailId->equals(&id)) continue;
        MailRecord* mail = getOpenMail();
        // Worked out before the entry is erased, as is the row index: with first page 2 and i = 3
        // the list index is 2 * 25 + 3 = 53.
        const bool wasOpen = mail != nullptr && mail->mailId && mail->mailId->equals(&id);
        const int row = (list != nullptr ? list->getWindowFirstPage() : 0) * kItemsPerPage + int(i);
        // The list's row points at a freed entry from here until removeItem(). The redraw in
        // between is harmless because with no open mail it does not read the selected row.
        entries.erase(entries.begin() + long(i));
        // The deleted mail's take and delete buttons must not stay on.
        if (entries.empty() || wasOpen) setMailContent(nullptr);
        if (list != nullptr && list->removeItem(row)) watchRows();
        return;
    }
}

// Searches the shown page only, and the first entry that matches both kind and name wins. An empty
// page answers -1, the same as a name that is not there.
int MailListUI::selectMail(int kind, const std::string& name) {
    if (page == nullptr) return 0;
    if (entries.empty()) return -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->thirdByte != kind || entries[i]->firstText != name) continue;
        if (list != nullptr) {
            list->selectIndex(list->getWindowFirstPage() * kItemsPerPage + int(i), false);
            watchRows();
        }
        return 1;
    }
    return -1;
}

void MailListUI::onTextLinkClicked(const std::string& link, const sg2d::SGPoint&) {
    if (!sg2d::SGUrlOpener::openURL(link)) sg2d::SGLogWarning("MailListUI: a link that does not open was refused");
}

}  // namespace quorvel
