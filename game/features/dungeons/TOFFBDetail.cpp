/*
 * Shows one tower floor and handles the request to enter it. build applies what the caller already
 * knows, hides the reward places and asks for the rest; onReceived routes the reply to onDetail,
 * and fill writes it into the layout. The detail holder gates the later steps: while it is empty,
 * reward taps and the entry button do nothing. Entry goes from askEntry through a pop-up to
 * actionPerformed, which sends the request.
 */
#include "game/features/dungeons/TOFFBDetail.h"
#include "game/features/dungeons/UndercityChoice.h"
#include "game/ui/GameFont.h"
#include "game/ui/SetUpMaker.h"

#include <algorithm>

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

// build and the destructor both walk this list, so a reply type added here is registered and
// removed together.
constexpr uint16_t kListened[] = {msg::tof::kFloorDetailReply, msg::tof::kEnterReply};
constexpr int kTextEnterPaid = 250;
constexpr int kTextEnter = 251;
constexpr int kPopUpPriority = 1;
constexpr uint32_t kCyan = 0x00FFFF;
constexpr int kTextStyle = 8;
constexpr float kExtraTextSize = 18;
constexpr unsigned kRewardNameSize = 11;

// Places count from 1, rewards from 0: "itemshow3" shows rewards[2].
std::string rewardPlace(int n) { return qv::formatPlaceholders("itemshow{0%d}", n); }

}  // namespace

TOFFBDetail* TOFFBDetail::create(uint32_t floorId, uint8_t state, uint32_t pictureNo, uint16_t entriesLeft,
                                 int pageIndex) {
    return ui::SetUpMaker::setUpOrDrop(new TOFFBDetail(), &TOFFBDetail::build, floorId, state, pictureNo, entriesLeft, pageIndex);
}

bool TOFFBDetail::build(uint32_t floorId, uint8_t floorState, uint32_t pictureNo, uint16_t left, int page) {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "TOFFBDetail");
    // Leaving here comes before any listener is added or request sent, and makes create give null.
    // Past this point surface is set, which fill and showRewards rely on without a check.
    if (surface == nullptr) return false;
    state = floorState;
    entriesLeft = left;
    pageIndex = page;
    if (ui::UEPCanvas* holder = surface->findCanvas("kuang")) {
        const std::string path = qv::formatPlaceholders("dungeon/mingyunta/{0%d}.png", pictureNo);
        if (sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str())) {
            picture->setScaleY(-1);
            const sg2d::SGSize size = holder->getContentSize();
            picture->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
            holder->addChild(picture, -1);
        }
    }
    ui::UESurfaceNode::setShown(surface, "sd1", state == kTofLocked);
    // The three cost parts stay only for an unlocked floor with no entries left. With 2 entries
    // left they go but "lq" stays; a locked floor loses "lq" as well, whatever the entry count.
    if (entriesLeft != 0 || state == kTofLocked) {
        for (const char* name : {"jts", "xiaohao", "ewtz"}) ui::UESurfaceNode::setShown(surface, name, false);
        if (state == kTofLocked) ui::UESurfaceNode::setShown(surface, "lq", false);
    }
    for (int n = 1; n <= kRewardPlaces; ++n) ui::UESurfaceNode::setShown(surface, rewardPlace(n), false);
    // Listening starts before the request goes out, so the reply cannot arrive unheard.
    for (uint16_t type : kListened) SendHandler::addListener(type, this);
    TOFRequestToUnitFBDetail request(floorId);
    SendHandler::sendRequest(&request);
    notice::startWaiting();
    return true;
}

TOFFBDetail::~TOFFBDetail() {
    for (uint16_t type : kListened) SendHandler::removeListener(type, this);
    if (PopUpNode::getInstance() != nullptr) {
        // The question may still be open when this window goes, and its pop-up was given this
        // object as listener. The cast picks the ActionListener base, the same pointer addPopUp
        // received; with several bases it can differ from the plain object address.
        PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    }
}

void TOFFBDetail::onReceived(NetPackage* packet) {
    // This ends both waits, the one for the detail from build and the one for the entry from
    // actionPerformed.
    notice::stopWaiting();
    if (packet == nullptr) return;
    if (packet->getType() == msg::tof::kFloorDetailReply) {
        onDetail(packet);
        return;
    }
    // A flag other than 0 marks a refusal, whose text is shown in red while the window stays open.
    // An accepted entry needs nothing more here.
    if (packet->getType() == msg::tof::kEnterReply && packet->getFlag() != 0) {
        notice::redServer(Response::readServerMessage(packet));
    }
}

