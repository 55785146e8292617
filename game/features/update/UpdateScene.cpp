#include "game/features/update/UpdateScene.h"
#include "game/ui/GameFont.h"
#include "game/ui/SceneOf.h"
#include "game/ui/SetUpMaker.h"

#include "engine/labels/SGLabelTTF.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/sprites/SGSprite.h"
#include "game/net/LoginInfo.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/features/update/DownLoadResources.h"
#include "game/features/update/NoticeBoard.h"
#include "game/features/update/UpdateCheckReply.h"
#include "game/net/UpdateCheckSocketReply.h"
#include "game/features/update/UpdateScreens.h"
#include "game/net/HttpResponseRecord.h"
#include "game/net/HttpServiceController.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/net/SocketController.h"
#include "game/ui/Notices.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {
constexpr int kUnreadableReplyText = 40;
// The resource list could not be read; the start goes on with what is installed.
constexpr int kListUnreadableText = 30;

UpdateScene* s_instance = nullptr;
constexpr uint16_t kUpdateReply = UpdateCheckSocketReply::kTypeField;

std::string text(int table, int id) { return UpdateScreens::text(table, id); }

}  // namespace

UpdateScene::UpdateScene() { s_instance = this; }

UpdateScene::~UpdateScene() {
    if (s_instance == this) s_instance = nullptr;
    if (TopMessage* top = TopMessage::getInstance()) top->clearWaitingListener(this);
}

sg2d::SGScene* UpdateScene::scene() {
    return ui::sceneOf(create());
}

UpdateScene* UpdateScene::create() {
    return ui::SetUpMaker::setUpOrDrop(new UpdateScene(), &UpdateScene::init);
}

UpdateScene* UpdateScene::getInstance() { return s_instance; }

bool UpdateScene::init() {
    if (!sg2d::SGLayer::init()) return false;
    setScaleY(-1);
    const sg2d::SGSize visible = ui::getVisibleSize();
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    if (sg2d::SGSprite* background = UpdateScreens::screenBackground()) {
        background->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        background->setPosition(sg2d::SGPoint(visible.width * 0.5f, visible.height * 0.5f));
        addChild(background);
    }
    const std::string version = PublicConst::getInstance()->getShowVersion();
    if (sg2d::SGLabelTTF* label =
            sg2d::SGLabelTTF::createWithStringFontStyle(version.c_str(), ui::kGameFont, 16, 8, 0x33FFFF, 0)) {
        label->setScaleY(-1);
        label->setAnchorPoint(sg2d::SGPoint(1, 0));
        label->setPosition(sg2d::SGPoint(visible.width, visible.height));
        addChild(label);
    }
    topMessage = TopMessage::create();
    if (topMessage != nullptr) {
        addChild(topMessage, kZTopMessage);
        topMessage->setScreenSize(visible);
        topMessage->setPosition(sg2d::SGPoint(-origin.x, -origin.y));
    }
    scheduleUpdate();
    setPosition(origin);
    setContentSize(visible);
    return true;
}

void UpdateScene::onEnterTransitionDidFinish() {
    sg2d::SGLayer::onEnterTransitionDidFinish();
    if (PublicConst::getInstance()->getLoginType() == 1) MainController::getInstance()->connectAndSendDeviceInfo();
    MainController::getInstance()->enablePackageDispatch();
    requestUpdateCheck();
}

void UpdateScene::requestUpdateCheck() {
    PublicConst* c = PublicConst::getInstance();
    const int loginType = c->getLoginType();
    if (loginType == 0) {
        HttpServiceController::getInstance()->checkUpdate(c->getAppId(), PlatformHelper::getDeviceId(),
                                                          c->getChannelId(), c->getVersionNumber(), c->getOsType(),
                                                          c->getSvn());
    } else if (loginType == 1) {
        if (SdkChannel::onUpdateCheck() != 0) return;  // the channel's SDK answers through the bridge
        SendHandler::sendUpdateCheck(static_cast<uint32_t>(c->getVersionNumber()),
                                     static_cast<uint32_t>(c->getOsType()), static_cast<uint16_t>(c->getChannelId()));
    } else {
        return;
    }
    notice::startWaiting(this, kWaitSeconds, kWaitTag);
}

