/*
 * Shows one role of a copied list at a time and acts on the one shown. init copies the list, loads
 * the layout, sets up the swipe strip and picks the first role to show. Arrows and swipes then
 * move selectedIndex and call showSelectedRole, which redraws the labels and pictures; entering
 * the game and deleting read the same index. setSelectedIndex does not redraw, so a
 * showSelectedRole call has to follow it.
 */
#include "game/core/RoleSelectScene.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/CreateRolesScene.h"
#include "game/core/LastLoginFile.h"
#include "game/core/LoginRules.h"
#include "game/core/LoginScene.h"
#include "game/core/PublicConst.h"
#include "game/core/RoleDeleteConfirm.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/net/LoginInfo.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPTableControl.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {
RoleSelectScene::CentreMenuFactory s_centreMenuFactory = nullptr;
}  // namespace

void RoleSelectScene::setCentreMenuFactory(CentreMenuFactory factory) { s_centreMenuFactory = factory; }

RoleSelectScene::RoleSelectScene() = default;

// Open pop-ups may still hold this scene as their listener, so they are closed before it goes.
// With several base classes the ActionListener part can have another address than the scene
// itself, hence the cast.
RoleSelectScene::~RoleSelectScene() { PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this)); }

RoleSelectScene* RoleSelectScene::create(const std::vector<RoleListEntry>& list) {
    RoleSelectScene* scene = new RoleSelectScene();
    // The scene joins the autorelease pool only after init succeeds, so a failed one is deleted
    // directly.
    if (!scene->init(list)) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

void RoleSelectScene::setShown(const char* name, bool visible) {
    ui::UESurfaceNode::setShown(surface, name, visible);
}

bool RoleSelectScene::init(const std::vector<RoleListEntry>& list) {
    // init may run again on the same scene: old children, list and selection are replaced.
    removeAllChildrenWithCleanup(true);
    roles = list;
    selectedIndex = 0;
    // Bounds the index into roles from here on, so a value given to setRoleCount must not exceed
    // the list's size.
    roleCount = static_cast<int32_t>(roles.size());
    if (!sg2d::SGLayer::init()) {
        return false;
    }
    // The layout's y grows downward, so the whole layer is flipped; pictures added to it below are
    // flipped back one by one.
    setScaleY(-1);
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "RoleSelectScene");
    // A layout that fails to load does not fail init: the scene is returned with no surface, and
    // showSelectedRole draws no role.
    if (surface == nullptr) return true;

    if (ui::UEPCanvas* area = surface->findCanvas("text")) {
        if (g_loginInfo != nullptr) {
            // Area 2 with server picture 7 gives "area_2/ss7.png".
            const std::string path = qv::formatPlaceholders("ui_edit/res/small_picture/area_{0%d}/ss{1%d}.png",
                                                            static_cast<int>(g_loginInfo->areaId),
                                                            static_cast<int>(g_loginInfo->serverPicture));
            if (ui::UIContainer* picture = ui::UIContainer::createWithImage(path.c_str())) {
                // Flipped like every picture in a layout (y grows downward),
                // or the server's name reads upside down.
                picture->setScaleY(-1);
                picture->setPosition(sg2d::SGPoint(0, picture->getContentSize().height));
                area->addChild(picture);
            }
        }
    }
    if (ui::UEPScrollPan* strip = surface->findScrollPan("kuang")) {
        strip->setShowSlider(false);
        strip->setElasticity(false);
        ui::UEPTableControl* table = dynamic_cast<ui::UEPTableControl*>(strip);
        ui::UIScrollViewExt* ext = table != nullptr ? table->getScrollViewExt() : nullptr;
        // The table's extended view is preferred because it can report touches to this scene. With
        // the plain scroll view no listener is set, and the arrows do the stepping.
        qv::UIScrollView* view = ext != nullptr ? ext : strip->getScrollView();
        if (view != nullptr) {
            // With one role or none there is nothing to swipe to, so the strip is hidden and its
            // scrolling turned off.
            if (roleCount >= 2) {
                if (ext != nullptr) {
                    ext->setListener(this);
                }
                view->dragThreshold = kNoDragThreshold;
                strip->setVisible(true);
            } else {
                view->scrollX = false;
                view->scrollY = false;
                strip->setVisible(false);
            }
        }
    }
    setShown("sdk", SdkChannel::hasSdkCenter() != 0);
    setShown("jjh", SdkChannel::isChannel91() != 0);
    // The remembered position counts only for the server it was made on, and only while the list
    // is long enough: index 2 in a list of two roles is ignored and the first role shows.
    if (g_loginInfo != nullptr && lastLoginServerId == static_cast<int32_t>(g_loginInfo->serverId) &&
        g_loginInfo->roleIndex < roleCount) {
        selectedIndex = g_loginInfo->roleIndex;
    }
    showSelectedRole();
    return true;
}

