/*
 * Shows one star's level, texts and costs, and raises it a level at a time through the server.
 * init asks for the detail, and its reply loads the layout and fills it in. An accepted upgrade
 * does not change the labels itself: it sets upgraded and asks for the detail again, whose reply
 * redraws them. The upgraded flag then decides whether the close button also asks for the
 * constellation's information.
 */
#include "game/features/soul/StarDetail.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

constexpr uint16_t kListened[] = {msg::star::kDetailReply, msg::star::kUpgradeReply};

}  // namespace

// listening is the last member, so it is set up after the others have their values and destroyed
// before them.
StarDetail::StarDetail(int constellation, int starId)
    : constellation(constellation), starId(starId), listening(this, kListened) {}

StarDetail* StarDetail::create(int constellation, int starId) {
    return ui::inited(new StarDetail(constellation, starId));
}

StarDetail::~StarDetail() = default;

bool StarDetail::init() {
    askDetail();
    return true;
}

void StarDetail::askDetail() {
    notice::startWaiting();
    SendHandler::sendStar7A05(uint32_t(constellation), uint32_t(starId));
}

void StarDetail::onReceived(NetPackage* packet) {
    // Comes before the null check, so the waiting notice ends whatever arrived.
    notice::stopWaiting();
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::star::kDetailReply: onDetail(packet); break;
        case msg::star::kUpgradeReply: onUpgrade(packet); break;
        default: break;
    }
}

void StarDetail::onUpgrade(NetPackage* packet) {
    // A refused upgrade leaves the shown detail and the flag as they were, and the window stays
    // open.
    if (notice::refused(packet)) return;
    upgraded = true;
    askDetail();
}

void StarDetail::onDetail(NetPackage* packet) {
    // The reply is decoded into a separate holder, so detail never holds a half-read one; without
    // a usable reply the window closes.
    ReplyHolder<StarDetailResponse> next = ui::answer<StarDetailResponse>(
        packet, StarDetailResponse::kTypeField, "StarDetail", "a damaged detail closes the window");
    if (!next) {
        close();
        return;
    }
    detail = std::move(next);
    refresh();
}

void StarDetail::refresh() {
    // Loaded with the first good detail, then reused by later ones.
    if (surface == nullptr) surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "StarDetail");
    if (surface == nullptr || !detail) return;
    const StarDetailResponse& d = *detail;
    // A star at level 3 of 10 shows its name followed by "(3/10)".
    surface->setLabelText("1", qv::formatPlaceholders("{0%s}({1%d}/{2%d})", d.name, d.level, d.maxLevel));
    surface->setLabelText("3", d.description.empty() ? items::text(UITextLookup::kUtil, kNoDescription)
                                                     : d.description);
    if (!d.atHighestLevel()) {
        ui::UESurfaceNode::setShown(surface, "b1", true);
        surface->setLabelText("4", d.nextText);
        surface->setLabelText("5", std::to_string(d.amountA));
        surface->setLabelText("6", std::to_string(d.amountB));
        return;
    }
    // At the highest level there is no next step: the button and cost pictures go, and the amounts
    // of the earlier level are overwritten.
    ui::UESurfaceNode::setShown(surface, "b1", false);
    const std::string highest = items::text(UITextLookup::kWarning, kHighest);
    surface->setLabelText("4", highest);
    surface->setLabelText("5", highest);
    surface->setLabelText("6", "");
    ui::UESurfaceNode::setShown(surface, "t1", false);
    ui::UESurfaceNode::setShown(surface, "t2", false);
}

void StarDetail::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        // The constellation screen redraws the new levels from its answer.
        if (upgraded) {
            notice::startWaiting();
            SendHandler::sendStar7A03(uint32_t(constellation));
            // Cleared so that a second tap on "close" does not send the request again.
            upgraded = false;
        }
        close();
    } else if (name == "b1") {
        notice::startWaiting();
        SendHandler::sendStar7A07(uint32_t(constellation), uint32_t(starId));
    }
}

}  // namespace quorvel