void UpdateScene::takeReply(UpdateCheckReply& reply) { checked = std::move(reply); }


void UpdateScene::processHttpData(HttpResponseRecord* record) {
    if (record == nullptr || record->requestCode != HttpServiceController::kCheckUpdate) return;
    // Nothing came: the check's own time-out says so. It runs on the frame
    // clock, so a headless run draws the same frames whether the service
    // refused at once or kept the client waiting.
    if (record->unreachable) return;
    sg2d::SGLogDebug("UpdateScene: reply %s", record->body.c_str());
    UpdateCheckReply reply = UpdateCheckReply::parse(record->body, SdkChannel::isAppStore() == 1);
    reply.applyToUpdater();
    takeReply(reply);
    // While the board is up, replies only refresh what the board's close decides on.
    if (noticeBoard != nullptr) return;
    if (checked.status == 1) {
        if (checked.srvstate == 1 || checked.srvstate == 2) {
            showNoticeBoard();
            return;
        }
        decideUpdate();
    } else {
        notice::stopWaiting();
        // A garbled or empty reply has no message of its own: never an empty box.
        const bool told = checked.parsed && !checked.message.empty();
        showBox(kBoxRefused, told ? checked.message : text(9, kUnreadableReplyText), text(9, 28), std::string(), 1);
    }
    MainController::getInstance()->closeConnection();
    checked.content.reset();
}

void UpdateScene::showNoticeBoard() {
    noticeBoard = NoticeBoard::create(checked.content.get(), checked.bbsurl);
    notice::stopWaiting();
    if (noticeBoard != nullptr) addChild(noticeBoard);
}

void UpdateScene::decideUpdate() {
    if (SdkChannel::onUpdateCheck() == 1) {
        notice::startWaiting(this, kWaitSeconds, kWaitTag);
        return;
    }
    followUpdateKind(checked.updateurl, checked.isupdate);
}

void UpdateScene::followUpdateKind(const std::string& address, int kind) {
    pendingUpdateAddress = address;
    if (kind == 1) {
        notice::stopWaiting();
        showUpdatePrompt(0);
    } else if (kind == 2) {
        notice::stopWaiting();
        showUpdatePrompt(1);
    } else {
        startResourceCheck();
    }
}

void UpdateScene::showUpdatePrompt(int kind) {
    if (kind == 0) {
        showBox(kBoxForcedUpdate, text(9, 25), text(9, 26), text(9, 28), 3);
    } else {
        showBox(kBoxOptionalUpdate, text(9, 29), text(9, 26), text(9, 3), 3);
    }
}

void UpdateScene::processData(NetPackage* packet) {
    if (packet == nullptr) return;
    sg2d::SGLogDebug("UpdateScene: receive %x result=%d", packet->getType(), packet->getFlag());
    if (packet->getType() != kUpdateReply) return;
    UpdateCheckSocketReply reply;
    reply.decode(packet);
    if (!reply.ok) {
        notice::stopWaiting();
        showBox(kBoxRefused, reply.reason, text(9, 28), std::string(), 1);
    } else {
        followUpdateKind(reply.address, reply.kind);
    }
    MainController::getInstance()->closeConnection();
}

void UpdateScene::startResourceCheck() { resourceCheckRunning = true; }

void UpdateScene::update(float) {
    if (SocketController::getLastError() >= 1) {
        notice::stopWaiting();
        onWaitTimeout();
        SocketController::setLastError(-1);
        resourceCheckRunning = false;
        unscheduleUpdate();
        return;
    }
    process();
    if (!resourceCheckRunning) return;
    DownLoadResources* updater = DownLoadResources::getInstance(1);
    const int result = updater->pollStartupResult();
    if (result == -2) {
        resourceCheckRunning = false;
        unscheduleUpdate();
        const std::string why = updater->getFileError() != 0 ? text(15, 29) : text(15, 20);
        showBox(kBoxResourceCheck, why, text(15, 11), text(15, 12), 3);
        notice::stopWaiting();
    } else if (result >= 0) {
        notice::stopWaiting();
        resourceCheckRunning = false;
        unscheduleUpdate();
        retain();  // the switch may drop the last other reference to this scene
        const bool onInstalled = updater->isStartedOnInstalled();
        MainController::getInstance()->changeScene(result);
        // Said over the next scene: its own notice line is the one shown now.
        if (onInstalled) {
            notice::red(15, kListUnreadableText);
        }
        if (result != MainController::kSceneDownload) delete DownLoadResources::getInstance(0);
        MainController::getInstance()->closeConnection();
        release();
    }
}

