/*
 * Carries one mission for a screen: it asks the server for the detail, sends the player's action
 * and passes replies on to the screen's listener. setMission copies the record, derives the
 * request type and button mode from its states, and sends the request once the hook answers 1.
 * onReceived does its own work for a reply first, then gives the listener the type, flag and
 * decoded detail, if there is one. The fill methods write such a detail into the screen's nodes,
 * and a tapped reward icon comes back through actionPerformed. Some replies unregister their
 * listener, so setMission and doAction register it again.
 */
#include "game/features/missions/MissionDetail.h"

#include <string>

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "game/core/LegionNotifyCenter.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/MissionRequests.h"
#include "game/features/missions/MissionsSupport.h"
#include "game/features/missions/TaskListDispatcher.h"
#include "game/features/missions/TextShowParse.h"
#include "game/net/LegionAffairsMessages.h"
#include "game/net/MissionChangeNotify.h"
#include "game/net/MissionRewardProp.h"
#include "game/net/NetPackage.h"
#include "game/net/Response.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/TaskListMissionCanGetDetailResponse.h"
#include "game/net/TaskListMissionCon.h"
#include "game/net/TaskListMissionDetailResponse.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/ui/Notices.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/RowParts.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

// Set by the object that last received a detail reply, even a refused one; null before that and
// after that object is destroyed.
MissionDetail* s_current = nullptr;

// The answer 1 lets a detail request go out at once. With another answer the request waits until
// kGuideTagReply arrives and the hook is asked again.
int answerAtOnce(uint32_t, int, int) { return 1; }
MissionDetail::MissionHook s_hook = &answerAtOnce;

constexpr uint16_t kConstructorTypes[] = {kMissionAcceptReply,          kMissionGiveUpReply,
                                          kMissionHandInReply,          kMissionTakenDetailReply,
                                          kMissionOfferedDetailReply,   TaskListNotifify::kTypeField,
                                          MissionChangeNotify::kTypeField, kMissionPublishReply};
// The constructor's types plus kGuideTagReply, which setMission adds. The destructor walks this
// list, so a type registered anywhere in the class has to be in it, or SendHandler would keep a
// pointer to a destroyed object.
constexpr uint16_t kAllTypes[] = {kMissionAcceptReply,        kMissionGiveUpReply,          kMissionHandInReply,
                                  kMissionTakenDetailReply,   kMissionOfferedDetailReply,   TaskListNotifify::kTypeField,
                                  MissionChangeNotify::kTypeField, kGuideTagReply,          kMissionPublishReply};
constexpr const char* kButtonSprite = "dongtai";
constexpr const char* kRewardCommand = "TagAction";
constexpr float kRowRise = 16;

// The request is a temporary that ends with the caller's statement, so its address is good only
// during this call.
void send(Request&& r) { SendHandler::sendRequest(&r); }

using ui::show;

// Gives an empty string when the list is null or empty or its first entry is of another class, so
// labels are cleared instead of keeping an old text.
std::string firstCondition(const MissionDetailCom* d) {
    auto* first = d->firstConditions != nullptr && d->firstConditions->count() > 0
                      ? dynamic_cast<TaskListMissionCon*>(d->firstConditions->objectAtIndex(0))
                      : nullptr;
    return first != nullptr ? first->text : std::string();
}

void setNumber(ui::UEPLabel* l, uint32_t v) {
    // The amount is shown as signed: 0xFFFFFFFF appears as -1.
    if (l != nullptr) l->setText(std::to_string(int32_t(v)));
}

}  // namespace

// Null brings back the default, so s_hook can be called everywhere without a check.
void MissionDetail::setMissionHook(MissionHook hook) { s_hook = hook != nullptr ? hook : &answerAtOnce; }

MissionDetail* MissionDetail::getCurrent() { return s_current; }

MissionDetail::MissionDetail(MissionDetailDataLisener* l, sg2d::SGNode* parent) : rewardPopupParent(parent), listener(l) {
    for (uint16_t t : kConstructorTypes) SendHandler::addListener(t, this);
}

