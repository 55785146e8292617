// The pet-card page of the chat's item and pet picker (SelectItem): one row
// per card of the list the chat window keeps, the active card repeated in
// the top panel. A tap on a card asks for its details and opens the card's
// detail window in its chat mode on the picker's stack, whose chat button
// puts the card into the chat input. The picker makes the page through the
// factory the chat feature registers:
//
//   quorvel::SelectItem::setPetPageFactory(&quorvel::ChatSelectPetUI::makePage);
//
// Without a chat window or its list the page stays empty and hears nothing.
// It lives and goes with the picker (its close does nothing). Main thread
// only.
#pragma once

#include <string>
#include <vector>

#include "game/net/NetPackageListener.h"
#include "game/net/PetCardReplies.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ChatSelectPetUI : public MenuController, public ui::UECompTouchListener, public NetPackageListener {
public:
    static constexpr const char* kLayout = "liaotian/ui_huanshou_cha.gui.xml";
    static constexpr const char* kLockPicture = "peticon/lock.png";
    static constexpr const char* kMarkPicture = "ui_edit/res/big_picture/icon/icon12.png";
    static constexpr const char* kIconDirectory = "peticon";
    static constexpr int kLockZ = 100, kMarkZ = 101;
    static constexpr uint8_t kChatMode = 1;

    static ChatSelectPetUI* create();
    static sg2d::SGNode* makePage() { return create(); }
    ~ChatSelectPetUI() override;

    void close() override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const PetCardListResponse* getList() const { return list.get(); }
    // The first row, the layout's own (null before the page is built).
    qv_uiedit::UEComponent* getRowTemplate() const;
    // The card a row's or the top panel's icon shows, looked up by the
    // row's place in the page's list; null for none.
    const PetCardInfo* cardOf(sg2d::SGNode* icon) const;

private:
    ChatSelectPetUI() = default;
    bool build(const std::string& listBytes);
    void fill();
    void fillRow(qv_uiedit::UEComponent* row, const PetCardInfo& card);
    void fillTopPanel(const PetCardInfo& card);
    static sg2d::SGNode* putIcon(qv_uiedit::UEComponent* canvas, const PetCardInfo& card, bool mark);
    void openDetail(NetPackage* packet);
    const PetCardInfo* cardAt(int index) const;

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<PetCardListResponse> list;
    std::vector<qv_uiedit::UEComponent*> cardRows;  // the row of each card, in list order
    int topCard = -1;                                // the card the top panel shows
    bool listening = false;
};

}  // namespace quorvel
