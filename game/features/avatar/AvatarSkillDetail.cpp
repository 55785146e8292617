#include "game/features/avatar/AvatarSkillDetail.h"

#include <algorithm>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/UserData.h"
#include "game/net/AvatarSkillInfoReponse.h"
#include "game/net/AvatarSkillListReponse.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

namespace ma = msg::avatarskills;

constexpr uint16_t kRecordReply = AvatarSkillInfoReponse::kTypeField;
constexpr uint16_t kUndercityRecord = msg::skills::kUndercityReply;
constexpr uint16_t kQuickSlotMoved = msg::items::kQuickSlotMoved;
constexpr uint16_t kListened[] = {kRecordReply,       ma::kUpgradeReply, ma::kResetReply, ma::kLearnReply,
                                  ma::kShortcutReply, kUndercityRecord,  kQuickSlotMoved};

constexpr uint8_t kLearnIgnoredResult = 3;
constexpr int kUtilTable = 1;
constexpr int kWarningTable = 6;
constexpr int kTextPassive = 104;
constexpr int kTextCooldown = 263;
constexpr int kTextInstant = 256;
constexpr int kTextSeconds = 63;
constexpr int kTextRange = 264;
constexpr int kTextCast = 266;
constexpr int kTextShortcutSet = 37;
constexpr int kTextResetConfirm = 143;
constexpr int kTextNotHere = 320;
constexpr uint8_t kSnowBattle = 16;
constexpr uint8_t kQuiz = 18;
constexpr int kWhite = 0xffffff;

const float kBlack[4] = {0, 0, 0, 1};

AvatarSkillDetail* g_instance = nullptr;

std::string text(int table, int id) { return UITextLookup::get(table, id); }

std::string seconds(uint16_t tenths) {
    return qv::formatPlaceholders("{0%s}{1%s}", qv::formatPlaceholders("{0%.1f}", double(tenths) / 10.0),
                                  text(kUtilTable, kTextSeconds));
}

// A white text as wide as the label, its content child.
void fillLabel(ui::UESurfaceNode* surface, const char* name, const std::string& s) {
    qv_uiedit::UEComponent* label = surface->findComponent(name);
    if (label == nullptr) {
        return;
    }
    if (TextShow* t = TextShow::create(label->getWidth(), 0, kBlack)) {
        t->setText(s, kWhite, 0, nullptr);
        label->addContentChild(t);
    }
}

}  // namespace

AvatarSkillDetail::AvatarSkillDetail(uint32_t id) : skillId(id) {
    setMenuType(kMenuType);
    for (uint16_t type : kListened) {
        SendHandler::addListener(type, this);
    }
    g_instance = this;
}

