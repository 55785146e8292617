// The skill page of one pet card: its five skill slots (four learned, the
// fifth a candidate), the price of rerolling the candidate, and learning
// it in place of the fourth. Rerolling asks for a preview text first and
// goes on only after its pop-up is confirmed; a touched skill opens its
// detail window.
//
//   if (auto* page = quorvel::PetCardSkill::create(&card)) stack->addMenu(page, 0);
//
// Opened by the card detail with a copy of its card; going away it asks
// for the card's detail again, so the hub reopens it with fresh values.
// Its pop-up closes with it. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "game/features/pets/PetCardPage.h"
#include "game/net/PetCardReplies.h"
#include "game/net/ResponseDecoding.h"

namespace quorvel {

class PetCardSkill : public PetCardPage {
public:
    static constexpr const char* kLayout = "zhaohuan/ui_zhaohuan7.gui.xml";
    static constexpr size_t kSlots = PetCardSkillResponse::kSlots;
    static constexpr int kResetPopUpId = 9;
    static constexpr const char* kResetCommand = "reset";
    static constexpr const char* kCancelCommand = "cancle";
    static constexpr const char* kLearnSound = "shopbuyitem";
    // The plus mark stands this far in from the canvas's top right.
    static constexpr float kPlusInset = 10;

    // Autoreleased; null without its layout. With a card it takes a copy
    // and asks for the card's skills.
    static PetCardSkill* create(const PetCardInfo* card);
    ~PetCardSkill() override;

    bool init() override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    void onCardSelected(PetCardInfo* card) override;
    void onCardsSelected(const std::vector<PetCardInfo*>&) override {}
    PetCardInfo* getSelectedCard() override { return nullptr; }
    std::vector<PetCardInfo*> getSelectedCards() override { return {}; }

    const PetCardInfo* getCard() const { return card.get(); }
    const PetCardSkillResponse* getSkills() const { return skills.get(); }

private:
    friend class PetCardPage;  // makes it (createOn)
    PetCardSkill() = default;
    void drawCard(const char* levelForm);
    void drawSlot(size_t index);
    void showResetPrice(uint32_t price);
    void onSkills(NetPackage* packet);
    void onResetPreview(NetPackage* packet);
    void onReset(NetPackage* packet);
    void onLearned(NetPackage* packet);
    void openSkillDetail(size_t index);
    // A request about the page's card, with the wait shown.
    template <class Request>
    void ask();

    ReplyHolder<PetCardSkillResponse> skills;
};

}  // namespace quorvel
