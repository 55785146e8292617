/*
 * Draws one row per area of socketServerList and turns a tap on a row into a login step. init
 * loads the layout and draws once; later state pushes reach drawList through redraw. A tap gives
 * an area index to chooseEntry, which either asks for roles with the held ticket or goes on to
 * connectToChosen. That method fills the global login record and sends the server request from it.
 */
#include "game/core/SelectServerListScene.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LoginScene.h"
#include "game/core/SdkChannel.h"
#include "game/core/ServerEntryDrawing.h"
#include "game/core/ServerList.h"
#include "game/core/TextInputScene.h"
#include "game/net/LoginInfo.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIContainer.h"

namespace quorvel {

namespace {

// An image container flipped upright at (0, its height), replacing what the
// target held.
void putPicture(sg2d::SGNode* target, const std::string& path, bool atOwnHeight) {
    if (target == nullptr) {
        return;
    }
    // Clearing first lets the same target be filled again without stacking pictures. It happens
    // even if the new image then fails to load, which leaves the target empty.
    target->removeAllChildrenWithCleanup(true);
    if (ui::UIContainer* picture = ui::UIContainer::createWithImage(path.c_str())) {
        picture->setScaleY(-1);
        // A picture 40 high goes to y 40 at its own height; in a target 60 high it goes to y 60
        // otherwise.
        const float y = atOwnHeight ? picture->getContentSize().height : target->getContentSize().height;
        picture->setPosition(sg2d::SGPoint(0, y));
        target->addChild(picture);
    }
}

}  // namespace

SelectServerListScene* SelectServerListScene::create() { return makeScene<SelectServerListScene>(); }

bool SelectServerListScene::init() {
    removeAllChildrenWithCleanup(true);
    if (!sg2d::SGLayer::init()) {
        return false;
    }
    setScaleY(-1);
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SelectServerListScene");
    // Without a layout the scene still counts as made, so create() returns an object whose surface
    // is null. drawList tests for that and does nothing.
    if (surface == nullptr) return true;
    selectedServer = 0;
    areaCount = static_cast<uint8_t>(socketServerList.size());
    // Code 0 is a real value here; only a negative one means there is no picture. Code 12 gives
    // ss12.png.
    if (g_loginInfo != nullptr && !g_loginInfo->areaName.empty() && g_loginInfo->platformServerCode >= 0) {
        putPicture(surface->findCanvas("shangcidenglu1"),
                   qv::formatPlaceholders("ui_edit/res/small_picture/ss{0%d}.png", g_loginInfo->platformServerCode),
                   true);
    }
    drawList();
    for (const char* name : {"gun", "gun1"}) {
        if (qv_uiedit::UEComponent* c = surface->findComponent(name)) {
            c->setVisible(false);
        }
    }
    // Three rows at most end at 3 * 75 = 225, so the list is fixed in place: no slider, no bounce,
    // no scrolling.
    if (areaCount < 4) {
        if (ui::UEPScrollPan* pan = surface->findScrollPan("framebody")) {
            pan->setShowSlider(false);
            pan->setElasticity(false);
            if (qv::UIScrollView* view = scrollViewOf(pan)) {
                view->scrollX = false;
                view->scrollY = false;
            }
        }
    }
    // These two are the templates that drawList clones. Hiding them here leaves the rows alone,
    // because each clone is made visible on its own.
    for (const char* name : {"button2", "button6"}) {
        if (qv_uiedit::UEComponent* c = surface->findComponent(name)) {
            c->setVisible(false);
        }
    }
    return true;
}

void SelectServerListScene::drawList() {
    if (surface == nullptr) {
        return;
    }
    qv::UIScrollView* view = scrollViewOf(surface->findScrollPan("framebody"));
    if (view == nullptr) {
        return;
    }
    // Every redraw starts from an empty view; otherwise a state push would lay new rows over the
    // old ones.
    view->removeAllContent(true);
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    // areaCount was taken in init and the list is global, so the loop keeps within both in case
    // the list has become shorter since.
    for (int i = 0; i < areaCount && i < static_cast<int>(socketServerList.size()); ++i) {
        const ServerArea& area = socketServerList[static_cast<size_t>(i)];
        if (area.servers.empty()) {
            continue;
        }
        const ServerInfo& server = area.servers.front();
        const bool maintenance = server.state == ServerInfo::kMaintenance;
        // The template also decides what a tap does later: onComponentClicked compares the row's
        // name with these two names.
        const char* templateName = maintenance ? "button6" : "button2";
        qv_uiedit::UEComponent* templ = surface->findComponent(templateName);
        ui::UEPFileNode* entry = dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, templateName, i));
        if (entry == nullptr) {
            continue;
        }
        // The templates are hidden after the first drawing, so a clone made on a redraw has to be
        // shown explicitly.
        entry->setVisible(true);
        // The row follows the area index and not the number of rows drawn: area 2 stands at 2 * 75
        // = 150.
        entry->setPosition(sg2d::SGPoint(templ != nullptr ? templ->getPositionX() : 0, kEntryHeight * i));
        view->addContent(entry);
        putPicture(entry->findImageBox("mingzi"),
                   qv::formatPlaceholders(maintenance ? "ui_edit/res/small_picture/si{0%d}.png"
                                                      : "ui_edit/res/small_picture/sv{0%d}.png",
                                          server.picture),
                   false);
        // An open row's template holds both pairs of state images, and one pair is hidden. kSmooth
        // hides the "yongji" pair; any other open state hides the "liuchang" pair.
        if (!maintenance) {
            if (server.state == ServerInfo::kSmooth) {
                serverdraw::setShown(entry, "yongji", false);
                serverdraw::setShown(entry, "yongji1", false);
            } else {
                serverdraw::setShown(entry, "liuchang", false);
                serverdraw::setShown(entry, "liuchang1", false);
            }
        }
        serverdraw::setShown(entry, "new", server.mark == ServerInfo::kMarkNew);
        serverdraw::setShown(entry, "jian", server.mark == ServerInfo::kMarkRecommended);
    }
}

