/*
 * Shows accountServerList as a column of area tabs beside a two-column grid of the chosen area's
 * servers. drawAreas builds the tabs and calls drawEntries for the selected one, which also picks
 * the server offered on the recommend button. A server can be entered from the grid, from that
 * button or from the last-login button. The grid and the recommend button fill the global login
 * record and meet in connectToLoginRecord; the last-login button takes its address from
 * lastLoginServer. A timer asks for a fresh server list while the scene is visible.
 */
#include "game/core/SelectServerNewListScene.h"

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LoginScene.h"
#include "game/core/PublicConst.h"
#include "game/core/ServerEntering.h"
#include "game/core/ServerEntryDrawing.h"
#include "game/core/ServerList.h"
#include "game/core/TextInputScene.h"
#include "game/net/HttpServiceController.h"
#include "game/net/LoginInfo.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

// Ends the refresh timer started in init, so no tick can reach a destroyed scene.
SelectServerNewListScene::~SelectServerNewListScene() { unscheduleAllSelectors(); }

SelectServerNewListScene* SelectServerNewListScene::create() { return makeScene<SelectServerNewListScene>(); }

bool SelectServerNewListScene::init() {
    removeAllChildrenWithCleanup(true);
    refreshLastLoginAddress();
    if (!sg2d::SGLayer::init()) {
        return false;
    }
    setScaleY(-1);
    // With this interval update runs once per kRefreshSeconds, not once per frame.
    schedule(schedule_selector(SelectServerNewListScene::update), kRefreshSeconds);
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SelectServerNewListScene");
    // The scene is still returned without its layout. drawAreas stops on a null surface, and so do
    // the button branches that need one.
    if (surface == nullptr) return true;
    selectedServer = 0;
    areaCount = static_cast<uint8_t>(accountServerList.size() & 0xFF);
    int32_t defaultArea = 0;
    if (g_loginInfo != nullptr) {
        // The second position decides when there is no last server (-1) or when the two positions
        // differ. With positions 3 and 5 the area is 5; with 3 and 3 and a code of 12 it is the
        // record's areaId.
        const bool byPosition =
            g_loginInfo->platformServerCode == -1 || g_loginInfo->positionSecond != g_loginInfo->positionFirst;
        defaultArea = byPosition ? g_loginInfo->positionSecond : static_cast<int32_t>(g_loginInfo->areaId);
    }
    // defaultArea is an area id while selectedArea is an index into the list. For ids 4, 7, 9 and
    // a default of 7 the index is 1; an id that is not listed leaves the first area selected.
    selectedArea = 0;
    for (size_t i = 0; i < accountServerList.size(); ++i) {
        if (accountServerList[i].areaId == defaultArea) {
            selectedArea = static_cast<uint8_t>(i);
            break;
        }
    }
    // Needs areaCount and selectedArea already set; it draws the servers of the selected area as
    // well.
    drawAreas();
    // Code 0 counts as a last login. The click on "button2" tests the same limit.
    const bool hasLastLogin = g_loginInfo != nullptr && g_loginInfo->platformServerCode >= 0;
    surface->setShown("shangcidengl", hasLastLogin);
    surface->setShown("button2", hasLastLogin);
    if (hasLastLogin) {
        // Area 2 and code 14 give area_2/ss14.png. The area comes from lastLoginServer, the number
        // from the login record.
        serverdraw::putCentredPicture(surface->findButton("button2"),
                                      qv::formatPlaceholders("ui_edit/res/small_picture/area_{0%d}/ss{1%d}.png",
                                                             static_cast<int>(lastLoginServer.areaId),
                                                             static_cast<int>(g_loginInfo->platformServerCode)),
                                      false, -1);
    }
    return true;
}

void SelectServerNewListScene::update(float dt) {
    (void)dt;
    // "close" only hides the scene, so the timer keeps firing and the request is held back here.
    // The record is needed too, because userName() reads it unchecked.
    if (!isVisible() || g_loginInfo == nullptr) {
        return;
    }
    PublicConst* constants = PublicConst::getInstance();
    HttpServiceController::getInstance()->getServerList(constants->getAppId(), constants->getVersionNumber(),
                                                        userName());
}

