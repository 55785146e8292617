// The inbox page of the mail window (tab 1): the server's pages of mails,
// 25 a page, in a paged list whose page buttons are copies of the row
// template; the selected mail's sender and text (links in the text open in
// the browser), its days left, its attachments and amounts, and the take,
// delete, reply and write buttons. Every showing asks for the first page;
// the replies come through the mail window (MailMenuUI), which hands them
// here.
//
//   quorvel::MailListUI* inbox = quorvel::MailListUI::create();
//   window->addChild(inbox);
//   inbox->init();   // asks for page 0
//
// The page owns the page and the mail it holds; the rows point into the
// page's entries, which live until the next page. A row's picture is made
// as it scrolls into view (scrollRows). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/base/QVNode.h"
#include "game/net/MailListReponse.h"
#include "game/ui/ActionListener.h"
#include "game/ui/PageRequest.h"
#include "game/ui/ScrollRows.h"
#include "game/ui/TextLinkListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MailInfoReponse;
class MailRecord;
class UnitId;

class MailListUI : public qv::QVNode,
                   public ui::UECompTouchListener,
                   public ui::PageRequest,
                   public ui::ActionListener,
                   public TextLinkListener {
public:
    static constexpr const char* kLayout = "shejiao/ui_youjian_shou.gui.xml";
    static constexpr int kItemsPerPage = 25;
    static constexpr const char* kDeleteCommand = "deletemail";
    static constexpr const char* kBackCommand = "back";

    static MailListUI* create();
    ~MailListUI() override;

    bool init() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void requestPages(int itemsPerPage, int pageCount, int firstPage) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onTextLinkClicked(const std::string& link, const sg2d::SGPoint& worldPoint) override;

    // Takes over one reference of each.
    void setMailList(MailListReponse* page);
    void setMailContent(MailInfoReponse* mail);
    // The take reply for mail `mailId`: only the open mail of that id loses
    // its attachments and offers its deletion.
    void onAttachmentsTaken(const UnitId& mailId, const std::string& note);
    void removeMail(const UnitId& id);
    // The guide's condition: 1 selected, -1 no such mail, 0 no page yet.
    int selectMail(int kind, const std::string& name);

    // The mail's text as markup: the sender's and the text's own words
    // escaped, each web address in the text a link of its own.
    static std::string contentMarkup(const std::string& sender, const std::string& text);

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UIScrollList* getList() const { return list; }
    // The shown page's rows, by place on the page, filled as they scroll
    // into view.
    ui::ScrollRows& scrollRows() { return rows; }
    MailRecord* getOpenMail() const;
    size_t getEntryCount() const { return entries.size(); }
    MailListReponse::Entry* getEntry(size_t i) const { return i < entries.size() ? entries[i].get() : nullptr; }

private:
    MailListUI() = default;
    bool build();
    void showList(int totalPages, int currentPage, int count);
    // After the list shows another page or loses a row: the rows in view
    // filled now, the others as they scroll in.
    void watchRows();
    void fillRow(int place);
    void showMailContent();
    void showAttachments();
    void askDelete(const std::string& text);
    void openAttachment(size_t index);
    int selectedDaysLeft() const;

    ui::UESurfaceNode* surface = nullptr;
    MailListReponse* page = nullptr;
    MailInfoReponse* openMail = nullptr;
    std::vector<std::unique_ptr<MailListReponse::Entry>> entries;
    ui::UIScrollList* list = nullptr;
    ui::ScrollRows rows;
    std::unique_ptr<UnitId> pendingDelete;
};

}  // namespace quorvel
