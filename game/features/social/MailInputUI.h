// The compose page of the mail window (tab 2): a letter to a role by name
// ("column1", at most 10 characters), a text of at most 100 characters and
// at most two items from the bag shown beside it (the bag panel in its mail
// mode). Items are attached through a bag cell's item popup (its attach
// action reaches MailMenuUI::addAttachment) and taken back through an
// attachment's popup or by dragging its icon out of the letter. Attaching
// changes no bag model: only the bag panel's shown counts go down. The
// recipient, text and attachments live as long as the page; a sent mail
// clears the text and the attachments.
//
//   page->setRecipient("Rowan");
//   page->addAttachment(bagItem, 2);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/base/QVNode.h"
#include "game/ui/ActionListener.h"
#include "game/ui/FriendNameCallBack.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ItemShow;
class Packsack;
class PropItemDisplay;
class SendMailRequest;
class TextInputAreaUI;

class MailInputUI : public qv::QVNode,
                    public ui::UECompTouchListener,
                    public ui::ActionListener,
                    public FriendNameCallBack {
public:
    static constexpr const char* kLayout = "shejiao/ui_youjianfa.gui.xml";
    static constexpr int kMaxAttachments = 2;
    static constexpr uint16_t kRecipientLimit = 10;
    static constexpr int kTextLimit = 100;
    static constexpr int kBagDragType = 2, kAttachmentDragType = 3;
    static constexpr const char* kTitle = "mail";
    static constexpr const char* kItemCommand = "item";

    static MailInputUI* create();
    ~MailInputUI() override;

    bool init() override { return true; }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onDragStop(qv::UICompoment* target, qv::UICompoment* source) override;
    void onDragStart(qv::UICompoment* source) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onFriendName(const std::string& name) override;
    void onFriendNameWithValue(const std::string& name, int value) override;

    void setRecipient(const std::string& name);
    std::string getRecipient() const;
    Packsack* getPacksack() const { return bag; }
    TextInputAreaUI* getTextArea() const { return textArea; }

    // Merges with an attachment of the same item; false (6:7) for a third.
    bool addAttachment(PropItemDisplay* bagItem, int count);
    // Only the record itself; false for any other.
    bool removeAttachment(PropItemDisplay* attachment);
    // removeAttachment and the bag cell shows its full count again.
    bool takeBack(PropItemDisplay* attachment);
    void onMailSent();
    // Sends the letter; false when a local check refused it.
    bool sendMail();

    // The count the bag panel shows in a cell: the bag's count less what
    // is attached of that item; -1 for an empty cell.
    int getBagCellCount(int cell) const;
    // Redraws the bag cell's count.
    void showCellCount(int cell);
    size_t getAttachmentCount() const { return attachments.size(); }
    PropItemDisplay* getAttachment(size_t i) const { return i < attachments.size() ? attachments[i] : nullptr; }
    ItemShow* getAttachmentIcon(int i) const { return i >= 0 && i < kMaxAttachments ? icons[i] : nullptr; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    MailInputUI() = default;
    bool build();
    void refreshAttachmentIcons();
    void openAttachmentPopup(size_t index);
    void pickFriend();

    ui::UESurfaceNode* surface = nullptr;
    Packsack* bag = nullptr;
    TextInputAreaUI* textArea = nullptr;
    std::vector<PropItemDisplay*> attachments;  // each owned
    ItemShow* icons[kMaxAttachments] = {};
};

}  // namespace quorvel
