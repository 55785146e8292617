// The chat window's item and pet picker: the bag page (the bag screen in
// its chat mode) and the pet-card page, switched by two keep-checked
// toggles. The pet-card list is asked from the server (0x6600) only while
// the chat window holds none; the window keeps the answer for later
// pickers. A chosen item or pet card hands its link back through
// insertItemLink / insertPetLink, which close the picker.
//
//   getMenuManage()->addMenu(quorvel::SelectItem::create(getMenuManage()), 0);
//
// It stops listening for 0x6601 when it dies, so a late answer reaches no
// closed picker.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/ItemLinkTarget.h"
#include "game/ui/PetLinkTarget.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

namespace chat {
struct DialogMaker;
}

class MenuManage;

class SelectItem : public MenuController,
                   public ui::UECompTouchListener,
                   public NetPackageListener,
                   public ItemLinkTarget,
                   public PetLinkTarget {
public:
    static constexpr const char* kLayout = "liaotian/ui_shangkuang.gui.xml";
    static constexpr uint8_t kBagTab = 0, kPetTab = 1, kNoTab = 255;

    // Autoreleased; null without its layout.
    static SelectItem* create(MenuManage* stack);
    ~SelectItem() override;

    void showTab(uint8_t t);
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void insertItemLink(uint64_t unitId, const std::string& text, uint32_t colour, uint8_t flag) override;
    void insertPetLink(uint32_t low, uint32_t high, const std::string& text, uint32_t colour) override;
    void close() override { requestClose(); }

    uint8_t getTab() const { return tab; }
    sg2d::SGNode* getBagPage() const { return bagPage; }
    sg2d::SGNode* getPetPage() const { return petPage; }
    bool isWaitingForPets() const { return waitingForPets; }
    ui::UESurfaceNode* getSurface() const { return surface; }

    // Makes the pet-card page from the chat window's list; set by the pet
    // feature. Without one the pet tab shows no page.
    using PetPageFactory = sg2d::SGNode* (*)();
    static void setPetPageFactory(PetPageFactory factory);

private:
    friend struct chat::DialogMaker;
    SelectItem() = default;
    void dropPage(sg2d::SGNode*& page);

    ui::UESurfaceNode* surface = nullptr;
    MenuManage* stack = nullptr;
    sg2d::SGNode* bagPage = nullptr;
    sg2d::SGNode* petPage = nullptr;
    uint8_t tab = kNoTab;
    bool waitingForPets = false;
};

}  // namespace quorvel