// A refused or damaged detail leaves none: the entry then asks nothing.
void TOFFBDetail::onDetail(NetPackage* packet) {
    detail.reset();
    detail = ui::answer<TOFResponseToUnitFBDetail>(packet, msg::tof::kFloorDetailReply, "TOFFBDetail",
                                                   "a damaged floor detail is not shown");
    if (!detail) return;
    fill();
}

void TOFFBDetail::fill() {
    const TOFResponseToUnitFBDetail& d = *detail;
    surface->setLabelText("name", d.floorName);
    surface->setLabelText("tx1", qv::formatPlaceholders("{0%d}", d.figure1));
    surface->setLabelText("tx2", qv::formatPlaceholders("{0%d}", d.figure2));
    if (ui::UEPCanvas* ew = surface->findCanvas("ew")) {
        if (sg2d::SGLabelTTF* line = sg2d::SGLabelTTF::createWithStringFontStyle(
                d.extraText.c_str(), ui::kGameFont, kExtraTextSize, kTextStyle, kCyan, 0)) {
            line->setScaleY(-1);
            line->setAnchorPoint(sg2d::SGPoint(0, 1));
            line->setPosition(sg2d::SGPoint(3, 0));
            ew->addChild(line);
        }
    }
    // A cost of 0 leaves the text the layout came with.
    if (d.extraEntryCost != 0) surface->setLabelText("ewtz", qv::formatPlaceholders("{0%d}", d.extraEntryCost));
    if (ui::UEPCanvas* note = surface->findCanvas("jsts")) {
        note->setLeftText(false, d.noteText, sg2d::sgc3(255, 0, 0), true, 0);
    }
    showRewards(d);
}

// The record names no icon: each place shows its reward's name, and only a
// place that holds a reward is shown, so every tap on one opens a detail.
void TOFFBDetail::showRewards(const TOFResponseToUnitFBDetail& d) {
    // The smaller of the two counts bounds the loop: 3 rewards show places 1 to 3, while 8 show
    // only the first 5. The remaining places stay hidden from build.
    const int places = std::min(kRewardPlaces, int(d.rewards.size()));
    for (int n = 1; n <= places; ++n) {
        ui::UEPCanvas* place = surface->findCanvas(rewardPlace(n));
        if (place == nullptr) continue;
        place->setCenterText(true, d.rewards[size_t(n - 1)].name, sg2d::sgc3(255, 255, 255), 0, kRewardNameSize,
                             ui::kGameFont);
        ui::UESurfaceNode::setShown(surface, rewardPlace(n), true);
    }
}

void TOFFBDetail::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
        return;
    }
    if (name == "lq") {
        askEntry();
        return;
    }
    // The prefix only sorts out other components; the loop below needs the exact place name, under
    // the same bound as showRewards, so the index always lies inside rewards.
    if (name.rfind("itemshow", 0) != 0 || !detail) return;
    const int places = std::min(kRewardPlaces, int(detail->rewards.size()));
    for (int n = 1; n <= places; ++n) {
        if (name != rewardPlace(n)) continue;
        ItemDetail* item = ItemDetail::createWithGoodsDetail(detail->rewards[size_t(n - 1)].templateId);
        if (item != nullptr && getMenuManage() != nullptr) getMenuManage()->addMenu(item, 0);
        return;
    }
}

void TOFFBDetail::askEntry() {
    if (!detail) return;
    // The wording follows the entry count given to create, while the cost and the name come from
    // the reply. The floor name is escaped because the question is read as markup, where a stray
    // bracket in it would count as a tag.
    const std::string question =
        entriesLeft == 0 ? qv::formatPlaceholders(items::text(UITextLookup::kWarning, kTextEnterPaid),
                                                  detail->extraEntryCost, qv::escapeMarkup(detail->floorName))
                         : qv::formatPlaceholders(items::text(UITextLookup::kWarning, kTextEnter),
                                                  qv::escapeMarkup(detail->floorName));
    PopUpNode::addPopUp(items::popUpNode(), kEnterCommand, "back", question, this, kPopUpPriority, 0, 0, 0, false,
                        ui::kWhite);
}

void TOFFBDetail::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    // The pop-up's other command, "back", ends here, so only a confirmed question sends the
    // request.
    if (action == nullptr || action->getCommand() != kEnterCommand || !detail) return;
    TOFRequstToEnterFB request(detail->floorId);
    SendHandler::sendRequest(&request);
    notice::startWaiting();
    // The page is recorded when the request is sent, without waiting for the reply. The main
    // window reads the tower progress when it picks its starting page.
    dungeons::setTowerProgress(pageIndex);
}

}  // namespace quorvel
