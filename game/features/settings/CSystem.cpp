/*
 * Drives the settings window against one shared settings object. During init the stored options
 * are copied to the boxes; later a tap on a box goes by its tag to toggleOption, which changes the
 * option. Leaving saves and destroys the shared object and clears the pointer, which is why the
 * methods that run later test it for null. The two ways out pass through a pop-up whose command
 * returns to actionPerformed, which sends the request and starts the wait for its reply.
 */
#include "game/features/settings/CSystem.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/GameSetData.h"
#include "game/core/MainController.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/features/settings/AppExtendUI.h"
#include "game/features/settings/CContact.h"
#include "game/net/MessageTypes.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CloseChild.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"

namespace quorvel {

namespace {

// Table 6: warnings and confirmations; table 16: contact texts.
constexpr int kTextConfirmTemplate = 190;  // filled with one of the two below
constexpr int kTextBackToRole = 201;
constexpr int kTextBackToLogin = 202;
constexpr int kTextCommunityAddress = 31;
constexpr int kTextContactPage = 32;

std::string text(int table, int id) { return UITextLookup::get(table, id); }

std::string boxName(int n) { return "checkbox" + std::to_string(n); }

// Does nothing without a window, a HUD or a stack. A window that is not added needs no clean-up
// here, since it comes autoreleased.
void addToHud(MenuController* window) {
    GameMenu* menu = GameScene::currentHud();
    if (window == nullptr || menu == nullptr || menu->getMenuManage() == nullptr) {
        return;
    }
    menu->getMenuManage()->addMenu(window, 0);
}

}  // namespace

CSystem* CSystem::create() {
    return ui::inited(new CSystem());
}

// Covers a window destroyed without close(), whose pop-ups would otherwise call a listener that is
// gone. The cast picks the ActionListener base: with several bases its address can differ from the
// window's own, and the pop-ups were given that one.
CSystem::~CSystem() { PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this)); }

bool CSystem::init() {
    setupWindow(true, ui::getVisibleSize());
    const char* path = SdkChannel::isAppStore() ? kAppStoreLayout : kLayout;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, path, "CSystem");
    if (surface == nullptr) return false;
    // Fetched after the layout check, so a window that fails to load has nothing to save: onLeave
    // returns at once on null.
    settings = GameSetData::getInstance();

    for (int n = 0; n < kCheckBoxes; ++n) {
        if (ui::UEPToggleButton* box = getCheckBox(n)) {
            // onComponentClicked goes by this tag and not by the digits in the name, so the tags
            // have to be in place before a tap arrives.
            box->setTag(n + 1);
        }
    }
    // The boxes differ in sense: names, automatic replies and sound are ticked while their setting
    // is 0, the role option and refused invitations while theirs is 1. toggleOption repeats these
    // tests, so a change of sense has to be made in both places.
    setBox(kBoxNames, settings->isShowNames() == 0);
    setBox(kBoxRoleOption, g_userData != nullptr && g_userData->session().roleOption == 1);
    setBox(kBoxTeamAutoReply, settings->isTeamAutoReply() == 0);
    setBox(kBoxSound, settings->isEffectsOn() == 0);
    // Goes through the same method as a tap, so opening the window also stores the level again and
    // refreshes the world once.
    selectDisplayLevel(settings->getDisplayLevel());
    setBox(kBoxRefuseInvites, settings->isRefuseInvites() == 1);
    setBox(kBoxHidden, settings->getCheckbox8Option() == 1);

    if (qv_uiedit::UEComponent* sq = surface->findComponent("sq")) {
        // Shown just where a tap has something to open, matching the three branches for "sq" in
        // onComponentClicked.
        sq->setVisible(SdkChannel::hasSdkCenter() || SdkChannel::isAppStore() || SdkChannel::isTwGroupA());
    }
    qv_uiedit::UEComponent* qh = surface->findComponent("qh");
    // Hides the button in single mode when hasSingleChoice() is false. The test for Tw channels
    // further down can hide it as well; neither shows it again, so one of them is enough.
    if (qh != nullptr && g_userData != nullptr && g_userData->isSingleMode() && !g_userData->hasSingleChoice()) {
        qh->setVisible(false);
    }
    if (ui::UEPToggleButton* box8 = getCheckBox(kBoxHidden)) {
        box8->setVisible(false);
    }
    if (qv_uiedit::UEComponent* t8 = surface->findComponent("t8")) {
        t8->setVisible(false);
    }
    if (qh != nullptr && SdkChannel::isTw() && !SdkChannel::isTwGroupA()) {
        qh->setVisible(false);
    }
    return true;
}