void RoleSelectScene::showSelectedRole() {
    // Both arrows are set before the early return, so an empty list hides them: 0 > 0 and 0 < -1
    // are both false. With three roles, index 1 shows both.
    setShown("button", selectedIndex > 0);
    setShown("button2", selectedIndex < roleCount - 1);
    if (selectedIndex >= roleCount || surface == nullptr) {
        return;
    }
    const RoleListEntry& role = roles[static_cast<size_t>(selectedIndex)];
    // Exactly one of the two backgrounds is asked for: race 1 takes the first, all other values
    // the second.
    setShown("beijing1", role.race == 1);
    setShown("beijing2", role.race != 1);
    if (ui::UEPLabel* name = surface->findLabel("text1")) {
        name->setText(role.name + "   " + role.tagText);
    }
    if (ui::UEPLabel* level = surface->findLabel("text2")) {
        level->setText(qv::formatPlaceholders(UITextLookup::get(6, 90), static_cast<int>(role.level)));
    }
    if (ui::UEPLabel* profession = surface->findLabel("text4")) {
        profession->setText(UITextLookup::get(3, role.profession));
    }
    if (ui::UEPLabel* status = surface->findLabel("text5")) {
        // Only the value 1 marks the role: its text gets "(pvp)" and turns red, while other values
        // leave the text as it came, in green.
        const bool pvp = role.pvp == 1;
        status->setText(pvp ? role.infoText + "(pvp)" : role.infoText);
        status->setTextColor(pvp ? qv::QVColor4F{1, 0, 0, 1} : qv::QVColor4F{0, 1, 0, 1});
    }
    // Profession 12, race 1 and gender 1 give card 5 + 0 + 1 = 6, so "card6a.png". The path is
    // stored even if no sprite can be made from it.
    cardPath = qv::formatPlaceholders("ui_edit/res/big_picture/card/card{0%d}a.png",
                                      RoleListEntry::cardNumber(role.profession, role.race, role.gender));
    if (ui::UEPCanvas* card = surface->findCanvas("jiaose")) {
        // The canvas stays while roles change, so the previous card is removed first or the cards
        // would stack up.
        card->removeAllChildrenWithCleanup(true);
        if (sg2d::SGSprite* sprite = ui::UIResourcesManage::createSprite(cardPath.c_str())) {
            const sg2d::SGSize size = sprite->getContentSize();
            sprite->setScaleY(-1);
            // Placed by the picture's own size, not the canvas's, and moved by fixed amounts: a
            // 400 by 600 card goes to (150, 290).
            sprite->setPosition(sg2d::SGPoint(size.width / 2 - 50, size.height / 2 - 10));
            card->addChild(sprite);
        }
    }
    if (ui::UEPImageBox* icon = surface->findImageBox("text3")) {
        icon->removeAllChildrenWithCleanup(true);
        // Takes the profession number itself, not its family as the card does, so professions 11
        // and 12 have separate icons.
        const std::string path =
            qv::formatPlaceholders("ui_edit/res/big_picture/bui/pro/{0%d}.png", static_cast<int>(role.profession));
        if (sg2d::SGSprite* sprite = ui::UIResourcesManage::createSprite(path.c_str())) {
            const sg2d::SGSize box = icon->getContentSize();
            sprite->setScaleY(-1);
            sprite->setPosition(sg2d::SGPoint(box.width / 2, box.height / 2));
            icon->addChild(sprite);
        }
    }
}

