/*
 * Builds the main menu panel, slides it in over the HUD, and turns taps on its entries into
 * windows. create() runs build(), which loads the layout, starts the layout nodes "nk1" and "nk2"
 * outside their resting places, hides the HUD and adds the badges. Taps arrive in
 * onComponentClicked and go on to openEntry, which opens windows by name through MenuOpeners. Two
 * file-level pointers track the panel: s_instance while it is the open menu, s_slidingOut once
 * slideOut has retired it. Leaving the stage clears both and brings the HUD back.
 */
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/hud/MainMenuUI.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <typeindex>
#include <typeinfo>

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGMoveTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/SdkChannel.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/hud/BackLog.h"
#include "game/ui/hud/GoElsewhere.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/GameScene.h"
#include "game/world/Player.h"

namespace quorvel {

namespace {

MainMenuUI* s_instance = nullptr;
MainMenuUI* s_slidingOut = nullptr;
// The kind of window the VIP entry opens, once it opened one: a window of
// that kind on the stack is shown again rather than opened twice. A kind,
// not the window's address: a closed window's address may be the next
// window's, and the entry would then open nothing.
std::optional<std::type_index> s_vipKind;

// Serves both as the level gate for the soul entry and as the number levelPopUp puts into its
// texts.
constexpr int kSoulLevel = 15;
constexpr int kTextSoulLevel = 536;
// This text and kTextHomeLandLevel are read as numbers by levelText: the required level is itself
// stored in the warning table. The "TooLow" ids are the messages shown to the player.
constexpr int kTextPetCardLevel = 540;
constexpr int kTextPetCardTooLow = 541;
constexpr int kTextHomeLandLevel = 544;
constexpr int kTextHomeLandTooLow = 545;
constexpr int kAppScreenMainMenu = 95;
constexpr int kBagGroup = 1;
constexpr int kSocialGroup = 4;

// Gives 0 while there is no local player, so a gate with a positive level refuses.
int localLevel() {
    Player* p = Player::getLocalPlayer();
    return p != nullptr ? p->getLevel() : 0;
}

int levelText(int id) { return qv::toInt(UITextLookup::get(UITextLookup::kWarning, id)); }

// A name that reads whole as a decimal number, or 0.
long entryNumber(const std::string& name) {
    if (name.empty()) return 0;
    char* end = nullptr;
    // strtol sets errno on overflow but never resets it, so a leftover error would otherwise make
    // a good number read as 0.
    errno = 0;
    const long n = std::strtol(name.c_str(), &end, 10);
    // The end pointer must have reached the terminator: "12" gives 12, while "12a" stops at the
    // 'a' and gives 0. A number too large for long also gives 0.
    return errno == 0 && end != nullptr && *end == '\0' ? n : 0;
}

// Walks from the top window down through the previous ones. typeid on the dereferenced pointer
// gives the object's real class, so a match is exact and a subclass does not count.
bool onStack(MenuManage* stack, const std::optional<std::type_index>& kind) {
    if (stack == nullptr || !kind) return false;
    for (MenuController* m = stack->getCurrentMenu(); m != nullptr; m = m->getPreviousMenu()) {
        if (std::type_index(typeid(*m)) == *kind) return true;
    }
    return false;
}

}  // namespace

MainMenuUI* MainMenuUI::create() {
    // A menu still sliding out goes at once: two panels never show.
    if (s_slidingOut != nullptr) s_slidingOut->close();
    // s_instance changes only after a successful build, so while build runs getInstance() does not
    // yet return this panel.
    MainMenuUI* panel = ui::SetUpMaker::setUpOrDrop(new MainMenuUI(), &MainMenuUI::build);
    if (panel != nullptr) s_instance = panel;
    return panel;
}

MainMenuUI* MainMenuUI::getInstance() { return s_instance; }

MainMenuUI* MainMenuUI::getSlidingOut() { return s_slidingOut; }

MainMenuUI::~MainMenuUI() {
    // Tested against this because a newer panel may already own the pointer when an older one is
    // destroyed.
    if (s_instance == this) s_instance = nullptr;
    if (s_slidingOut == this) s_slidingOut = nullptr;
}

bool MainMenuUI::build() {
    setupWindow(true, ui::getVisibleSize());
    const char* path = SdkChannel::isAppStore() ? kAppStoreLayout : kLayout;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, path, "MainMenuUI");
    // Leaves before anything outside the panel is touched: on a failed load the HUD stays visible
    // and the server is not told.
    if (surface == nullptr) return false;
    ui::passTouchesThrough(surface);