ui::UEPToggleButton* CSystem::getCheckBox(int n) const {
    return surface != nullptr ? surface->findToggleButton(boxName(n)) : nullptr;
}

void CSystem::setBox(int n, bool ticked) {
    if (ui::UEPToggleButton* box = getCheckBox(n)) {
        box->setChecked(ticked);
    }
}

void CSystem::close() {
    if (!beginClose()) return;
    leaveOnce();
    // A confirmation answered after this would leave a window that is going.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
}

// The null test makes a second call harmless, because the first one cleared the pointer. A failed
// save is logged and the object is destroyed all the same.
void CSystem::onLeave() {
    if (settings == nullptr) return;
    if (!settings->save()) {
        sg2d::SGLogWarning("CSystem: the settings could not be saved");
    }
    GameSetData::destroyInstance();
    settings = nullptr;
}

// Treats the three level boxes as one group: level 1 ticks checkbox5 and clears checkbox4 and
// checkbox6. Setting all three each time also keeps the box ticked when the level already chosen
// is tapped.
void CSystem::selectDisplayLevel(int level) {
    if (isClosing() || settings == nullptr) {
        return;
    }
    for (int n = kBoxDisplayLevel0; n <= kBoxDisplayLevel0 + 2; ++n) {
        setBox(n, n == kBoxDisplayLevel0 + level);
    }
    // The refresh calls below take no level, so the new one has to be stored before them.
    settings->setDisplayLevel(level, false);
    if (GameWorld* w = worldscene::currentWorld()) {
        w->refreshPlayerLooks();
        w->refreshPetLooks();
        w->applyDisplayLimit();
    }
}

// Puts the question together from two warning texts: template 190 with text 201 or 202 filled in.
// The ok command comes back to actionPerformed; "back" matches no command there, so declining
// changes nothing.
void CSystem::confirm(const std::string& okCommand, int textId) {
    GameMenu* menu = GameScene::currentHud();
    PopUpNode* node = menu != nullptr ? menu->getPopUpNode() : PopUpNode::getInstance();
    if (node == nullptr) {
        sg2d::SGLogWarning("CSystem: no pop-up node for the confirmation");
        return;
    }
    PopUpNode::addPopUp(node, okCommand, "back",
                        qv::formatPlaceholders(text(UITextLookup::kWarning, kTextConfirmTemplate),
                                               text(UITextLookup::kWarning, textId)),
                        this, kConfirmPriority, 0, 0, 0, false, 0xffffff);
}

void CSystem::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (isClosing()) {
        return;
    }
    if (name == "close") {
        close();
    } else if (name == "qh") {
        // A true result means the tutorial case applies and no confirmation is asked. Outside
        // single mode the server is told as well, with the button switched off first so that a
        // second tap cannot send the request again.
        if (MainController::getInstance()->returnToLoginFromTutorial()) {
            if (g_userData == nullptr || !g_userData->isSingleMode()) {
                if (component != nullptr) {
                    component->setTouchEnabled(false);
                }
                SendHandler::sendBackToRoleSelect();
            }
            return;
        }
        confirm("backrole", kTextBackToRole);
    } else if (name == "tc") {
        // Single mode asks no confirmation and sends no logout from here; the window is handed to
        // closeLater instead.
        if (g_userData != nullptr && g_userData->isSingleMode()) {
            CloseChild::closeLater(this, 0, this, false);
            return;
        }
        confirm("backlogin", kTextBackToLogin);
    } else if (name == "sq") {
        // The order matters where several tests hold: an App Store channel gets the guide links
        // whatever the later tests would say.
        if (SdkChannel::isAppStore()) {
            addToHud(AppExtendUI::create());
        } else if (SdkChannel::isTwGroupA()) {
            Sdk_tw::getInstance(true)->openCommunityPage(text(UITextLookup::kContact, kTextCommunityAddress));
        } else {
            GameMenu* menu = GameScene::currentHud();
            MenuOpeners::open(menu != nullptr ? menu->getMenuManage() : nullptr, SdkChannel::kCenterMenuOpener);
        }
    } else if (name.compare(0, 8, "checkbox") == 0) {
        // A null component casts to null, so it needs no test of its own.
        if (auto* c = dynamic_cast<qv::UICompoment*>(component)) {
            toggleOption(c->getTag(), dynamic_cast<ui::UEPToggleButton*>(component));
        }
    } else if (name == "lx") {
        if (SdkChannel::isTwGroupA()) {
            PlatformHelper::openURL(text(UITextLookup::kContact, kTextContactPage).c_str(), 0);
        } else if (CContact* panel = CContact::create()) {
            if (MenuManage* stack = getMenuManage()) {
                stack->addMenu(panel, 0);
            }
        }
    }
}

