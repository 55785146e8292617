/*
 * Asks the server for one magic skill's detail and draws the answer into the loaded layout. The
 * constructor starts listening before init sends the request, so the answer finds its listener,
 * and the destructor ends the listening. onReceived decodes a reply, keeps it in skillDetail and
 * calls refresh, which reads the stored reply. Each redraw first removes the picture and texts it
 * added before.
 */
#include "game/features/pets/PetMagicSkillDetail.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/pets/PetCardViews.h"
#include "game/features/pets/PetSkillViews.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WaitedRequest.h"

namespace quorvel {

namespace {

constexpr int kAlignLeft = 0;

// Replaces the text block that carries `tag` in the named component. Removing the old one first
// keeps a second reply from drawing over the first; a layout without the component is skipped.
void putText(ui::UESurfaceNode* surface, const char* name, const std::string& words, int tag) {
    qv_uiedit::UEComponent* holder = surface->findComponent(name);
    if (holder == nullptr) return;
    holder->removeChildByTag(tag, true);
    if (TextShow* text = pets::addTextBlock(holder, tag)) text->setText(words, ui::kWhite, kAlignLeft, nullptr);
}

}  // namespace

PetMagicSkillDetail::PetMagicSkillDetail(uint64_t cardId, uint32_t skillId) : cardId(cardId), skillId(skillId) {
    SendHandler::addListener(msg::pets::kMagicSkillDetailReply, this);
}

PetMagicSkillDetail* PetMagicSkillDetail::create(uint64_t cardId, uint32_t skillId) {
    return ui::inited(new PetMagicSkillDetail(cardId, skillId));
}

PetMagicSkillDetail::~PetMagicSkillDetail() { SendHandler::removeListener(msg::pets::kMagicSkillDetailReply, this); }

bool PetMagicSkillDetail::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "PetMagicSkillDetail");
    if (surface == nullptr) return false;
    // Sent only once the layout is loaded, because refresh uses surface without a check.
    ui::sendWaited(PetMagicSkillDetailRequest(cardId, skillId));
    ui::showPart(surface, "nk3", false);
    return true;
}

void PetMagicSkillDetail::close() { requestClose(); }

void PetMagicSkillDetail::onReceived(NetPackage* packet) {
    // Packets of another type leave at once and do not end the wait, which belongs to this
    // window's own reply.
    if (packet == nullptr || packet->getType() != msg::pets::kMagicSkillDetailReply) return;
    // Refused like every other window's reply: the text in red.
    ReplyHolder<PetMagicSkillDetailResponse> next = ui::answer<PetMagicSkillDetailResponse>(
        packet, PetMagicSkillDetailResponse::kTypeField, "PetMagicSkillDetail", "a damaged skill detail");
    if (next) {
        // Only a decoded reply replaces the stored one, so a refused or damaged reply leaves the
        // earlier detail and its drawing in place.
        skillDetail = std::move(next);
        refresh();
    }
    // Runs for a refusal too; otherwise the wait begun with the request would outlast its answer.
    notice::stopWaiting();
}

// Needs skillDetail and surface set; onReceived calls it right after storing a reply.
void PetMagicSkillDetail::refresh() {
    const PetMagicSkillDetailResponse& d = *skillDetail;
    if (qv_uiedit::UEComponent* canvas = surface->findComponent("jineng")) {
        // putSkillIcon only adds a picture, so the canvas is emptied first.
        canvas->removeAllChildrenWithCleanup(true);
        // This window has no grey picture.
        pets::putSkillIcon(canvas, pets::skillIconPath(d.iconId, true));
    }
    ui::UESurfaceNode::setLabelText(surface, "tx1", d.name);
    // State 0 shows text 104; state 1, 2 or any other value shows text 261.
    ui::UESurfaceNode::setLabelText(surface, "tx2",
                                    items::text(UITextLookup::kUtil, d.state == 0 ? kStateZeroText : kStateOtherText));
    ui::UESurfaceNode::setLabelText(surface, "tx4", qv::intToString(d.detailNumber));
    putText(surface, "ms1", d.description, kTextTag);
    putText(surface, "nk4", d.conditionText, kTextTag);
}

void PetMagicSkillDetail::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") close();
}

}  // namespace quorvel
