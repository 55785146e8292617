/*
 * Shows the avatar's skill tree as a page and redraws it from the server's lists. The constructor
 * starts listening and asks for the list; the layout is loaded only when the first good list
 * arrives, through onReceived, onList and refreshSkillTree. A tap on a skill opens its detail
 * window, and a reset goes through a confirming popup, a request and a reply that asks for the
 * list again. The list is owned by the page, and the skills that findSkill returns live inside it.
 * Connecting lines and locks are drawn by hooks, and a hook that is not set leaves its part
 * undrawn.
 */
#include "game/features/avatar/AvatarSkill.h"

#include <algorithm>
#include <utility>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/UserData.h"
#include "game/features/avatar/AvatarMenuUI.h"
#include "game/features/avatar/AvatarSkillDetail.h"
#include "game/net/AvatarMessages.h"
#include "game/net/HeraldryData.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/hud/BackLog.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

namespace ma = msg::avatarskills;

constexpr uint16_t kListReply = AvatarSkillListReponse::kTypeField;
// The constructor and the destructor pass this same array, so a type added here is both heard and
// given up again.
constexpr uint16_t kListened[] = {kListReply, ma::kResetAllReply, msg::heraldry::kAvatarData};

constexpr int kTextResetConfirm = 144;
constexpr int kTextResetLocked = 55;
constexpr int kTextResetFailed = 56;
constexpr int kTextNotHere = 320;
constexpr uint8_t kResetLockedResult = 17;
constexpr const char* kSelected = "skillSelected";
constexpr float kBadgeX = 50;
constexpr float kBadgeY = -3;
constexpr float kTabGap = 4;

// The lowest and highest world y of a node's box.
std::pair<float, float> worldSpan(sg2d::SGNode* node) {
    const sg2d::SGSize size = node->getContentSize();
    const float a = node->convertToWorldSpace(sg2d::SGPoint(0, 0)).y;
    const float b = node->convertToWorldSpace(sg2d::SGPoint(0, size.height)).y;
    return {std::min(a, b), std::max(a, b)};
}

using skilltree::slotName;

}  // namespace

// The page comes back autoreleased and still without a surface. A caller that keeps it has to hold
// its own reference.
AvatarSkill* AvatarSkill::create() {
    auto* page = new AvatarSkill();
    page->autorelease();
    return page;
}

AvatarSkill::AvatarSkill() {
    // The strip's SKILL arrow points at the player's own skills: the
    // avatar's tree is not where its points are spent, so it stays.
    skilltree::listen(this, kListened);
    // Sent after the listeners are in place, so the answer finds the page listening.
    SendHandler::sendAvatarSkill7400();
}

AvatarSkill::~AvatarSkill() {
    // Listening ends before the list is released, so no reply is handled by a page that is half
    // gone.
    skilltree::stopListening(this, this, kListened);
    if (list != nullptr) {
        list->release();
        list = nullptr;
    }
}

// The pointer is borrowed from the current list and must not be kept past the next list reply,
// which may free it.
const AvatarSkill::Skill* AvatarSkill::findSkill(uint32_t skillId) const {
    return list != nullptr ? list->findSkill(skillId) : nullptr;
}

void AvatarSkill::onReceived(NetPackage* packet) {
    if (packet == nullptr) {
        return;
    }
    switch (packet->getType()) {
        case kListReply:
            onList(packet);
            break;
        case ma::kResetAllReply:
            onResetAll(packet);
            break;
        case msg::heraldry::kAvatarData:
            onEmblems(packet);
            break;
        default:
            break;
    }
}

void AvatarSkill::onList(NetPackage* packet) {
    ReplyHolder<AvatarSkillListReponse> next = decodeReply<AvatarSkillListReponse>(packet, kListReply);
    if (next) {
        if (list != nullptr) {
            // The old list is let go only after the new one has decoded, so a bad reply never
            // leaves the page without data.
            list->release();
        }
        // The holder gives its reference to the page, which drops it when the next good list
        // arrives or in the destructor.
        list = next.release();
        refreshSkillTree();
    } else {
        sg2d::SGLogWarning("AvatarSkill: skill list refused or damaged, the tree stays as it was");
    }
    notice::stopWaiting();
}

void AvatarSkill::onResetAll(NetPackage* packet) {
    const uint8_t result = packet->getFlag();
    if (result == 0) {
        // The success reply is read only for its result, so the emptied tree is drawn from a newly
        // requested list.
        SendHandler::sendAvatarSkill7400();
    } else {
        // Result 17 picks text 55, and any other nonzero result picks text 56.
        notice::red(UITextLookup::kWarning, result == kResetLockedResult ? kTextResetLocked : kTextResetFailed);
    }
    notice::stopWaiting();
}

