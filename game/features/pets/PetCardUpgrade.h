// The upgrade page: up to six material cards fed to one card. Choosing
// materials (through the card selection window) asks the server for a
// preview of the gain, shown beside the card's values with the summed
// cost and experience; the upgrade button confirms, after a pop-up when a
// valuable material (grade 3 to 14) would be used up. The result replaces
// the page's card and empties the slots.
//
//   if (auto* page = quorvel::PetCardUpgrade::create(&cardWithBonus)) stack->addMenu(page, 0);
//
// Opened by the card detail; going away it asks for the card's detail
// again, so the hub reopens it with fresh values. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/features/pets/PetCardPage.h"

namespace quorvel {

struct PetCardUpSourceInfo;

class PetCardUpgrade : public PetCardPage {
public:
    static constexpr const char* kLayout = "zhaohuan/ui_zhaohuan6.gui.xml";
    static constexpr size_t kSlots = 6;
    static constexpr int kChainTag = 200;
    // Materials of these grades are used up only after the pop-up.
    static constexpr uint8_t kAskFromGrade = 3, kAskToGrade = 14;
    static constexpr int kAskPopUpId = 9;
    static constexpr const char* kConfirmCommand = "upgrade";
    static constexpr const char* kCancelCommand = "cancle";
    // Table 1: the pop-up, no card, at the top level.
    static constexpr int kAskText = 223, kNoCardText = 227, kTopLevelText = 230;
    static constexpr const char* kUpgradeSound = "bsxq";
    static constexpr const char* kLevelUpAnimation = "uieffect/chongwu/lvup1.zip/output/leup.xml";
    static constexpr const char* kLevelUpSprite = "lvup";

    // Autoreleased; null without its layout. With a card it takes a copy.
    static PetCardUpgrade* create(const PetCardInfo* card);
    ~PetCardUpgrade() override;

    bool init() override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    void onCardSelected(PetCardInfo* card) override;
    void onCardsSelected(const std::vector<PetCardInfo*>& cards) override;
    std::vector<PetCardInfo*> getSelectedCards() override;

    const std::vector<std::unique_ptr<PetCardUpSourceInfo>>& getMaterials() const { return materials; }

private:
    friend class PetCardPage;  // makes it (createOn)
    PetCardUpgrade() = default;
    void drawCard();
    void sendPreview();
    void onPreview(NetPackage* packet);
    void onUpgraded(NetPackage* packet);
    void confirm();

    std::vector<std::unique_ptr<PetCardUpSourceInfo>> materials;
};

}  // namespace quorvel
