/*
 * Holds the behaviour shared by the login scene's server lists. A state push is applied to the
 * list that the derived scene returns from listShown(), and redraw() follows only if something
 * changed. A tap is offered to onSharedButton first. The choosing steps then read selectedArea and
 * selectedServer, which the derived scene must set beforehand, and the global login record, which
 * must exist.
 */
#include "game/core/SelectServerListBase.h"

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/LoginScene.h"
#include "game/core/SdkChannel.h"
#include "game/core/ServerList.h"
#include "game/net/LoginInfo.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPTableControl.h"
#include "game/ui/UIScrollViewExt.h"

namespace quorvel {

namespace {

// "The server is under maintenance."
constexpr int kMaintenanceText = 174;

}  // namespace

SelectServerListBase::SelectServerListBase() {
    setTouchEnabled(true);
    // Registered for the object's whole life, so the list data keeps up with pushes even while the
    // scene is off screen.
    SendHandler::addListener(msg::kServerStatePush, this);
}

// The listener was registered by pointer, so it must be taken out before the object goes.
SelectServerListBase::~SelectServerListBase() { SendHandler::removeListenerFromAll(this); }

void SelectServerListBase::onEnter() {
    sg2d::SGLayer::onEnter();
    SendHandler::addListener(msg::kServerAssigned, this);
}

void SelectServerListBase::onExit() {
    sg2d::SGLayer::onExit();
    // Pairs with onEnter. Only this message is dropped; the state push stays registered until
    // destruction.
    SendHandler::removeListener(msg::kServerAssigned, this);
}

void SelectServerListBase::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != msg::kServerStatePush) {
        return;
    }
    if (applyServerStatePush(listShown(), *packet)) {
        redraw();
    }
}

// A true result tells the derived scene that the tap is used up and that it should stop there.
bool SelectServerListBase::onSharedButton(const std::string& name) {
    if (name == "close") {
        setVisible(false);
        if (LoginScene* login = LoginScene::getInstance()) {
            login->showLoginEntry();
        }
        return true;
    }
    if (name == "but1") {
        notice::startWaiting();
        SendHandler::sendLeaveServer();
        return true;
    }
    return false;
}

const ServerInfo* SelectServerListBase::chosenOpenServer() {
    const std::vector<ServerArea>& list = listShown();
    // The indices may outlive the list they were chosen from, so both are checked before use. With
    // an empty list even the starting area 0 fails, as 0 >= 0.
    if (selectedArea >= list.size() || selectedServer >= list[selectedArea].servers.size()) {
        return nullptr;
    }
    const ServerInfo& server = list[selectedArea].servers[selectedServer];
    if (server.state == ServerInfo::kMaintenance) {
        notice::red(6, kMaintenanceText);
        return nullptr;
    }
    // Points into the list itself, so it must be used before the list changes.
    return &server;
}

void SelectServerListBase::askRolesWithHeldTicket(int regionalCode) {
    if (SdkChannel::isTw()) {
        if (LoginScene* login = LoginScene::getInstance()) {
            login->reportRegionalServer(regionalCode);
        }
    } else {
        notice::startWaiting();
    }
    // Reads g_loginInfo without a check; the callers test it for null first.
    SendHandler::sendGetRoleList(g_loginInfo->serverId, userName());
}

const std::string& SelectServerListBase::userName() {
    return SdkChannel::isTw() ? g_loginInfo->twUserName : g_loginInfo->account;
}

qv::UIScrollView* SelectServerListBase::scrollViewOf(ui::UEPScrollPan* pan) {
    if (pan == nullptr) {
        return nullptr;
    }
    // A table without a scroll view of its own falls through to the one of the pan.
    if (ui::UEPTableControl* table = dynamic_cast<ui::UEPTableControl*>(pan)) {
        if (ui::UIScrollViewExt* ext = table->getScrollViewExt()) {
            return ext;
        }
    }
    return pan->getScrollView();
}

void SelectServerListBase::hideAccountInput(LoginScene* login) {
    if (login == nullptr) {
        return;
    }
    if (sg2d::SGNode* input = login->getChildByTag(LoginScene::kTagAccountInput)) {
        input->setVisible(false);
    }
}

}  // namespace quorvel
