// One row of the inbox: a copy of the layout's row template "xinjian0"
// showing a mail's icon ("youjian" 7 unread, 10 read, 6 another kind) and
// its caption in the matching colour. The first selection marks the mail
// read and asks for its content (0x4806); later ones ask nothing. The
// copy, the costly part, is made by fill() (the inbox calls it as the row
// scrolls into view); until then the row is placed and selectable, and its
// state is drawn when the copy comes.
//
//   list->addItem(quorvel::MListItem::create(&page->mails[i], surface));
//   ... row->fill();   // as it comes into view
//
// The entry belongs to the inbox's held page, which outlives the rows.
// Main thread only.
#pragma once

#include <cstdint>

#include "game/net/MailListReponse.h"
#include "game/ui/UIListBaseItem.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MListItem : public ui::UIListBaseItem {
public:
    static constexpr const char* kTemplate = "xinjian0";
    static constexpr const char* kIconImage = "youjian";
    static constexpr int kUnreadIcon = 7, kReadIcon = 10, kOtherIcon = 6;
    static constexpr uint32_t kUnreadRgb = 0xffff00, kReadRgb = 0x999999, kOtherRgb = 0x0afcfd;

    static MListItem* create(MailListReponse::Entry* entry, ui::UESurfaceNode* surface);

    void setSelected(bool selected, bool quiet = false) override;
    // Makes the row's copy of the template unless it has one; false when
    // it cannot.
    bool fill();
    bool isFilled() const { return content != nullptr; }
    void setItemSize(const sg2d::SGSize& size) override;

    // The icon number and caption colour of an entry.
    static int iconOf(const MailListReponse::Entry& e);
    static uint32_t colourOf(const MailListReponse::Entry& e);

    MailListReponse::Entry* getEntry() const { return entry; }
    int getShownIcon() const { return shownIcon; }
    uint32_t getShownColour() const { return shownColour; }
    qv_uiedit::UEComponent* getContent() const { return content; }

private:
    explicit MListItem(MailListReponse::Entry* entry) : entry(entry) {}
    void redraw();

    MailListReponse::Entry* entry;
    // The inbox's layout, which holds the list and so outlives its rows.
    ui::UESurfaceNode* surface = nullptr;
    qv_uiedit::UEComponent* content = nullptr;
    ui::UEPToggleButton* toggle = nullptr;
    qv_uiedit::UEComponent* icon = nullptr;
    qv_uiedit::UEComponent* caption = nullptr;
    int shownIcon = 0;
    uint32_t shownColour = 0;
};

}  // namespace quorvel