AvatarSkillDetail::~AvatarSkillDetail() {
    if (pending) {
        notice::stopWaiting();
    }
    if (TopMessage* top = TopMessage::getInstance()) {
        top->clearWaitingListener(this);
    }
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    for (uint16_t type : kListened) {
        SendHandler::removeListener(type, this);
    }
    if (record != nullptr && ownsRecord) {
        record->release();
    }
    record = nullptr;
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

AvatarSkillDetail* AvatarSkillDetail::create(uint32_t skillId) {
    auto* window = new AvatarSkillDetail(skillId);
    window->autorelease();
    window->init();
    window->ownsRecord = true;
    notice::startWaiting(window);
    SendHandler::sendAvatarSkill7410(skillId);
    return window;
}

AvatarSkillDetail* AvatarSkillDetail::getInstance() { return g_instance; }

bool AvatarSkillDetail::init() {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    setVisible(false);
    buttonCount = 0;
    return true;
}

uint32_t AvatarSkillDetail::shownSkillId() const { return record != nullptr ? record->number14 : skillId; }

bool AvatarSkillDetail::isActionHidden(int action) const {
    if (record == nullptr) {
        return true;
    }
    const bool operable = record->byte16 != 0;
    const uint8_t level = record->level;
    switch (action) {
        case kUpgrade:
            return !(operable && level != 0 && level < record->maxLevel);
        case kReset:
            return !(operable && level != 0);
        case kLearn:
            return !(operable && level == 0);
        case kShortcut:
            return !(record->flag && level != 0);
        default:
            return true;
    }
}

void AvatarSkillDetail::buildScreen() {
    setVisible(true);
    removeAllChildrenWithCleanup(true);
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "AvatarSkillDetail");
    if (surface == nullptr) {
        return;
    }
    const SkillDetailHooks& hooks = skillDetailHooks();
    if (hooks.drawIcon != nullptr) {
        hooks.drawIcon(surface->findCanvas("jineng"), record);
    }
    // A new layout holds no clones of the last one.
    buttonCount = 0;
    bool offered[skillwindows::kActionKinds];
    for (int a = 0; a < skillwindows::kActionKinds; ++a) {
        offered[a] = !isActionHidden(a);
    }
    if (hooks.placeActionButtons != nullptr) {
        buttonCount = hooks.placeActionButtons(surface, buttonCount, offered);
    }
    fillSkillTexts();
    if (qv_uiedit::UEComponent* emblems = surface->findComponent("but3")) {
        emblems->setVisible(record->byte17 == 1);
    }
    float startY = 0;
    if (record->hasNextLevel == 1) {
        if (hooks.drawEmblem != nullptr) {
            hooks.drawEmblem(surface, record);
        }
        startY = kEmblemDescriptionY;
    }
    ui::UEPScrollPan* pan = surface->findScrollPan("nk1");
    qv::UIScrollView* view = pan != nullptr ? pan->getScrollView() : nullptr;
    if (hooks.fillDescription != nullptr) {
        hooks.fillDescription(view, record, startY);
    }
}

void AvatarSkillDetail::fillSkillTexts() {
    const AvatarSkillInfoReponse& r = *record;
    fillLabel(surface, "tx1", qv::formatPlaceholders("{0%s} {1%d}/{2%d}", r.name, int(r.level), int(r.maxLevel)));
    if (!r.flag) {
        fillLabel(surface, "tx2", text(kUtilTable, kTextPassive));
        return;
    }
    const uint16_t cooldown = r.secondTime;
    const uint16_t castTime = r.firstTime;
    fillLabel(surface, "tx2",
              qv::formatPlaceholders(text(kUtilTable, kTextCooldown),
                                     cooldown == 0 ? text(kUtilTable, kTextInstant) : seconds(cooldown)));
    fillLabel(surface, "tx3", r.secondTexts.empty() ? std::string() : r.secondTexts.front());
    const int value1 = r.bytes8[0];
    const int value2 = r.bytes8[2];
    const int value3 = r.bytes8[3];
    if (value2 + value3 != 0 || value1 != 0) {
        fillLabel(surface, "tx4",
                  qv::formatPlaceholders(text(kUtilTable, kTextRange), std::to_string(std::max({value1, value2, value3}))));
    }
    if (castTime != 0) {
        fillLabel(surface, "tx5", qv::formatPlaceholders(text(kUtilTable, kTextCast), seconds(castTime)));
    }
}

void AvatarSkillDetail::assignShortcut(uint8_t position) {
    notice::startWaiting(nullptr);
    SendHandler::sendAvatarSkill7412(shownSkillId(), position);
}

void AvatarSkillDetail::refreshAll() {
    SendHandler::sendAvatarSkill7400();
    SendHandler::sendAvatarSkill7410(shownSkillId());
}

void AvatarSkillDetail::onReceived(NetPackage* packet) {
    if (packet == nullptr) {
        return;
    }
    switch (packet->getType()) {
        case kRecordReply:
        case kUndercityRecord:
            onRecord(packet);
            break;
        case ma::kLearnReply:
            onLearn(packet);
            break;
        case ma::kResetReply:
        case ma::kUpgradeReply:
            onChange(packet);
            break;
        case ma::kShortcutReply:
            onShortcut(packet);
            break;
        case kQuickSlotMoved:
            onQuickSlotMoved(packet);
            break;
        default:
            break;
    }
}