    qv_uiedit::UEComponent* nk1 = surface->findComponent("nk1");
    const float h = nk1 != nullptr ? nk1->getContentSize().height : 0;
    // The duration comes from nk1's height alone and nk2 uses it too, so both arrive together
    // whatever nk2's width. A height of 100 at 200 points a second takes 0.5 seconds; without nk1
    // it is 0.
    const float seconds = h / kSlidePointsPerSecond;
    if (nk1 != nullptr) {
        const float x = nk1->getPositionX();
        // The fraction is dropped and the result kept, because isSlidIn compares the live position
        // with this value by plain equality.
        nk1RestY = std::trunc(nk1->getPositionY());
        nk1->setPosition(sg2d::SGPoint(x, nk1RestY - h));
        nk1->runAction(sg2d::SGMoveTo::create(seconds, sg2d::SGPoint(x, nk1RestY)));
    }
    if (qv_uiedit::UEComponent* nk2 = surface->findComponent("nk2")) {
        const float y = nk2->getPositionY();
        nk2RestX = std::trunc(nk2->getPositionX());
        // Starts exactly one own width left of its rest, at an unchanged height.
        nk2->setPosition(sg2d::SGPoint(nk2RestX - nk2->getContentSize().width, y));
        nk2->runAction(sg2d::SGMoveTo::create(seconds, sg2d::SGPoint(nk2RestX, y)));
    }
    if (MainUI* hud = MainUI::getInstance()) hud->setHudVisible(false);
    SendHandler::sendMainMenuOpened();
    addBadges();
    if (SdkChannel::isAppStore()) SdkChannel::onAppScreenHidden(kAppScreenMainMenu);
    return true;
}

void MainMenuUI::addBadges() {
    // Entry name and the badge kinds it carries (two at one place on "6").
    const struct {
        const char* entry;
        int kind;
    } badges[] = {{"1", 20}, {"8", 5}, {"5", 22}, {"6", 11}, {"6", 19}, {"9", 21}};
    for (const auto& b : badges) {
        qv_uiedit::UEComponent* entry = surface->findComponent(b.entry);
        BackLog* badge = entry != nullptr ? BackLog::create(b.kind) : nullptr;
        if (badge == nullptr) continue;
        // Puts the badge at the entry's right end, pushed 8 points further: an entry 80 wide with
        // a badge 20 wide gives x = 68.
        badge->setPosition(sg2d::SGPoint(entry->getContentSize().width - badge->getContentSize().width + 8, -3));
        entry->addChild(badge);
    }
}

// A missing node counts as being in place, so a panel without a surface reports true. During
// either slide the result is false as soon as one node is off its rest.
bool MainMenuUI::isSlidIn() const {
    qv_uiedit::UEComponent* nk1 = surface != nullptr ? surface->findComponent("nk1") : nullptr;
    qv_uiedit::UEComponent* nk2 = surface != nullptr ? surface->findComponent("nk2") : nullptr;
    return (nk1 == nullptr || nk1->getPositionY() == nk1RestY) && (nk2 == nullptr || nk2->getPositionX() == nk2RestX);
}

void MainMenuUI::slideOut() {
    // Each tap outside the buttons calls this, so the flag keeps a second tap from starting
    // another slide.
    if (closingStarted) return;
    if (MenuManage* stack = getMenuManage()) stack->replaceCurrent(this, nullptr);
    closingStarted = true;
    // From here it is no longer the open menu: the HUD under it takes taps
    // again now, not once the slide is over, and MENU opens a new one.
    if (s_instance == this) s_instance = nullptr;
    s_slidingOut = this;
    if (MainUI* hud = MainUI::getInstance()) hud->setHudVisible(true);
    qv_uiedit::UEComponent* nk1 = surface != nullptr ? surface->findComponent("nk1") : nullptr;
    qv_uiedit::UEComponent* nk2 = surface != nullptr ? surface->findComponent("nk2") : nullptr;
    const float h = nk1 != nullptr ? nk1->getContentSize().height : 0;
    const float y = nk1 != nullptr ? nk1->getPositionY() : 0;
    // Measures from where nk1 is now, not from its rest, so a menu put away halfway in leaves at
    // the same speed. With a height of 100, y = 0 takes 0.5 seconds and y = -50 takes 0.25.
    const float seconds = (h + y) / kSlidePointsPerSecond;
    if (nk1 != nullptr) {
        // The close is chained behind the move, so the panel lives until nk1 is fully below the
        // edge.
        nk1->runAction(sg2d::SGSequence::createWithTwoActions(
            sg2d::SGMoveTo::create(seconds, sg2d::SGPoint(nk1->getPositionX(), -h)),
            sg2d::SGCallFunc::create(this, callfunc_selector(MainMenuUI::close))));
    } else {
        // With no nk1 there is no sequence to call close at its end, so it is called here.
        close();
    }
    if (nk2 != nullptr) {
        nk2->runAction(sg2d::SGMoveTo::create(seconds, sg2d::SGPoint(-nk2->getContentSize().width, nk2->getPositionY())));
    }
}

