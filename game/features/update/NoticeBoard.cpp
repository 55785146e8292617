/*
 * Shows an announcement in a scroll pane and polls the update service for as long as the board
 * exists. create runs init, which fills the pane and starts the timer, and then stores the address
 * that "enter" opens. The timer only sends requests; their replies are not handled here. Closing
 * is left to UpdateScene, which is told by a number which button was pressed.
 */
#include "game/features/update/NoticeBoard.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/PublicConst.h"
#include "game/features/update/UpdateScene.h"
#include "game/net/HttpServiceController.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

NoticeBoard::~NoticeBoard() { unschedule(schedule_selector(NoticeBoard::update)); }

NoticeBoard* NoticeBoard::create(const qv::AttributedString* content, const std::string& bbsurl) {
    auto* board = new NoticeBoard();
    if (!board->init(content)) {
        delete board;
        return nullptr;
    }
    board->bbsurl = bbsurl;
    board->autorelease();
    return board;
}

bool NoticeBoard::init(const qv::AttributedString* content) {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "NoticeBoard");
    if (surface != nullptr) {
        ui::UEPScrollPan* pane = surface->findScrollPan("neirong");
        // Both the pane and its inner view may be missing; either case ends in the log line below,
        // not in a crash.
        qv::UIScrollView* view = pane != nullptr ? pane->getScrollView() : nullptr;
        if (view != nullptr) {
            const float black[4] = {0, 0, 0, 1};
            textShow = TextShow::create(static_cast<int>(pane->getContentSize().width), 0, black);
            if (textShow != nullptr) {
                view->addContent(textShow);
                const int alignment = 0;
                // The board keeps its own copy: the scene's reply may be replaced.
                if (content != nullptr) textShow->appendRichText(new qv::AttributedString(*content), &alignment, nullptr, 0);
                // Runs after the text has been added, so that the scroll range covers it.
                view->updateContentBounds();
            }
        } else {
            sg2d::SGLog("NoticeBoard: %s has no scroll pane \"neirong\"", kLayout);
        }
    } else {
        sg2d::SGLog("NoticeBoard: %s could not be loaded", kLayout);
    }
    // Reached even when the layout or the pane is missing, so the repeated check does not depend
    // on the display.
    schedule(schedule_selector(NoticeBoard::update), kRefreshSeconds);
    return true;
}

void NoticeBoard::update(float) {
    PublicConst* c = PublicConst::getInstance();
    HttpServiceController::getInstance()->checkUpdate(c->getAppId(), PlatformHelper::getDeviceId(), c->getChannelId(),
                                                      c->getVersionNumber(), c->getOsType(), c->getSvn());
}

void NoticeBoard::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close" || name == "ok") {
        // "close" is passed on as 1 and "ok" as 0. The board does not remove itself.
        if (UpdateScene* scene = UpdateScene::getInstance()) scene->onNoticeClosed(name == "close" ? 1 : 0);
    } else if (name == "enter") {
        PlatformHelper::openURL(bbsurl.c_str(), 0);
    }
}

}  // namespace quorvel