MissionDetail::~MissionDetail() {
    for (uint16_t t : kAllTypes) SendHandler::removeListener(t, this);
    // Another object may have taken over s_current since, and its pointer must survive this one's
    // end.
    if (s_current == this) s_current = nullptr;
    if (mission != nullptr) mission->release();
}

// The kind handed to the hook: 0 without a mission, 2 for a taken mission ready to hand in
// (firstState 1, fourthState 0), else firstState as it is. A firstState of 1 with fourthState 1
// therefore gives 1.
int MissionDetail::guideKind() const {
    if (mission == nullptr) return 0;
    if (mission->firstState == 1 && mission->fourthState == 0) return 2;
    return mission->firstState;
}

// Starts over with another mission; a null record changes nothing. A null button keeps the one
// from an earlier call, which is then redrawn for the new mission.
void MissionDetail::setMission(ui::UEPButton* button, const TaskListNotifyMission* record) {
    if (record == nullptr) return;
    // The detail reply removes both detail listeners, so each new mission has to register them
    // again or its answer would not arrive.
    SendHandler::addListener(kMissionTakenDetailReply, this);
    SendHandler::addListener(kGuideTagReply, this);
    SendHandler::addListener(kMissionOfferedDetailReply, this);
    if (mission != nullptr) mission->release();
    mission = new TaskListNotifyMission();
    mission->copyFrom(*record);
    // Cleared so that a later kGuideTagReply may still send this mission's request if the hook
    // holds it back now.
    detailSent = 0;
    if (button != nullptr) {
        actionButton = button;
        actionButton->setTouchEnabled(false);
    }
    int picture = 0;
    int mode = 0;
    switch (mission->firstState) {
        case 0:
            detailRequestType = kMissionOfferedDetail;
            accepted = 0;
            picture = kAcceptPicture;
            mode = kAccept;
            break;
        case 2:
            detailRequestType = kMissionOfferedDetail;
            accepted = 0;
            picture = kPublishPicture;
            mode = kPublish;
            break;
        // A taken mission gets the go button while fourthState is 1 and it has a target, and the
        // hand-in button at fourthState 0. Otherwise picture stays 0 and the button is hidden
        // below.
        default:
            detailRequestType = kMissionTakenDetail;
            accepted = 1;
            if (mission->fourthState == 1 && mission->target.hasTarget != 0) {
                picture = kGoPicture;
                mode = kGo;
            } else if (mission->fourthState == 0) {
                picture = kHandInPicture;
                mode = kHandIn;
            }
            break;
    }
    if (actionButton != nullptr) {
        if (picture != 0) {
            // The picture comes before the tag: setButtonPicture compares the button's old tag
            // with the new mode, and tagging first would make it keep the old image.
            setButtonPicture(picture, mode);
            actionButton->setTag(mode);
            actionButton->setVisible(true);
        } else {
            actionButton->setVisible(false);
        }
    }
    notice::startWaiting();
    if (s_hook(mission->missionId, guideKind(), detailRequestType) == 1) sendDetailRequest();
}

void MissionDetail::setButtonPicture(int picture, int mode) {
    int anchor = 0, dx = 0, dy = 0;
    // A button that already has an image and carries this mode needs no new images.
    if (actionButton->getImageDown(&anchor, &dx, &dy) != nullptr && actionButton->getTag() == mode) return;
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (decoder == nullptr) return;
    actionButton->setImageDown(decoder->makeAtlasLayerImage(missions::kAtlas, kButtonSprite, picture));
    actionButton->setImageUp(decoder->makeAtlasLayerImage(missions::kAtlas, kButtonSprite, picture));
}

// Does nothing until setMission has chosen a request type. detailSent then keeps a later
// kGuideTagReply from asking a second time.
void MissionDetail::sendDetailRequest() {
    if (detailRequestType == 0 || mission == nullptr) return;
    notice::startWaiting();
    send(TakeMissionRequestTemplate(detailRequestType, mission->missionId));
    detailSent = 1;
}