bool MainMenuUI::isTouchInside(const qv::TouchEvent*) {
    slideOut();
    return false;
}

void MainMenuUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    // Handled ahead of the waiting and closing checks, so this button works even while a reply is
    // awaited or the panel is sliding out.
    if (name == "close") {
        close();
        return;
    }
    TopMessage* top = TopMessage::getInstance();
    if ((top != nullptr && top->isWaiting()) || closingStarted) return;
    // The name only has to be a positive number; the component's user tag decides which entry
    // opens. A component named "3" with tag 8 opens the VIP entry.
    if (entryNumber(name) >= 1 && component != nullptr) {
        openEntry(component->getUserTag());
    } else {
        close();
    }
}

void MainMenuUI::open(const char* window, int a, int b, bool withNumbers) {
    MenuArgs args;
    // A separate flag is needed because 0 is a real argument: the bag passes {1, 0}, while entries
    // without numbers pass an empty list.
    if (withNumbers) args.numbers = {a, b};
    MenuOpeners::open(getMenuManage(), window, args);
}

void MainMenuUI::levelPopUp(int textId, bool withLevel) {
    std::string text = UITextLookup::get(UITextLookup::kWarning, textId);
    if (withLevel) text = qv::formatPlaceholders(text, kSoulLevel);
    GameScene* scene = GameScene::getInstance();
    GameMenu* menu = scene != nullptr ? scene->getGameMenu() : nullptr;
    // Uses the game menu's own pop-up node when there is a scene with a menu, otherwise the shared
    // one.
    PopUpNode::addPopUp(menu != nullptr ? menu->getPopUpNode() : PopUpNode::getInstance(), kLevelPopUpCommand, "",
                        text, nullptr, 0, 0, 0, 0, false, ui::kWhite);
}

void MainMenuUI::openEntry(int tag) {
    MenuManage* stack = getMenuManage();
    // The stack's current menu is hidden before the entry is known. A case that must leave it
    // visible calls showAgain, and does so before opening a window or pop-up, so that the call
    // acts on the old menu and not on the new one.
    if (stack != nullptr) stack->setCurrentMenuVisible(false);
    auto showAgain = [stack] {
        if (stack != nullptr) stack->setCurrentMenuVisible(true);
    };
    switch (tag) {
        case kBag:
            open(MenuOpeners::kTabbedFrame, kBagGroup, 0, true);
            break;
        case kSocial:
            open(MenuOpeners::kTabbedFrame, kSocialGroup, 0, true);
            break;
        case kShop:
            open(MenuOpeners::kShop);
            break;
        case kSettings:
            MenuOpeners::open(stack, MenuOpeners::kSystem);
            break;
        case kSoul:
            if (localLevel() >= kSoulLevel) {
                open(MenuOpeners::kSoulMenu);
            } else {
                showAgain();
                levelPopUp(kTextSoulLevel, true);
            }
            break;
        case kPetCards:
            if (localLevel() < levelText(kTextPetCardLevel)) {
                showAgain();
                levelPopUp(kTextPetCardTooLow, false);
            } else if (MenuOpeners::has(MenuOpeners::kPetCardHub)) {
                showAgain();
                open(MenuOpeners::kPetCardHub);
            }
            break;
        case kHomeLand:
            showAgain();
            if (localLevel() < levelText(kTextHomeLandLevel)) {
                levelPopUp(kTextHomeLandTooLow, true);
            } else {
                open(MenuOpeners::kHomeLand);
            }
            break;
        case kTowerOfFate: {
            showAgain();
            // The menu is already visible again here, so a refusal leaves the player where they
            // were.
            if (mayGoElsewhere()) open(MenuOpeners::kTowerOfFate);
            break;
        }
        case kVip:
            if (!onStack(stack, s_vipKind)) {
                showAgain();
                // Remembered only when a window really came back; a failed open keeps the earlier
                // kind.
                if (MenuController* vip = MenuOpeners::open(stack, MenuOpeners::kVip)) s_vipKind = std::type_index(typeid(*vip));
            }
            break;
        case kLegion:
            showAgain();
            // Opens no window itself: the legion's reply does.
            open(MenuOpeners::kLegionInfo);
            break;
        default:
            break;
    }
}

void MainMenuUI::onExit() {
    MenuController::onExit();
    // A menu opened since keeps the HUD hidden under it.
    if (s_instance == nullptr || s_instance == this) {
        // A panel closed straight through close() never ran slideOut, so this is where its HUD
        // returns. After a slide it merely repeats the call.
        if (MainUI* hud = MainUI::getInstance()) hud->setHudVisible(true);
    }
    if (s_instance == this) s_instance = nullptr;
    if (s_slidingOut == this) s_slidingOut = nullptr;
}

}  // namespace quorvel
