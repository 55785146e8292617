/*
 * Shows one tab of the picker at a time: a page is built when its tab is entered and destroyed
 * when the other tab takes over. The pet tab needs a list held by the chat window, so showTab may
 * do no more than ask for it and leave the current tab alone; onReceived then stores the answer
 * and calls showTab again. Links chosen in a page are passed on to the chat window, and the picker
 * closes.
 */
#include "game/features/chat/SelectItem.h"

#include "engine/platform/SGCommon.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/chat/ChatDialogMaker.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/net/NetPackage.h"
#include "game/net/PetCardListRequest.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

constexpr uint16_t kPetList = PetCardListRequest::kReply;
SelectItem::PetPageFactory s_petPage = nullptr;

void check(ui::UESurfaceNode* surface, const char* name, bool on) {
    if (ui::UEPToggleButton* t = surface->findToggleButton(name)) t->setChecked(on);
}

}  // namespace

void SelectItem::setPetPageFactory(PetPageFactory factory) { s_petPage = factory; }

SelectItem* SelectItem::create(MenuManage* stack) {
    auto* made = new SelectItem();
    made->stack = stack;
    return chat::DialogMaker::make(made, kLayout, "SelectItem", [](SelectItem* d) {
        for (const char* name : {"bagbutton", "huanshoubutton"}) {
            if (ui::UEPToggleButton* t = d->surface->findToggleButton(name)) t->setKeepChecked(true);
        }
        d->showTab(kBagTab);
    });
}

SelectItem::~SelectItem() { SendHandler::removeListener(kPetList, this); }

// Takes the field by reference so that it ends up null. showTab builds a page only when its field
// is null, so a stale pointer left here would keep that page from being built again.
void SelectItem::dropPage(sg2d::SGNode*& page) {
    if (page == nullptr) return;
    page->removeFromParentAndCleanup(true);
    page = nullptr;
}

void SelectItem::showTab(uint8_t t) {
    // The field starts at kNoTab (255), so the first showTab(kBagTab) from create gets past this
    // test and builds the bag page.
    if (t == tab) return;
    if (t == kPetTab) {
        ChatRoomUI* window = ChatRoomUI::getInstance();
        if (window == nullptr || window->getPetList() == nullptr) {
            check(surface, "huanshoubutton", false);
            // One request at a time: a second tap before the answer shows the waiting notice
            // again, but adds no listener and sends nothing.
            if (!waitingForPets) {
                SendHandler::addListener(kPetList, this);
                PetCardListRequest request;
                SendHandler::sendRequest(&request);
                waitingForPets = true;
            }
            notice::startWaiting();
            return;
        }
        dropPage(bagPage);
        if (petPage == nullptr && s_petPage != nullptr) {
            petPage = s_petPage();
            if (petPage != nullptr) addChild(petPage);
        }
        if (petPage == nullptr) sg2d::SGLogWarning("SelectItem: no pet-card page to show");
    } else if (t == kBagTab) {
        dropPage(petPage);
        if (bagPage == nullptr) {
            bagPage = RoleBag::create(stack, RoleBag::kModeChatPicker);
            if (bagPage != nullptr) addChild(bagPage);
        }
    } else {
        return;
    }
    // Reached even when the page could not be made: the tab is then current with nothing in it,
    // and the toggles follow it.
    tab = t;
    check(surface, "bagbutton", tab == kBagTab);
    check(surface, "huanshoubutton", tab == kPetTab);
}

void SelectItem::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
    } else if (name == "but") {
        if (RoleBag* bag = RoleBag::getInstance()) bag->onComponentClicked(name, component);
    } else if (name == "bagbutton") {
        showTab(kBagTab);
    } else if (name == "huanshoubutton") {
        showTab(kPetTab);
    }
}

void SelectItem::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != kPetList) return;
    // An answer ends the wait even when it is a refusal, so the next tap on the pet tab can ask
    // again.
    SendHandler::removeListener(kPetList, this);
    waitingForPets = false;
    if (notice::refused(packet)) return;
    // The list is kept as it came; the pet-card page reads it.
    std::string list;
    list.reserve(packet->remaining());
    while (packet->remaining() > 0 && packet->isValid()) list.push_back(char(packet->readByte()));
    if (ChatRoomUI* window = ChatRoomUI::getInstance()) window->setPetList(std::move(list));
    notice::stopWaiting();
    showTab(kPetTab);
}

void SelectItem::insertItemLink(uint64_t unitId, const std::string& text, uint32_t colour, uint8_t flag) {
    if (ChatRoomUI* window = ChatRoomUI::getInstance()) window->insertItemLink(unitId, text, colour, flag);
    close();
}

void SelectItem::insertPetLink(uint32_t low, uint32_t high, const std::string& text, uint32_t colour) {
    if (ChatRoomUI* window = ChatRoomUI::getInstance()) window->insertPetLink(low, high, text, colour);
    close();
}

}  // namespace quorvel