void MissionDetail::doAction(int mode) {
    if (mission == nullptr) return;
    const uint32_t id = mission->missionId;
    switch (mode) {
        case kAccept:
            send(TakeMissionRequestTemplate(kMissionAccept, id));
            notice::startWaiting();
            break;
        case kGiveUp:
            send(TakeMissionRequestTemplate(kMissionGiveUp, id));
            notice::startWaiting();
            // Remembered here because the give-up reply is handled without reading a mission id
            // from it.
            lastGivenUpId = id;
            break;
        case kHandIn:
            send(MissionFinishRequest(id, nullptr, nullptr));
            notice::startWaiting();
            break;
        case kGo:
            // Going to the target sends no request from here, so no wait is started.
            if (TaskListDispatcher* tracker = TaskListDispatcher::getInstance()) tracker->startAutoRun(mission);
            if (MenuManage* stack = missions::hudStack()) stack->closeMenu();
            break;
        case kPublish:
            // The reply handler unregisters this type, so it is registered again for each publish;
            // the constructor's registration serves only until the first reply.
            SendHandler::addListener(kMissionPublishReply, this);
            notice::startWaiting();
            send(LPublishMissionRequest(id));
            break;
        default:
            break;
    }
}

void MissionDetail::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    const uint16_t type = packet->getType();
    const uint8_t flag = packet->getFlag();
    // Declared outside the switch so that the decoded detail is still held when the listener
    // receives its bare pointer at the end.
    ReplyHolder<TaskListMissionDetailResponse> detail;
    const uint32_t id = mission != nullptr ? mission->missionId : 0;
    switch (type) {
        case kMissionAcceptReply:
            if (flag == 0) {
                missions::playEffect(missions::kAcceptedEffect);
                s_hook(id, 1, kMissionAcceptReply);
            } else {
                // The flag is an offset into the refusal texts: flag 2 shows text
                // kAcceptRefusedText + 2. Giving up and handing in work the same way from their
                // own bases.
                notice::redOwn(missions::taskText(flag + kAcceptRefusedText));
            }
            break;
        case kMissionGiveUpReply:
            if (flag != 0) notice::redOwn(missions::taskText(flag + kGiveUpRefusedText));
            // A running guide hears lastGivenUpId once it is built.
            break;
        case kMissionHandInReply:
            if (flag == 0) {
                const uint32_t next = packet->readInt();
                // A packet too short for the number leaves the remembered mission as it was; the
                // rest of the success handling still runs.
                if (packet->isValid()) {
                    if (missions::taskList() != nullptr) missions::state().rememberedMissionId = next;
                }
                missions::playEffect(missions::kCompletedEffect);
                s_hook(id, 2, kMissionHandInReply);
                if (mission != nullptr && mission->secondState == 3) missions::openDailyBoard();
            } else {
                notice::redOwn(missions::taskText(flag + kHandInRefusedText));
            }
            break;
        case kMissionOfferedDetailReply:
        case kMissionTakenDetailReply: {
            // One setMission expects one detail, so whichever of the two replies comes first ends
            // the listening for both.
            SendHandler::removeListener(kMissionOfferedDetailReply, this);
            SendHandler::removeListener(kMissionTakenDetailReply, this);
            s_current = this;
            std::string message;
            if (type == kMissionOfferedDetailReply) {
                ReplyHolder<TaskListMissionCanGetDetailResponse> d =
                    decodeReply<TaskListMissionCanGetDetailResponse>(packet, type, &message);
                // The offered detail is decoded as its own class and then handed over to the
                // common holder, so both replies reach the listener as the same type.
                detail = ReplyHolder<TaskListMissionDetailResponse>(d.release());
            } else {
                detail = decodeReply<TaskListMissionDetailResponse>(packet, type, &message);
            }
            if (!detail) {
                sg2d::SGLogWarning("MissionDetail: detail of mission %u refused or damaged", id);
                notice::redServer(message);
            }
            break;
        }
        case kGuideTagReply:
            // The second chance for a request the hook held back; once detailSent is 1 the reply
            // causes no further request.
            if (detailSent == 0 && mission != nullptr && s_hook(id, guideKind(), detailRequestType) == 1) {
                sendDetailRequest();
            }
            break;
        case kMissionPublishReply:
            notice::stopWaiting();
            SendHandler::removeListener(kMissionPublishReply, this);
            if (flag != 0) {
                const std::string message = Response::readServerMessage(packet);
                notice::redServer(message);
            } else {
                const uint8_t v = packet->readByte();
                if (packet->isValid()) LegionNotifyCenter::legionLevelChanged(v);
            }
            break;
        // The two notify types need no work here but still reach the listener below, with a null
        // detail.
        default:
            break;
    }
    // A detail that did not decode reaches the screen as a refusal.
    const bool isDetail = type == kMissionOfferedDetailReply || type == kMissionTakenDetailReply;
    // The flag is unsigned, so -1 cannot be mistaken for a server code: flag 0 without a detail
    // gives -1, while flag 3 stays 3.
    const int shownFlag = isDetail && flag == 0 && !detail ? -1 : int(flag);
    if (listener != nullptr) listener->onMissionData(type, shownFlag, detail.get());
    notice::stopWaiting();
}