void RoleSelectScene::enterGame() {
    // An empty list gets a message, while the check below returns silently.
    if (roleCount == 0) {
        notice::red(6, 197);
        return;
    }
    if (selectedIndex >= roleCount || g_loginInfo == nullptr) {
        return;
    }
    const RoleListEntry& role = roles[static_cast<size_t>(selectedIndex)];
    if (g_userData != nullptr) {
        g_userData->setRoleId(role.roleId);
        // Read back from the user data, so the login info follows the value held there.
        g_loginInfo->roleId = g_userData->getRoleId();
    } else {
        g_loginInfo->roleId = role.roleId;
    }
    // Remembered for the next init, which opens on this role again if the server is still the
    // last-login one.
    g_loginInfo->roleIndex = static_cast<uint8_t>(selectedIndex);
    // This scene ignores replies, so the notice has to be ended elsewhere.
    notice::startWaiting();
    PublicConst* constants = PublicConst::getInstance();
    // The account argument depends on the channel: twUserName when isTw() holds, account
    // otherwise.
    SendHandler::sendEnterGame(SdkChannel::isTw() ? g_loginInfo->twUserName : g_loginInfo->account,
                               g_loginInfo->serverTicket, g_loginInfo->serverId, PlatformHelper::getDeviceId(),
                               static_cast<uint32_t>(constants->getOsType()),
                               static_cast<uint32_t>(constants->getChannelId()));
}

void RoleSelectScene::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    (void)component;
    LoginScene* login = LoginScene::getInstance();
    if (name == "close") {
        if (login == nullptr) {
            return;
        }
        // Going back depends on the login type: 0 returns to the server list, 1 starts the login
        // again under a waiting notice, and other types do nothing.
        if (PublicConst::getInstance()->getLoginType() == 0) {
            login->openServerList();
        } else if (PublicConst::getInstance()->getLoginType() == 1) {
            notice::startWaiting();
            login->startLogin(login::kDeriveAccountType);
        }
    } else if (name == "jinruyouxi") {
        enterGame();
    } else if (name == "shanchujiaose") {
        if (selectedIndex < roleCount) {
            // One dialog serves all roles: it is made at the first request and found by its tag
            // afterwards. The same number is also its z order.
            auto* dialog = dynamic_cast<RoleDeleteConfirm*>(getChildByTag(kTagDeleteDialog));
            if (dialog == nullptr) {
                dialog = RoleDeleteConfirm::create();
                addChild(dialog, kTagDeleteDialog, kTagDeleteDialog);
            }
            const RoleListEntry& role = roles[static_cast<size_t>(selectedIndex)];
            dialog->setRoleName(role.name);
            dialog->setRoleId(role.roleId);
            // Must follow the two setters, as the prompt is built from the name set there.
            dialog->refresh();
            dialog->setVisible(true);
        } else {
            notice::red(6, 137);
        }
    } else if (name == "sdk") {
        sg2d::SGNode* centre = s_centreMenuFactory != nullptr ? s_centreMenuFactory() : nullptr;
        // A missing factory and a factory that returns null end alike, in a log line.
        if (centre != nullptr) {
            addChild(centre, kCentreMenuZ);
        } else {
            sg2d::SGLog("RoleSelectScene: no platform centre to show");
        }
    } else if (name == "button") {
        // Checked here as well as by hiding the arrow, so the index cannot drop below 0.
        if (selectedIndex >= 1) {
            --selectedIndex;
            showSelectedRole();
        }
    } else if (name == "button2") {
        if (selectedIndex < roleCount - 1) {
            ++selectedIndex;
            showSelectedRole();
        }
    }
}

void RoleSelectScene::onScrollTouchEnded(ui::UIScrollViewExt* view, const sg2d::SGPoint& delta) {
    (void)view;
    // A swipe to the left goes forward: -45 steps to the next role, 45 to the previous one, and
    // exactly 30 either way does nothing. A longer swipe still moves by one role.
    if (delta.x < -kSwipeDistance && selectedIndex < roleCount - 1) {
        ++selectedIndex;
        showSelectedRole();
    }
    if (delta.x > kSwipeDistance && selectedIndex >= 1) {
        --selectedIndex;
        showSelectedRole();
    }
}

void RoleSelectScene::openRoleCreation() {
    LoginScene* login = LoginScene::getInstance();
    if (login == nullptr) {
        return;
    }
    // A creation scene that is already there is shown again rather than built anew. It needs its
    // updates resumed and a new request for the recommended race; a newly created one gets neither
    // call here.
    if (auto* existing = dynamic_cast<CreateRolesScene*>(login->getChildByTag(LoginScene::kTagRoleCreation))) {
        existing->setVisible(true);
        existing->resumeUpdate();
        existing->requestRecommendedRace();
        // Hidden, not removed, so the list and the selection are kept.
        setVisible(false);
        return;
    }
    if (CreateRolesScene* creation = CreateRolesScene::create()) {
        creation->setVisible(true);
        login->addChild(creation, LoginScene::kTagRoleCreation, LoginScene::kTagRoleCreation);
    }
    setVisible(false);
}

}  // namespace quorvel