void SelectServerNewListScene::drawAreas() {
    if (surface == nullptr) {
        return;
    }
    // The tab from the layout serves only as a pattern: it is hidden, and its properties are
    // copied into each new tab.
    qv_uiedit::UEComponent* tabTemplate = surface->findComponent("dq");
    if (tabTemplate != nullptr) {
        tabTemplate->setVisible(false);
    }
    ui::UEPScrollPan* pan = surface->findScrollPan("framebody");
    qv::UIScrollView* view = scrollViewOf(pan);
    if (view == nullptr) {
        return;
    }
    view->removeAllContent(true);
    view->scrollX = false;
    // Up to three tabs stay fixed. Using pan is fine at this point, since scrollViewOf gives null
    // for a null pan and that case has returned.
    if (areaCount < 4) {
        pan->setElasticity(false);
        view->scrollY = false;
    }
    if (areaCount == 0) {
        return;
    }
    std::vector<ui::UEPToggleButton*> tabs;
    for (int i = 0; i < areaCount && i < static_cast<int>(accountServerList.size()); ++i) {
        auto* tab = new ui::UEPToggleButton();
        // The view keeps the tab once it is added. The pointers in tabs are used only within this
        // call, before the autorelease takes effect.
        tab->autorelease();
        if (tabTemplate != nullptr) {
            tabTemplate->copyPropertiesTo(tab);
        }
        // Tag and visibility are set after the copy, which could bring over the template's values.
        // The tag is the area index that a click on "dq" looks for.
        tab->setTag(i);
        tab->setVisible(true);
        tab->setKeepChecked(true);
        // Half the template's x: the copy's own x is not where the tab stands.
        tab->setPosition(sg2d::SGPoint(tab->getPositionX() / 2, kTabSpacing * static_cast<float>(i)));
        view->addContent(tab);
        serverdraw::putCentredPicture(
            tab,
            qv::formatPlaceholders("ui_edit/res/small_picture/area_{0%d}/sq1.png",
                                   static_cast<int>(accountServerList[static_cast<size_t>(i)].areaId)),
            false, -1);
        tabs.push_back(tab);
    }
    // A second pass, run once all the tabs exist, checks just the selected one, draws its servers
    // and scrolls it into view. The tab at index 2 stands at 2 * kTabSpacing.
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (static_cast<int>(i) == selectedArea) {
            tabs[i]->setChecked(true);
            drawEntries(selectedArea);
            view->scrollTo(0, tabs[i]->getPositionY(), true);
        } else {
            tabs[i]->setChecked(false);
        }
    }
}