std::vector<ServerArea>& SelectServerListScene::listShown() { return socketServerList; }

void SelectServerListScene::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (onSharedButton(name)) {
        return;
    }
    if (name == "fuwuqi") {
        ui::UEPFileNode* entry = ui::findParentFileNode(component);
        if (entry == nullptr || component == nullptr) {
            return;
        }
        const std::string& entryName = entry->getName();
        // The name reflects the state at the last drawing. chosenOpenServer tests the current
        // state again before a connection is made.
        if (entryName == "button2") {
            chooseEntry(component->getTag());
        } else if (entryName == "button6" || entryName == "button7" || entryName == "button8" ||
                   entryName == "button9") {
            LoginScene::showMaintenancePopUp();
        }
    }
}

void SelectServerListScene::chooseEntry(int area) {
    // The range is checked on the int, before the cast to uint8_t could wrap a bad index into a
    // valid one.
    if (g_loginInfo == nullptr || area < 0 || area >= static_cast<int>(socketServerList.size()) ||
        socketServerList[static_cast<size_t>(area)].servers.empty()) {
        return;
    }
    // selectedServer stays at the 0 that init gave it, so chosenOpenServer looks at the same first
    // server as this method.
    selectedArea = static_cast<uint8_t>(area);
    const ServerInfo& server = socketServerList[static_cast<size_t>(area)].servers.front();
    g_loginInfo->serverPicture = static_cast<uint32_t>(server.picture);
    // A ticket is good for one server only. With server 5 in the record and a ticket held,
    // choosing 7 clears the ticket and connects anew, while choosing 5 again goes straight to the
    // roles.
    if (static_cast<uint32_t>(server.serverId) != g_loginInfo->serverId) {
        g_loginInfo->serverTicket.clear();
    }
    if (g_loginInfo->serverTicket.empty()) {
        connectToChosen();
        return;
    }
    askRolesWithHeldTicket(g_loginInfo->platformServerCode);
}

void SelectServerListScene::connectToChosen() {
    const ServerInfo* server = chosenOpenServer();
    // The record is still untouched apart from the picture and ticket, and the player has already
    // been told about a maintenance.
    if (server == nullptr) {
        return;
    }
    // The record is written before sending, because the request takes its server number and id
    // from it.
    g_loginInfo->serverNumber = static_cast<uint32_t>(server->serverNumber);
    g_loginInfo->serverId = static_cast<uint32_t>(server->serverId);
    g_loginInfo->areaName = socketServerList[selectedArea].name;
    notice::startWaiting();
    SendHandler::sendSelectServer(userName(), g_loginInfo->serverNumber, g_loginInfo->serverId);
    LoginScene* login = LoginScene::getInstance();
    // The request is already out by now; without a login scene only the changes to its form are
    // skipped.
    if (login == nullptr) {
        return;
    }
    if (SdkChannel::isTw()) {
        login->reportRegionalServer(g_loginInfo->platformServerCode);
    }
    hideAccountInput(login);
}

}  // namespace quorvel
