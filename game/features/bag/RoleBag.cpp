/*
 * Hosts the equipment view and the item panel on one layout and passes tabs, taps, drags and frame
 * updates on to them. The worn look takes one of two paths: with a server-side avatar, the
 * equipment view is built only when the look reply arrives, otherwise it is built at once from the
 * own player. Until that reply equipShow is null, so handlers test it before use. The single
 * instance is shared through s_instance, which the badge callback also reads.
 */
#include "game/features/bag/RoleBag.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/net/Pack.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/features/bag/EquipShow.h"
#include "game/features/bag/Packsack.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/BagReplies.h"
#include "game/net/NetPackage.h"
#include "game/net/PacksackResponse.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/Player.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

RoleBag* s_instance = nullptr;
constexpr int kWeaponPart = 1;

// A plain function, so it can be handed to Packsack as a callback; it finds the screen through
// s_instance and does nothing once that is cleared. Bag 2 refreshes "new2", and every other number
// falls to "new1".
void refreshBadges(uint8_t bag) {
    if (s_instance == nullptr) return;
    if (bag == 2) {
        s_instance->refreshNewBadge2();
    } else {
        s_instance->refreshNewBadge1();
    }
}

void showBadge(ui::UESurfaceNode* surface, const char* name, PacksackResponse* bag) {
    qv_uiedit::UEComponent* badge = surface != nullptr ? surface->findComponent(name) : nullptr;
    if (badge == nullptr) return;
    // Without a bag or a pack the badge is hidden rather than left as it was, so an old mark
    // cannot linger.
    badge->setVisible(bag != nullptr && bag->getPack() != nullptr && bag->getPack()->hasNewItem());
}

}  // namespace

RoleBag* RoleBag::create(MenuManage* windowManager, int mode) {
    if (s_instance != nullptr) return s_instance;
    return ui::SetUpMaker::setUpOrDrop(new RoleBag(), &RoleBag::initBag, windowManager, mode);
}

RoleBag* RoleBag::getInstance() { return s_instance; }

bool RoleBag::initBag(MenuManage* stack, int m) {
    windowManager = stack;
    mode = m;
    // A page of the frame: the window itself takes no taps, so the frame's
    // tabs and close button stay reachable.
    setupWindow(false, ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "RoleBag");
    if (surface == nullptr) return false;
    // Taps between the controls reach the frame below (its tabs, its close).
    ui::passTouchesThrough(surface);
    // Set only after the layout has loaded, so a failed set-up never leaves getInstance() pointing
    // at a dropped object.
    s_instance = this;
    // The listener goes in before the request below is sent, so the reply cannot come while nobody
    // listens for it.
    SendHandler::addListener(msg::bag::kOwnLookReply, this);
    if (g_userData != nullptr && g_userData->getAvatarState() == kLookFromServer) {
        notice::startWaiting();
        SendHandler::sendAvatar7320();
    } else {
        equipShow = EquipShow::create(surface, windowManager, mode);
        equipShow->init(worldscene::ownPlayer(), g_userData != nullptr ? g_userData->getEquipItems() : nullptr);
    }
    packsack = Packsack::create(surface, 1, mode == kModeBagScreen, 1, 0);
    packsack->setWindowManager(windowManager);
    packsack->setMode(mode);
    packsack->setClearNewMarksOnClose(true);
    // The refresher is static to Packsack, not tied to this panel, which is why the destructor has
    // to reset it.
    Packsack::setBadgeRefresher(&refreshBadges);
    refreshNewBadge1();
    refreshNewBadge2();
    scheduleUpdate();
    return true;
}

RoleBag::~RoleBag() {
    // s_instance and the refresher are both cleared before the panel is deleted, so a badge
    // refresh during its teardown cannot reach this half-destroyed screen.
    if (s_instance == this) s_instance = nullptr;
    SendHandler::removeListener(msg::bag::kOwnLookReply, this);
    Packsack::setBadgeRefresher(nullptr);
    delete equipShow;
    delete packsack;
}

void RoleBag::refreshPacksack(uint8_t kind) {
    if (packsack != nullptr) packsack->refreshUserBags(kind);
}

void RoleBag::refreshNewBadge1() { showBadge(surface, "new1", g_userData != nullptr ? g_userData->getPack1() : nullptr); }

void RoleBag::refreshNewBadge2() { showBadge(surface, "new2", g_userData != nullptr ? g_userData->getPack2() : nullptr); }