void SelectServerNewListScene::drawEntries(int a) {
    // The recommendation is cleared before any early return, so a tap on the button cannot use a
    // server from the area shown earlier.
    recommendedHost.clear();
    recommendedPort = 0;
    recommendedServerNumber = 0;
    recommendedServerId = 0;
    ui::UEPButton* recommendButton = surface->findButton("button1");
    if (recommendButton != nullptr) {
        // removeChildByTag takes away one child per call, hence the loop. The picture doubles as
        // the sign that a recommendation is set, so none may be left over.
        while (recommendButton->getChildByTag(kButtonPictureTag) != nullptr) {
            recommendButton->removeChildByTag(kButtonPictureTag, true);
        }
    }
    if (accountServerList.empty()) {
        // The same text number as kMaintenanceText in the shared base.
        notice::red(6, 174);
        return;
    }
    qv_uiedit::UEComponent* maintenanceTemplate = surface->findComponent("1");
    qv_uiedit::UEComponent* openTemplate = surface->findComponent("2");
    // "1" is the pattern for servers under maintenance and "2" for all others. Both are hidden,
    // and only their clones are shown.
    for (qv_uiedit::UEComponent* t : {maintenanceTemplate, openTemplate}) {
        if (t != nullptr) {
            t->setVisible(false);
        }
    }
    ui::UEPScrollPan* pan = surface->findScrollPan("framebody1");
    qv::UIScrollView* view = scrollViewOf(pan);
    if (view == nullptr || a < 0 || a >= static_cast<int>(accountServerList.size())) {
        return;
    }
    const float panX = pan->getPositionX();
    const float panY = pan->getPositionY();
    const float templX = maintenanceTemplate != nullptr ? maintenanceTemplate->getPositionX() : 0;
    const float templY = maintenanceTemplate != nullptr ? maintenanceTemplate->getPositionY() : 0;
    // The template's place is turned into one relative to the pan, less one row because the loop
    // adds a row at j = 0. A template at y 90 in a pan at y 40 puts the first row at 50.
    float y = templY - panY - kRowSpacing;
    const float x0 = templX - panX;
    view->removeAllContent(true);
    view->scrollX = false;
    const ServerArea& area = accountServerList[static_cast<size_t>(a)];
    // Six servers fill three rows and stay still; the seventh starts a fourth row and turns
    // scrolling on.
    const bool scrolls = area.servers.size() >= 7;
    view->scrollY = scrolls;
    pan->setElasticity(scrolls);
    bool showRecommended = false;
    // With no server there is nothing to recommend, so the button and its label are hidden before
    // leaving.
    if (area.servers.empty()) {
        surface->setShown("button1", false);
        surface->setShown("tuijian", false);
        view->scrollTo(0, 0, false);
        return;
    }
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    for (size_t j = 0; j < area.servers.size(); ++j) {
        const ServerInfo& server = area.servers[j];
        float x = x0;
        // Even indices open a row and odd ones take its right column: 0 and 1 share the first row,
        // 2 and 3 the second. This runs before the clone is tested, so an entry that fails to
        // clone keeps its slot and the others do not shift.
        if (j % 2 == 0) {
            y += kRowSpacing;
        } else {
            x = x0 + kColumnSpacing;
        }
        const bool maintenance = server.state == ServerInfo::kMaintenance;
        auto* entry = dynamic_cast<ui::UEPFileNode*>(
            decoder->cloneComponent(surface, maintenance ? "1" : "2", static_cast<int>(j)));
        if (entry == nullptr) {
            continue;
        }
        // The clone comes from a hidden template and must be shown explicitly.
        entry->setVisible(true);
        entry->setPosition(sg2d::SGPoint(x, y));
        view->addContent(entry);
        // Area 2 and picture 14 give area_2/si14.png under maintenance and area_2/sv14.png
        // otherwise.
        serverdraw::putCentredPicture(
            entry->findImageBox("mingzi"),
            qv::formatPlaceholders(maintenance ? "ui_edit/res/small_picture/area_{0%d}/si{1%d}.png"
                                               : "ui_edit/res/small_picture/area_{0%d}/sv{1%d}.png",
                                   static_cast<int>(area.areaId), static_cast<int>(server.picture)),
            true, -1);
        // Only the open template is given a state image; a maintenance row already tells its state
        // by its own template.
        if (!maintenance) {
            serverdraw::showStateImages(entry, server.state, serverdraw::kOtherStatesFull);
        }
        if (qv_uiedit::UEComponent* c = entry->findComponent("new")) {
            c->setVisible(server.mark == ServerInfo::kMarkNew);
        }
        if (qv_uiedit::UEComponent* c = entry->findComponent("jian")) {
            c->setVisible(server.mark == ServerInfo::kMarkRecommended);
        }
        // The first recommended server with a picture number of 0 or more takes the button. Once
        // its tagged picture is there, later recommended servers are passed over.
        if (server.mark == ServerInfo::kMarkRecommended && server.picture >= 0 && recommendButton != nullptr &&
            recommendButton->getChildByTag(kButtonPictureTag) == nullptr) {
            serverdraw::putCentredPicture(recommendButton,
                                          qv::formatPlaceholders("ui_edit/res/small_picture/area_{0%d}/ss{1%d}.png",
                                                                 static_cast<int>(area.areaId),
                                                                 static_cast<int>(server.picture)),
                                          false, kButtonPictureTag);
            recommendedHost = server.host;
            recommendedPort = server.port;
            // Under maintenance showRecommended stays false, so the button is hidden at the end
            // even though it has its picture.
            if (!maintenance) {
                recommendedServerNumber = server.serverNumber;
                recommendedServerId = server.serverId;
                recommendedPicture = server.picture;
                showRecommended = true;
            }
        }
        serverdraw::drawRoleSummary(entry, server.roleNumber, server.roleFlagA, server.roleFlagB, server.roleTextId);
    }
    // Decided after the loop, since any server of the area may be the recommended one.
    surface->setShown("button1", showRecommended);
    surface->setShown("tuijian", showRecommended);
    view->scrollTo(0, 0, false);
}

std::vector<ServerArea>& SelectServerNewListScene::listShown() { return accountServerList; }