// Flips one option and then, for most boxes, sets the tick from what the store now holds, so that
// the box shows the kept value and not merely the tap. `box` is read in the kBoxHidden case alone.
void CSystem::toggleOption(int tag, ui::UEPToggleButton* box) {
    if (settings == nullptr) {
        return;
    }
    // Each box's tag is its number plus one.
    switch (tag - 1) {
        case kBoxNames:
            settings->setShowNames(settings->isShowNames() != 0 ? 0 : 1);
            if (GameWorld* w = worldscene::currentWorld()) {
                w->applyNameSetting();
            }
            setBox(kBoxNames, settings->isShowNames() == 0);
            break;
        case kBoxRoleOption: {
            if (g_userData == nullptr) {
                break;
            }
            // A stored 1 becomes 0 and any other value becomes 1. The tick follows this value at
            // once, without waiting for a reply.
            const int32_t value = g_userData->session().roleOption == 1 ? 0 : 1;
            // The store keeps the value it sends.
            SendHandler::sendRole3412(static_cast<uint32_t>(value));
            setBox(kBoxRoleOption, value == 1);
            break;
        }
        case kBoxTeamAutoReply:
            settings->setTeamAutoReply(settings->isTeamAutoReply() != 0 ? 0 : 1);
            setBox(kBoxTeamAutoReply, settings->isTeamAutoReply() == 0);
            break;
        case kBoxSound: {
            // One box drives both sounds, and the effects setting alone decides the new state:
            // with effects on and music off, a tap turns both off and ticks the box.
            const uint8_t on = settings->isEffectsOn() != 0 ? 0 : 1;
            settings->setEffectsOn(on, false);
            settings->setMusicOn(on, false);
            setBox(kBoxSound, on == 0);
            break;
        }
        case kBoxDisplayLevel0:
        case kBoxDisplayLevel0 + 1:
        case kBoxDisplayLevel0 + 2:
            // The tag of checkbox6 is 7, so 7 - 1 - 4 gives level 2.
            selectDisplayLevel(tag - 1 - kBoxDisplayLevel0);
            break;
        case kBoxRefuseInvites:
            settings->setRefuseInvites(settings->isRefuseInvites() != 0 ? 0 : 1);
            setBox(kBoxRefuseInvites, settings->isRefuseInvites() == 1);
            break;
        case kBoxHidden:
            // Only the box shows the change; the setter keeps nothing.
            settings->setCheckbox8Option(box != nullptr && box->isChecked() ? 1 : 0);
            break;
        default:
            break;
    }
}

void CSystem::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (isClosing() || action == nullptr) {
        return;
    }
    // The reply changes the scene; until it comes the server wait holds the
    // screen, and a server that never answers ends in the wait's time-out
    // notice rather than in a tap that seems to do nothing.
    if (action->getCommand() == "backrole") {
        SendHandler::sendBackToRoleSelect();
        waitForServer(msg::kBackToRoleSelectReply);
    } else if (action->getCommand() == "backlogin") {
        SendHandler::sendLogout();
        waitForServer(msg::kLogoutReply);
    }
}

void CSystem::waitForServer(uint16_t replyType) {
    if (TopMessage* top = TopMessage::getInstance()) top->startWaiting(nullptr, 0, replyType);
}

}  // namespace quorvel