void UpdateScene::onNoticeClosed(int) {
    if ((checked.srvstate | 2) == 2) {
        notice::startWaiting(this, kWaitSeconds, kWaitTag);
        decideUpdate();
    } else {
        showBox(kBoxService, text(9, 33), text(9, 26), text(9, 3), 3);
    }
}

void UpdateScene::onWaitTimeout() {
    if (SocketController::getLastError() == SocketController::kErrorNoNetwork) {
        showBox(kBoxNetwork, text(9, 39), text(9, 26), std::string(), 1);
    } else if (TopMessage::waitingMessageType == kWaitTag) {
        if (!resourceCheckRunning) logCheckTimeout();
        showBox(kBoxNetwork, text(9, resourceCheckRunning ? 36 : 35), text(9, 26), std::string(), 1);
    }
}

void UpdateScene::logCheckTimeout() {
    if (PublicConst::getInstance()->getLoginType() == 0) {
        HttpServiceController* s = HttpServiceController::getInstance();
        sg2d::SGLogWarning("UpdateScene: the version check at %s port %d did not answer in time",
                           s->getBaseUrl().c_str(), s->getPort());
    } else if (g_loginInfo != nullptr) {
        sg2d::SGLogWarning("UpdateScene: the version check at %s:%d did not answer in time",
                           g_loginInfo->serverHost.c_str(), g_loginInfo->serverPort);
    }
}

void UpdateScene::openPendingAddress() {
    if (!pendingUpdateAddress.empty()) PlatformHelper::openURL(pendingUpdateAddress.c_str(), 0);
}

void UpdateScene::onSurfaceComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) {
    if (surface == nullptr) return;
    const UpdateScreens::Button button = UpdateScreens::buttonOf(component);
    if (button == UpdateScreens::kNone) return;
    const bool ok = button != UpdateScreens::kCancel;
    switch (surface->getTag()) {
        case kBoxForcedUpdate:
            if (ok) {
                openPendingAddress();
            } else {
                UpdateScreens::closeBox(surface);
                UpdateScreens::quitGame();
            }
            break;
        case kBoxOptionalUpdate:
            UpdateScreens::closeBox(surface);
            if (ok) {
                openPendingAddress();
            } else {
                startResourceCheck();
            }
            break;
        case kBoxRefused:
        case kBoxNetwork:
            if (ok) {
                UpdateScreens::closeBox(surface);
                UpdateScreens::quitGame();
            }
            break;
        case kBoxService:
            if (!ok) {
                UpdateScreens::closeBox(surface);
            } else if ((checked.srvstate | 2) == 2) {
                decideUpdate();
            } else {
                UpdateScreens::closeBox(surface);
                UpdateScreens::quitGame();
            }
            break;
        case kBoxResourceCheck:
            UpdateScreens::closeBox(surface);
            if (ok) {
                DownLoadResources::getInstance(1)->requestVersionFile(1);
                startResourceCheck();
                scheduleUpdate();
            } else {
                UpdateScreens::quitGame();
            }
            break;
        default:
            break;
    }
}

void UpdateScene::setUpdateDone() { startResourceCheck(); }

void UpdateScene::continueStart() { UpdateScreens::quitGame(); }

ui::UESurfaceNode* UpdateScene::showBox(int tag, const std::string& boxText, const std::string& first,
                                        const std::string& second, unsigned flags) {
    return UpdateScreens::showBox(this, this, tag, boxText, first, second, flags);
}

ui::UESurfaceNode* UpdateScene::getBox(int tag) { return UpdateScreens::findBox(this, tag); }

}  // namespace quorvel