void SelectServerNewListScene::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (onSharedButton(name)) {
        return;
    }
    LoginScene* login = LoginScene::getInstance();
    if (name == "fuwuqi") {
        ui::UEPFileNode* entry = ui::findParentFileNode(component);
        if (entry == nullptr || component == nullptr) {
            return;
        }
        const std::string& entryName = entry->getName();
        if (entryName == "2") {
            // The grid shows the servers of selectedArea, so the clicked tag is an index within
            // that area.
            chooseEntry(selectedArea, component->getTag());
        } else if (entryName == "1" || entryName == "button6" || entryName == "button7" || entryName == "button8" ||
                   entryName == "button9") {
            LoginScene::showMaintenancePopUp();
        }
    } else if (name == "button1") {
        ui::UEPButton* button = surface != nullptr ? surface->findButton("button1") : nullptr;
        // The picture and the host are both set by drawEntries; if either is missing there is no
        // recommendation to enter.
        if (button == nullptr || button->getChildByTag(kButtonPictureTag) == nullptr || recommendedHost.empty() ||
            g_loginInfo == nullptr) {
            return;
        }
        // These values were stored together while drawing and belong to one server. They are used
        // instead of the list, so selectedServer plays no part on this path.
        g_loginInfo->serverNumber = static_cast<uint32_t>(recommendedServerNumber);
        g_loginInfo->serverId = static_cast<uint32_t>(recommendedServerId);
        g_loginInfo->serverPicture = static_cast<uint32_t>(recommendedPicture);
        g_loginInfo->serverPort = recommendedPort;
        g_loginInfo->serverHost = recommendedHost;
        connectToLoginRecord();
    } else if (name == "button2") {
        if (g_loginInfo == nullptr || g_loginInfo->platformServerCode < 0) {
            return;
        }
        // The address is taken over first, because enterChosen is handed only the login scene and
        // the server code.
        serverentry::takeAddress(lastLoginServer);
        serverentry::enterChosen(login, g_loginInfo->platformServerCode);
        hideAccountInput(login);
    } else if (name == "dq") {
        // Tab tags start at 0, so -1 matches none of them.
        const int touched = component != nullptr ? component->getTag() : -1;
        qv::UIScrollView* view = surface != nullptr ? scrollViewOf(surface->findScrollPan("framebody")) : nullptr;
        sg2d::SGArray* tabs = view != nullptr ? view->getContentChildren() : nullptr;
        // The loop walks the tabs in "framebody" while drawEntries rebuilds "framebody1", so the
        // array is not changed under the loop.
        for (uint32_t k = 0; tabs != nullptr && k < tabs->count(); ++k) {
            auto* tab = dynamic_cast<ui::UEPToggleButton*>(tabs->objectAtIndex(k));
            if (tab == nullptr) {
                continue;
            }
            if (tab->getTag() == touched) {
                tab->setChecked(true);
                // Set before drawing, so that a later tap on an entry is looked up in the area now
                // shown.
                selectedArea = static_cast<uint8_t>(touched);
                drawEntries(touched);
            } else {
                tab->setChecked(false);
            }
        }
    }
}

void SelectServerNewListScene::chooseEntry(int a, int j) {
    // Both indices are checked as ints before they are narrowed to uint8_t, where 256 would become
    // 0.
    if (g_loginInfo == nullptr || a < 0 || a >= static_cast<int>(accountServerList.size())) {
        return;
    }
    const ServerArea& area = accountServerList[static_cast<size_t>(a)];
    if (j < 0 || j >= static_cast<int>(area.servers.size())) {
        return;
    }
    selectedArea = static_cast<uint8_t>(a);
    selectedServer = static_cast<uint8_t>(j);
    const ServerInfo& server = area.servers[static_cast<size_t>(j)];
    g_loginInfo->serverPicture = static_cast<uint32_t>(server.picture);
    // Here the ticket is tied to the server and its area. The same server id under another area id
    // also clears it, which leads to a new connection.
    if (static_cast<uint32_t>(server.serverId) != g_loginInfo->serverId ||
        static_cast<uint32_t>(area.areaId) != g_loginInfo->areaId) {
        g_loginInfo->serverTicket.clear();
    }
    if (g_loginInfo->serverTicket.empty()) {
        connectToChosen();
        return;
    }
    // The record's picture number serves as the regional code here, where the one-column list
    // passes platformServerCode.
    askRolesWithHeldTicket(static_cast<int>(g_loginInfo->serverPicture));
}

void SelectServerNewListScene::connectToChosen() {
    const ServerInfo* server = chosenOpenServer();
    if (server == nullptr) {
        return;
    }
    // selectedArea needs no check of its own: chosenOpenServer returned a server, so the index was
    // in range.
    const ServerArea& area = accountServerList[selectedArea];
    g_loginInfo->areaId = static_cast<uint32_t>(area.areaId);
    g_loginInfo->serverNumber = static_cast<uint32_t>(server->serverNumber);
    g_loginInfo->serverId = static_cast<uint32_t>(server->serverId);
    g_loginInfo->areaName = area.name;
    // Host and port go into the record as well, and all of it must be written before
    // connectToLoginRecord, which passes on only the login scene and the picture number.
    g_loginInfo->serverPort = server->port;
    g_loginInfo->serverHost = server->host;
    connectToLoginRecord();
}

// Shared by the grid and the recommend button. The caller must have made sure that g_loginInfo
// exists and describes the chosen server.
void SelectServerNewListScene::connectToLoginRecord() {
    LoginScene* login = LoginScene::getInstance();
    serverentry::enterChosen(login, static_cast<int>(g_loginInfo->serverPicture));
    hideAccountInput(login);
}

}  // namespace quorvel
