// The evolution page: a card and its next stage side by side, the material
// its evolution needs ("name X count") and five slots for the material
// cards, chosen through the card selection window. The evolve button sends
// the card and its materials; the result closes the page, which then opens
// the evolved card's detail under the level-up animation.
//
//   if (auto* page = quorvel::PetCardEvolution::create(&cardWithBonus)) stack->addMenu(page, 0);
//
// Opened by the card detail; closed without evolving it asks for the
// card's detail again. The selection window reads the material it names.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/features/pets/PetCardPage.h"
#include "game/net/ResponseDecoding.h"

namespace quorvel {

class PetCardEvoConfirmResponse;
struct PetCardEvoStage;

class PetCardEvolution : public PetCardPage {
public:
    static constexpr const char* kLayout = "zhaohuan/ui_zhaohuan5.gui.xml";
    static constexpr size_t kSlots = 5;
    // evolveState: no materials may be chosen.
    static constexpr uint8_t kNoMaterials = 2;
    // Table 1: no card, nothing may be chosen.
    static constexpr int kNoCardText = 226, kClosedText = 228;
    static constexpr const char* kEvolvedSound = "jinhua";
    static constexpr const char* kLevelUpAnimation = "uieffect/chongwu/lvup2.zip/output/leup.xml";
    static constexpr const char* kLevelUpSprite = "gif";

    // Autoreleased; null without its layout. With a card it takes a copy
    // and asks for the preview.
    static PetCardEvolution* create(const PetCardInfo* card);
    ~PetCardEvolution() override;

    bool init() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    void onCardSelected(PetCardInfo* card) override;
    void onCardsSelected(const std::vector<PetCardInfo*>& cards) override;
    std::vector<PetCardInfo*> getSelectedCards() override;

    // The last preview's material, read by the selection window.
    const std::string& getMaterialName() const { return materialName; }
    uint8_t getMaterialClass() const { return materialClass; }
    uint16_t getMaterialCount() const { return materialCount; }
    uint8_t getEvolveState() const { return evolveState; }
    const std::vector<std::unique_ptr<PetCardInfo>>& getMaterials() const { return materials; }
    PetCardEvoConfirmResponse* getConfirmReply() const { return confirmReply.get(); }

private:
    friend class PetCardPage;  // makes it (createOn)
    PetCardEvolution() = default;
    void drawStage(int side, const PetCardEvoStage& stage);
    void onPreview(NetPackage* packet);
    void onEvolved(NetPackage* packet);
    void openEvolvedDetail();

    uint8_t materialClass = 0;
    uint16_t materialCount = 0;
    std::string materialName;
    uint8_t evolveState = 0;
    std::vector<std::unique_ptr<PetCardInfo>> materials;
    ReplyHolder<PetCardEvoConfirmResponse> confirmReply;
};

}  // namespace quorvel