void AvatarSkill::onEmblems(NetPackage* packet) {
    ReplyHolder<HeraldryData> data =
        ui::answer<HeraldryData>(packet, msg::heraldry::kAvatarData, "AvatarSkill", "a damaged emblem reply");
    if (data) {
        // The opener hands the data to an open screen instead of a second.
        MenuArgs args;
        // The holder lets go of the data here and args.reply takes it over, so it outlives the
        // holder.
        args.reply = MenuArgs::holdReply(data.release());
        MenuOpeners::open(GameScene::currentWindows(), skillwindows::kAvatarSkillEmblem, args);
    }
    notice::stopWaiting();
}

// Called only while there is no surface, so the shift and the badge are applied once per loaded
// layout. After a failed load the next good list tries again.
bool AvatarSkill::loadLayout() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "AvatarSkill");
    if (surface == nullptr) {
        return false;
    }
    ui::passTouchesThrough(surface);
    keepFrameTabsClear();
    if (ui::UEPButton* emblems = surface->findButton("wenzhang")) {
        if (BackLog* badge = BackLog::create(msg::avatar::kEmblemBadgeKind)) {
            badge->setPosition(sg2d::SGPoint(kBadgeX, kBadgeY));
            emblems->addChild(badge);
        }
    }
    return true;
}

void AvatarSkill::keepFrameTabsClear() {
    // The tree's layout is the skill window's, drawn for the character
    // frame, whose tabs stand above it; in the avatar frame it would cover
    // the tab strip, so it moves down below it.
    AvatarMenuUI* frame = AvatarMenuUI::getInstance();
    ui::UEPToggleButton* tab =
        frame != nullptr && frame->getSurface() != nullptr ? frame->getSurface()->findToggleButton(AvatarMenuUI::kSkillsTab)
                                                           : nullptr;
    qv_uiedit::UEComponent* body = surface->findComponent("totalcontainers");
    // Without the frame, its skills tab or the tree's body there is nothing to measure against,
    // and the layout stays where it was loaded.
    if (tab == nullptr || body == nullptr) {
        return;
    }
    // World y grows upward, so the tab's lowest edge is compared with the body's highest. With a
    // tab from 560 to 600 and a body top at 640, the body moves down by 640 - 560 + 4 = 84 and
    // ends at 556, which leaves the gap of 4.
    const float tabBottom = worldSpan(tab).first;
    const float bodyTop = worldSpan(body).second;
    sg2d::SGNode* parent = surface->getParent();
    // A body that is already low enough is not moved, so this can only push the tree down.
    if (parent == nullptr || bodyTop <= tabBottom - kTabGap) {
        return;
    }
    // Down in world space, whichever way the page's own axes run.
    const sg2d::SGPoint here = parent->convertToWorldSpace(surface->getPosition());
    // The distance is in world units, so it is applied to the world position and then converted
    // back to the parent's space, which setPosition expects.
    surface->setPosition(
        parent->convertToNodeSpace(sg2d::SGPoint(here.x, here.y - (bodyTop - tabBottom + kTabGap))));
}

void AvatarSkill::refreshSkillTree() {
    if (surface == nullptr && !loadLayout()) {
        return;
    }
    // The front() and back() calls below need at least one group. An empty list returns before the
    // reset, so the drawn tree stays.
    if (list == nullptr || list->groups.empty()) {
        return;
    }
    // drawSkill only turns things visible, so what the previous list showed has to be cleared
    // first.
    skilltree::resetSlots(surface);
    for (const SkillListReponse::Group& g : list->groups) {
        for (size_t j = 0; j < g.skills.size(); ++j) {
            drawSkill(g.skills[j], j);
        }
    }
    surface->setLabelText("tx2", " " + std::to_string(list->headerNumber));
    surface->setLabelText("tx1", " " + std::to_string(list->groups.front().carried3));
    // The locks go by the last group's skill count, while label tx1 above reads the first group.
    if (const auto drawLocks = skillTreeHooks().drawLocks) {
        drawLocks(surface, list->groups.back().skills.size(), list->closingFirst, list->closingSecond);
    }
}

