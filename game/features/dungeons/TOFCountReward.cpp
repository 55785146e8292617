/*
 * Asks the server for the reward text, then builds the window around the answer. The constructor
 * registers for the reply and init sends the request, so the listener is in place before an answer
 * can come. onReceived passes a good answer to show, which loads the layout, fills the labels and
 * then updates the open tower window. Until then surface is null and there is nothing to tap.
 */
#include "game/features/dungeons/TOFCountReward.h"
#include "game/ui/SetUpMaker.h"

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/dungeons/TOFMainGui.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/TOFRewardMessages.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {
constexpr uint16_t kReply = msg::tof::kOtherReward;
}  // namespace

TOFCountReward::TOFCountReward() { SendHandler::addListener(kReply, this); }

TOFCountReward* TOFCountReward::create() {
    return ui::SetUpMaker::setUpOrDrop(new TOFCountReward(), &TOFCountReward::init);
}

TOFCountReward::~TOFCountReward() { SendHandler::removeListener(kReply, this); }

bool TOFCountReward::init() {
    TOFRequestToOtherReward request;
    SendHandler::sendRequest(&request);
    notice::startWaiting();
    return true;
}

void TOFCountReward::onReceived(NetPackage* packet) {
    // The wait begun in init ends before the packet is checked, so a refused or damaged answer
    // cannot leave the waiting notice up.
    notice::stopWaiting();
    if (packet == nullptr || packet->getType() != kReply) return;
    ReplyHolder<TOFResponseToOtherReward> reward = ui::answer<TOFResponseToOtherReward>(
        packet, TOFResponseToOtherReward::kTypeField, "TOFCountReward", "a damaged reward closes the window");
    if (!reward) {
        close();
        return;
    }
    show(*reward);
}

void TOFCountReward::show(const TOFResponseToOtherReward& reward) {
    // The layout is loaded at the first show and reused by later ones. If it fails to load, the
    // return below also leaves the tower window's tip flag as it was.
    if (surface == nullptr) surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "TOFCountReward");
    if (surface == nullptr) return;
    // A label the layout lacks is passed over.
    surface->setLabelText("1", reward.rewardText1);
    surface->setLabelText("2", reward.rewardText2);
    surface->setLabelText("3", reward.rewardText3);
    // The main window sits in the frame's own stack, never right below this
    // one: it is told directly that the recall reward was seen.
    if (TOFMainGui* tower = TOFMainGui::getInstance()) tower->setTipFlag(false);
}

void TOFCountReward::onSurfaceComponentClicked(ui::UESurfaceNode*, qv_uiedit::UEComponent* component) {
    if (component == nullptr) return;
    const std::string& name = component->getName();
    if (name == "close" || name == "b1") close();
}

}  // namespace quorvel