// Answers the action fillDetail put on the reward icons. The icon's user object tells which reward
// was tapped; without it, a mission or a unit id the tap is ignored.
void MissionDetail::actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) {
    if (source == nullptr || event == nullptr || event->getAction() == nullptr) return;
    if (event->getAction()->getValue() != kRewardAction) return;
    auto* reward = dynamic_cast<MissionRewardProp*>(source->getUserObject());
    if (reward == nullptr || mission == nullptr || reward->unitId == nullptr) return;
    // The reward's item popup asks for the item and shows it over the window.
    MenuManage* stack = items::hudStack();
    ItemDetail* popup = ItemDetail::createForMissionReward(mission->missionId, *reward->unitId, nullptr, 0);
    if (stack != nullptr && popup != nullptr) stack->addMenu(popup, 0);
}

// Records a node's height the first time it is asked for and returns that value ever after. It
// must therefore be called before the node is first moved, and node must not be null.
float MissionDetail::laidOutY(qv_uiedit::UEComponent* node) {
    for (const auto& [known, y] : rowPlaces) {
        if (known == node) return y;
    }
    rowPlaces.emplace_back(node, node->getPositionY());
    return rowPlaces.back().second;
}

// Node arguments may be null and are then skipped. Call setMission first, since the accepted flag
// it leaves decides which text is shown.
void MissionDetail::fillDetail(const MissionDetailCom* d, ui::UEPLabel* nameLabel, ui::UEPLabel* conditionLabel,
                               ui::UEPCanvas* rewardSlot1, ui::UEPCanvas* rewardSlot2,
                               qv_uiedit::UEComponent* rowATitle, ui::UEPLabel* rowAValue,
                               qv_uiedit::UEComponent* rowBTitle, ui::UEPLabel* rowBValue,
                               ui::UEPCanvas* descriptionCanvas, qv_uiedit::UEComponent* rowCTitle,
                               ui::UEPLabel* rowCValue) {
    if (d == nullptr) return;
    if (nameLabel != nullptr) nameLabel->setText(d->name);
    if (conditionLabel != nullptr) conditionLabel->setText(firstCondition(d));
    ui::UEPCanvas* slots[2] = {rewardSlot1, rewardSlot2};
    const unsigned rewards = d->firstRewards != nullptr ? d->firstRewards->count() : 0;
    // There are two slots, so rewards past the second are not shown. A slot without a usable
    // reward is emptied and hidden, which also clears the previous mission's icon.
    for (unsigned i = 0; i < 2; ++i) {
        if (slots[i] == nullptr) continue;
        slots[i]->removeAllChildrenWithCleanup(true);
        auto* r = i < rewards ? dynamic_cast<MissionRewardProp*>(d->firstRewards->objectAtIndex(i)) : nullptr;
        if (r == nullptr) {
            slots[i]->setVisible(false);
            continue;
        }
        ItemShow* icon = ItemShow::create(-1, 1, sg2d::SGSize(0, 0), true);
        icon->setItemData(int16_t(r->templateNumber), int16_t(r->count), int8_t(r->secondByte),
                          int16_t(r->thirdByte));
        // actionPerformed reads the reward back from here when the icon is tapped.
        icon->setUserObject(r);
        icon->setAction(kRewardAction, this, kRewardCommand);
        icon->setTouchEnabled(true);
        slots[i]->addChild(icon);
        slots[i]->setVisible(true);
    }
    // Row A shows the second number, row B the first and row C the fourth; a zero hides its row.
    const uint32_t amount1 = d->numbers[0], amount2 = d->numbers[1], amount4 = d->numbers[3];
    // Each detail lays the rows out afresh from where the layout put them.
    for (qv_uiedit::UEComponent* row : {rowATitle, static_cast<qv_uiedit::UEComponent*>(rowAValue), rowBTitle,
                                        static_cast<qv_uiedit::UEComponent*>(rowBValue)}) {
        // Without this reset the shift below would add up: a title laid out at 100 would go to 84
        // on the first fill and to 68 on the next.
        if (row != nullptr) row->setPositionY(laidOutY(row));
    }
    if (amount2 != 0) {
        show(rowATitle, true);
        setNumber(rowAValue, amount2);
        show(rowAValue, true);
        if (amount1 == 0 && rowATitle != nullptr) {
            rowATitle->setPositionY(rowATitle->getPositionY() - kRowRise);
            if (rowAValue != nullptr) rowAValue->setPositionY(rowATitle->getPositionY() + kRowRise);
        }
    } else {
        show(rowATitle, false);
        show(rowAValue, false);
    }
    if (amount1 != 0) {
        show(rowBTitle, true);
        setNumber(rowBValue, amount1);
        show(rowBValue, true);
        // Row A is hidden here, so row B takes its place: with A's title at 100, both parts of B
        // go to 100. The title's height was restored above and has not been shifted in this case.
        if (amount2 == 0 && rowATitle != nullptr) {
            const float y = rowATitle->getPositionY();
            if (rowBTitle != nullptr) rowBTitle->setPositionY(y);
            if (rowBValue != nullptr) rowBValue->setPositionY(y);
        }
    } else {
        show(rowBTitle, false);
        show(rowBValue, false);
    }
    if (rowCTitle != nullptr && rowCValue != nullptr) {
        show(rowCTitle, amount4 != 0);
        show(rowCValue, amount4 != 0);
        if (amount4 != 0) setNumber(rowCValue, amount4);
    }
    if (descriptionCanvas != nullptr) {
        // The old view has to go first, or each fill would stack another text on the canvas.
        descriptionCanvas->removeAllChildrenWithCleanup(true);
        TextShowParse* view = TextShowParse::create(int(descriptionCanvas->getContentSize().width), 0, nullptr);
        view->setText(accepted == 1 ? d->text : d->description, ui::kWhite);
        descriptionCanvas->addChild(view, 0, kDescriptionTag);
        // The view was created with the canvas's width; the canvas then takes the view's size and
        // so follows the length of the text.
        descriptionCanvas->setContentSize(view->getContentSize());
    }
}

// Uses nothing of the mission held here, so it also works before setMission. A label the surface
// lacks is skipped.
void MissionDetail::fillBrief(const MissionDetailCom* d, ui::UESurfaceNode* surface) {
    if (d == nullptr || surface == nullptr) return;
    if (ui::UEPLabel* l = surface->findLabel("renwumingcheng")) l->setText(d->name);
    if (ui::UEPLabel* l = surface->findLabel("miaoshu")) l->setText(firstCondition(d));
}

}  // namespace quorvel
