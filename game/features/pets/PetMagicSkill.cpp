/*
 * Lists the magic skills of one card, an icon and a text for each, and opens a skill's detail when
 * its icon is touched. The constructor registers for the reply, init loads the layout and sends
 * the request, and onReceived stores the answer in skillInfo for refresh to draw. The canvas tag
 * carries the skill id from refresh to the click handler and is kNoSkill until a skill is drawn.
 */
#include "game/features/pets/PetMagicSkill.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/pets/PetCardViews.h"
#include "game/features/pets/PetMagicSkillDetail.h"
#include "game/features/pets/PetSkillViews.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

constexpr int kAlignLeft = 0;

std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

}  // namespace

// The opener is held twice: the plain pointer is for the call in the destructor, openerAlive tells
// whether that call may be made. A null opener, or one that is not an ActionListener, leaves
// openerAlive empty.
PetMagicSkill::PetMagicSkill(uint64_t cardId, MenuController* opener)
    : cardId(cardId), openerAlive(dynamic_cast<ui::ActionListener*>(opener)), opener(opener) {
    // Registered before init sends the request, so the reply finds its listener. The destructor
    // removes it again, also when init failed.
    SendHandler::addListener(msg::pets::kMagicSkillsReply, this);
}

PetMagicSkill* PetMagicSkill::create(uint64_t cardId, MenuController* opener) {
    return ui::inited(new PetMagicSkill(cardId, opener));
}

PetMagicSkill::~PetMagicSkill() {
    // The opener becomes visible again however this window ends, but it is touched only while
    // openerAlive still holds it.
    if (openerAlive.get() != nullptr) opener->setVisible(true);
    SendHandler::removeListener(msg::pets::kMagicSkillsReply, this);
}

bool PetMagicSkill::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "PetMagicSkill");
    if (surface == nullptr) return false;
    for (int i = 1; i <= kSkills; ++i) {
        // Set before the request goes out: a touch before the reply must find kNoSkill, or the
        // canvas's initial tag would be taken for a skill id.
        if (qv_uiedit::UEComponent* canvas = surface->findComponent(numbered("c", i))) canvas->setTag(kNoSkill);
    }
    PetMagicSkillInfoRequest ask(cardId);
    SendHandler::sendRequest(&ask);
    return true;
}

void PetMagicSkill::close() { requestClose(); }

void PetMagicSkill::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != msg::pets::kMagicSkillsReply) return;
    ReplyHolder<PetMagicSkillInfoResponse> next = ui::answer<PetMagicSkillInfoResponse>(
        packet, PetMagicSkillInfoResponse::kTypeField, "PetMagicSkill", "a damaged skill list");
    if (next) {
        skillInfo = std::move(next);
        // refresh reads skillInfo, so it runs only after a good reply has been moved in.
        refresh();
    } else if (Response::isErrorReply(packet)) {
        // A refusal closes the window, while a damaged reply leaves it open as it was.
        close();
    }
    notice::stopWaiting();
}

void PetMagicSkill::refresh() {
    const auto& skills = skillInfo->skills;
    for (int i = 1; i <= kSkills; ++i) {
        if (size_t(i) > skills.size()) {
            // With two skills, k3 and k4 are hidden.
            ui::showPart(surface, numbered("k", i), false);
            continue;
        }
        const PetMagicSkillInfo& s = skills[size_t(i - 1)];
        if (qv_uiedit::UEComponent* canvas = surface->findComponent(numbered("c", i))) {
            canvas->removeAllChildrenWithCleanup(true);
            pets::putSkillIcon(canvas, pets::skillIconPath(s.iconId, s.level != 0));
            canvas->setTag(int(s.skillId));
        }
        // The old block is removed by its tag, so a second reply does not draw its text over the
        // first.
        if (qv_uiedit::UEComponent* label = surface->findComponent(numbered("e", i))) {
            // The skill's text is the server's markup.
            label->removeChildByTag(kTextTag, true);
            if (TextShow* text = pets::addTextBlock(label, kTextTag)) {
                pets::appendMarkup(text, skillInfo->names[size_t(i - 1)], kAlignLeft);
            }
        }
    }
}

void PetMagicSkill::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (isClosing()) return;
    if (name == "close") {
        close();
        return;
    }
    for (int i = 1; i <= kSkills; ++i) {
        if (name != numbered("c", i)) continue;
        // The matching canvas has no skill drawn on it, so the touch is dropped.
        if (component == nullptr || component->getTag() == kNoSkill) return;
        PetMagicSkillDetail* window = PetMagicSkillDetail::create(cardId, uint32_t(component->getTag()));
        MenuManage* hud = items::hudStack();
        if (window != nullptr && hud != nullptr) hud->addMenu(window, 0);
        return;
    }
}

}  // namespace quorvel
