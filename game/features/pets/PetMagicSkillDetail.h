// One magic skill of one pet card in detail: its picture, name, state,
// a number and two texts. It only shows; closing is its one action. The
// magic array's skill icons and the magic skill list open it.
//
//   if (auto* w = quorvel::PetMagicSkillDetail::create(cardId, skillId)) hud->addMenu(w, 0);
//
// A refused detail shows the server's text in red and leaves the layout as
// loaded. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/net/PetCardReplies.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PetMagicSkillDetail : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    // The pet-card skill detail's layout.
    static constexpr const char* kLayout = "zhaohuan/ui_zhaohuan2.gui.xml";
    static constexpr int kTextTag = 100;
    // Table 1: the state's words, 0 and any other value.
    static constexpr int kStateZeroText = 104, kStateOtherText = 261;

    // Autoreleased; null without its layout. Asks for the detail at once.
    static PetMagicSkillDetail* create(uint64_t cardId, uint32_t skillId);
    ~PetMagicSkillDetail() override;

    bool init() override;
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const PetMagicSkillDetailResponse* getDetail() const { return skillDetail.get(); }

private:
    PetMagicSkillDetail(uint64_t cardId, uint32_t skillId);
    void refresh();

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<PetMagicSkillDetailResponse> skillDetail;
    uint64_t cardId = 0;
    uint32_t skillId = 0;
};

}  // namespace quorvel
