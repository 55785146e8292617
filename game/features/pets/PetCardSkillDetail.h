// One skill of one pet card in detail: its picture, name, kind, a number,
// its description, and either the price of learning it (gold or diamonds)
// with the learn button or the server's text on why it cannot be learned
// yet. Learning hands the changed card to the hub, plays a sound and asks
// for the detail again; every detail asks the skill page to redraw too.
//
//   if (auto* w = quorvel::PetCardSkillDetail::create(cardId, skillId)) stack->addMenu(w, 0);
//
// Opened by the skill page on its own stack. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/net/PetCardReplies.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PetCardSkillDetail : public MenuController,
                           public ui::ActionListener,
                           public NetPackageListener,
                           public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "zhaohuan/ui_zhaohuan2.gui.xml";
    static constexpr int kTextTag = 100;
    static constexpr uint8_t kCostPanel = 1, kConditionPanel = 2;
    static constexpr uint8_t kGold = 1, kDiamonds = 2;
    static constexpr const char* kLearnSound = "bsxq";

    // Autoreleased; null without its layout. Asks for the detail at once.
    static PetCardSkillDetail* create(uint64_t cardId, uint32_t skillId);
    ~PetCardSkillDetail() override;

    bool init() override;
    void close() override;
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const PetCardSkillDetailResponse* getDetail() const { return skillDetail.get(); }

private:
    PetCardSkillDetail(uint64_t cardId, uint32_t skillId) : cardId(cardId), skillId(skillId) {}
    void askDetail();
    void refresh();
    void onDetail(NetPackage* packet);
    void onLearned(NetPackage* packet);

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<PetCardSkillDetailResponse> skillDetail;
    uint64_t cardId = 0;
    uint32_t skillId = 0;
};

}  // namespace quorvel