bool RoleBag::isSameMenu(MenuController* other) {
    auto* frame = dynamic_cast<ChildMenuUI*>(other);
    return frame != nullptr && frame->getGroup() == ChildMenuUI::kCharacterGroup;
}

void RoleBag::update(float dt) {
    if (packsack != nullptr) packsack->update(dt);
}

void RoleBag::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "uitabview" || name == "uitabview1") {
        // The tab number serves both halves: "uitabview" gives 1 and "uitabview1" gives 2, and the
        // equipment view and the panel switch together. Names other than these two go to the
        // panel.
        const uint8_t tab = name == "uitabview" ? 1 : 2;
        if (equipShow != nullptr) equipShow->setTab(tab);
        if (packsack != nullptr) packsack->showBag(tab);
        return;
    }
    if (packsack != nullptr) packsack->onComponentClicked(name, component);
}

void RoleBag::onDragStop(qv::UICompoment* target, qv::UICompoment* source) {
    if (target == nullptr || source == nullptr || target->getAcceptDropType() == source->getDragType()) return;
    if (source->getDragType() == 2) {
        if (packsack != nullptr) packsack->onDragStop(target, source);
    } else if (source->getDragType() == EquipShow::kWornDragType) {
        if (equipShow != nullptr) equipShow->onDragStop(target, source);
    } else {
        return;
    }
    if (SoundController* sound = SoundController::getInstance(0)) sound->playEffectByKind(kDropSound);
}

void RoleBag::onDragStart(qv::UICompoment* component) {
    if (component != nullptr && component->getDragType() == 2 && packsack != nullptr) packsack->onDragStart(component);
}

void RoleBag::onReceived(NetPackage* packet) {
    if (packet->getType() == msg::bag::kOwnLookReply) onOwnLook(packet);
}

void RoleBag::onOwnLook(NetPackage* packet) {
    // Ends the waiting notice that initBag started, whatever the reply holds.
    notice::stopWaiting();
    OwnLookReply look;
    if (packet->getFlag() != 0 || !look.decode(packet)) {
        sg2d::SGLogWarning("RoleBag: the look reply was refused or damaged");
    }
    // A view that exists already is kept, so a repeated reply neither leaks it nor builds a second
    // hidden figure.
    if (equipShow != nullptr) return;
    equipShow = EquipShow::create(surface, windowManager, mode);
    equipShow->init(makeLookModel(look), g_userData != nullptr ? g_userData->getEquipItems() : nullptr);
    equipShow->bindRoleShowToPlayer();
}

// Builds the figure in layers: nation and info value from the own player, gender and profession
// from the reply, then the default look, and over it the parts the reply lists. The result is null
// only when neither a figure nor the own player exists.
Player* RoleBag::makeLookModel(const OwnLookReply& look) {
    User* me = worldscene::ownPlayer();
    Player* model = Player::create();
    if (model == nullptr) return me;
    if (me != nullptr) {
        model->setNation(me->getNation());
        model->setInfoValue(me->getInfoValue());
    }
    model->setGender(look.gender);
    model->setProfession(look.profession);
    model->loadDefaultAppearance(model->getGender(), look.profession);
    int32_t parts[Player::kPartCount];
    const int32_t* current = model->getAppearance();
    // Starting from the defaults keeps the parts the reply leaves out. If it lists only part 1,
    // that slot takes the new look and the others stay as loaded; if a part is listed twice, the
    // later entry wins.
    for (int i = 0; i < Player::kPartCount; ++i) parts[i] = current[i];
    int weaponKind = 0;
    for (const OwnLookReply::Part& p : look.parts) {
        // The array has kPartCount slots, so a larger part number from the server must be skipped
        // before it is used as an index.
        if (p.part >= Player::kPartCount) continue;
        parts[p.part] = p.lookId;
        if (p.part == kWeaponPart) weaponKind = p.partValue;
    }
    model->copyAppearance(parts);
    model->setAppearanceAll(parts);
    // The full setter draws the weapon without its kind.
    if (weaponKind != 0) model->setAppearancePart(kWeaponPart, parts[kWeaponPart], weaponKind, 0);
    // Zero means no effect; the last argument keeps the two effects apart as 1 and 2.
    if (look.effect1 != 0) model->addParticleEffect(int(look.effect1), 1);
    if (look.effect2 != 0) model->addParticleEffect(int(look.effect2), 2);
    model->setVisible(false);
    addChild(model);
    return model;
}

}  // namespace quorvel