void AvatarSkill::drawSkill(const Skill& skill, size_t index) {
    // The skill's two position numbers give its slot, and 0 means it has none. Such a skill, or
    // one whose canvas is missing, is skipped while the others are still drawn.
    const int n = slotNumber(skill.carried1, skill.carried2);
    ui::UEPCanvas* icon = n != 0 ? surface->findCanvas(slotName("skillicon", n)) : nullptr;
    if (icon == nullptr) {
        return;
    }
    const uint8_t level = skill.carried6;
    const uint8_t maxLevel = skill.carried7;
    const bool available = skill.carried8 != 0;
    const bool marked = skill.carried9 != 0;
    const uint32_t prerequisite = skill.carried10;
    const bool levelled = skill.carried11 != 0;
    icon->setVisible(true);
    ui::UEPLabel* levelLabel = surface->findLabel(slotName("skilllevel", n));
    if (levelled && levelLabel != nullptr) {
        levelLabel->setVisible(true);
    }
    // The first two skills of a group start its branches: no line to them.
    if (prerequisite != 0 && index >= 2) {
        // The line needs both ends. If the prerequisite is not in the list, drawing of this skill
        // stops here, before its mark, its button and its level text.
        const Skill* before = findSkill(prerequisite);
        if (before == nullptr) {
            return;
        }
        if (const auto drawConnector = skillTreeHooks().drawConnector) {
            drawConnector(surface, skill, *before);
        }
    }
    if (marked) {
        if (ui::UEPCanvas* mark = surface->findCanvas(slotName("zd", n))) {
            mark->setVisible(true);
        }
    }
    // Grey needs all three conditions: a skill at level 0 that is available keeps the coloured
    // picture, and so does one without levels.
    const bool grey = levelled && level == 0 && !available;
    const std::string path = qv::formatPlaceholders(grey ? "skillicongray/{0%d}.png" : "skillicon/{0%d}.png",
                                                    int(skill.carried5));
    // The skill's id travels as the action's value and comes back to actionPerformed with
    // kSelected, which is how the right detail window is opened.
    skilltree::addIconButton(icon, path, skill.skillId, this, kSelected, "AvatarSkill");
    if (!levelled) {
        return;
    }
    if (levelLabel != nullptr) {
        levelLabel->setText(skilltree::levelText(level, maxLevel));
        // The full level is tested first: 10 of 10 is yellow, 3 of 10 green, and 0 of 10 green
        // when available, otherwise white.
        levelLabel->setTextColor(level == maxLevel               ? qv::kColorYellow
                                 : (available || level != 0)     ? qv::kColorGreen
                                                                 : qv::kColorWhite);
    }
    // The tag is 1 for a fully levelled skill; a maximum of 0 does not count as full here.
    icon->setTag(maxLevel != 0 && level == maxLevel ? 1 : 0);
}

void AvatarSkill::confirmReset() {
    // The popup reports to this page, and its "confirm" command reaches actionPerformed, where the
    // reset is sent.
    PopUpUI* popUp =
        PopUpNode::addPopUp(GameScene::currentPopUps(), "confirm", "back",
                            qv::formatPlaceholders(UITextLookup::get(UITextLookup::kWarning, kTextResetConfirm)), this,
                            0, 0, 0, 0, false, ui::kWhite);
    if (popUp != nullptr) {
        // The page's address serves as the key, since no two live pages can share it.
        popUp->setOwnerKey(reinterpret_cast<intptr_t>(this));
    }
}

void AvatarSkill::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) {
        return;
    }
    const std::string& command = action->getCommand();
    if (command == kSelected) {
        // The detail window joins the stack that holds this page; a page that is in no stack opens
        // nothing.
        MenuManage* stack = getMenuManage();
        AvatarSkillDetail* detail = AvatarSkillDetail::create(static_cast<uint32_t>(action->getValue()));
        if (stack != nullptr && detail != nullptr) {
            stack->addMenu(detail, 0);
        }
    } else if (command == "confirm") {
        // Nothing is reset before this answer, as the reset button itself only asks the question.
        SendHandler::sendAvatarSkill740E();
    } else if (command == "resetbutton") {
        confirmReset();
    }
}

void AvatarSkill::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "resetbutton") {
        // The scene is checked before the popup, so the player is not asked to confirm a reset
        // that is refused here. Without user data the check is passed over.
        if (g_userData != nullptr && g_userData->scene().sceneKind == kScenePlayOnly) {
            notice::red(UITextLookup::kWarning, kTextNotHere);
            return;
        }
        confirmReset();
    } else if (name == "wenzhang") {
        // This wait ends in onEmblems, whether or not the reply can be decoded.
        notice::startWaiting(nullptr);
        SendHandler::sendAvatarSkill7420(0);
    }
}

}  // namespace quorvel
