// The magic skills of one pet card: up to four, each its icon (grey while
// unlearned) and the server's text; a touched icon opens that skill's
// detail. The card detail opens it for its card and hides meanwhile; this
// window shows its opener again when it goes, unless the opener is gone
// already.
//
//   if (auto* w = quorvel::PetMagicSkill::create(card.cardId, detail)) hud->addMenu(w, 0);
//
// A refused list closes it. Main thread only.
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
#include "game/ui/WeakRef.h"

namespace quorvel {

class PetMagicSkill : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "zhaohuan/ui_zhaohuan11.gui.xml";
    static constexpr int kSkills = 4;
    static constexpr int kNoSkill = -1;
    static constexpr int kTextTag = 100;

    // Autoreleased; null without its layout. `opener` (a window that is an
    // action listener, may be null) is held by a weak link.
    static PetMagicSkill* create(uint64_t cardId, MenuController* opener);
    ~PetMagicSkill() override;

    bool init() override;
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    const PetMagicSkillInfoResponse* getSkillInfo() const { return skillInfo.get(); }

private:
    PetMagicSkill(uint64_t cardId, MenuController* opener);
    void refresh();

    ReplyHolder<PetMagicSkillInfoResponse> skillInfo;
    ui::UESurfaceNode* surface = nullptr;
    uint64_t cardId = 0;
    // The opener is touched only while its weak link says it lives.
    ui::WeakRef<ui::ActionListener> openerAlive;
    MenuController* opener = nullptr;
};

}  // namespace quorvel