void AvatarSkillDetail::onRecord(NetPackage* packet) {
    if (packet->getFlag() != 0) {
        close();
        notice::stopWaiting();
        return;
    }
    auto* next = new AvatarSkillInfoReponse();
    if (!next->decode(packet)) {
        sg2d::SGLogWarning("AvatarSkillDetail: a damaged skill record");
        next->release();
        close();
        notice::stopWaiting();
        return;
    }
    if (record != nullptr && ownsRecord) {
        record->release();
    }
    record = next;
    ownsRecord = true;
    buildScreen();
    notice::stopWaiting();
}

void AvatarSkillDetail::onLearn(NetPackage* packet) {
    const uint8_t result = packet->getFlag();
    if (result == 0) {
        refreshAll();
    } else if (result != kLearnIgnoredResult) {
        pending = false;
        close();
        notice::redServer(Response::readServerMessage(packet));
    }
    notice::stopWaiting();
}

void AvatarSkillDetail::onChange(NetPackage* packet) {
    if (packet->getFlag() == 0) {
        // The wait goes on until the new record.
        refreshAll();
        return;
    }
    pending = false;
    notice::redServer(Response::readServerMessage(packet));
    notice::stopWaiting();
}

void AvatarSkillDetail::onShortcut(NetPackage* packet) {
    close();
    if (packet->getFlag() == 0) {
        if (TopMessage* top = TopMessage::getInstance()) {
            top->showCenterMessage(text(kWarningTable, kTextShortcutSet));
        }
    } else {
        notice::redServer(Response::readServerMessage(packet));
    }
    notice::stopWaiting();
}

void AvatarSkillDetail::onQuickSlotMoved(NetPackage* packet) {
    if (packet->getFlag() == 0) {
        notice::green(kWarningTable, kTextShortcutSet);
    } else {
        notice::redServer(Response::readServerMessage(packet));
    }
    close();
}

void AvatarSkillDetail::confirmReset() {
    PopUpNode::removeInstance();
    PopUpUI* popUp = PopUpNode::addPopUp(GameScene::currentPopUps(), "confirm", "back",
                                         qv::formatPlaceholders(text(kWarningTable, kTextResetConfirm)), this, 0, 0, 0,
                                         0, false, kWhite);
    if (popUp != nullptr) {
        popUp->setOwnerKey(reinterpret_cast<intptr_t>(this));
    }
}

void AvatarSkillDetail::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close" || name == "totalcontainers") {
        close();
        return;
    }
    if (name == "but3") {
        // The avatar skill tree hears the answer and opens the emblems.
        notice::startWaiting(nullptr);
        SendHandler::sendAvatarSkill7420(shownSkillId());
        return;
    }
    if ((name != "but1" && name != "but2") || component == nullptr) {
        return;
    }
    if (g_userData != nullptr && (g_userData->scene().sceneKind == kSnowBattle || g_userData->scene().sceneKind == kQuiz)) {
        notice::red(kWarningTable, kTextNotHere);
        return;
    }
    switch (component->getUserTag()) {
        case kUpgrade:
            SendHandler::sendAvatarSkill7406(shownSkillId());
            pending = true;
            break;
        case kReset:
            confirmReset();
            break;
        case kLearn:
            SendHandler::sendAvatarSkill7402(shownSkillId());
            pending = true;
            break;
        case kShortcut:
            if (MenuManage* stack = getMenuManage()) {
                if (FastShow* shortcuts = FastShow::create(FastShow::kFromAvatarSkill)) {
                    stack->addMenu(shortcuts, 0);
                }
            }
            break;
        default:
            break;
    }
}

void AvatarSkillDetail::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) {
        return;
    }
    if (action->getCommand() == "close") {
        close();
    } else if (action->getCommand() == "confirm") {
        notice::startWaiting(nullptr);
        SendHandler::sendAvatarSkill7404(shownSkillId());
    }
}

}  // namespace quorvel
