/*
 * Opens a web address in the desktop's browser while running a short-lived controller through the
 * steps of a page screen: layout, load, close, release. The result tells only whether the opener
 * took the URL.
 */
#include "engine/quorvelsoft/platform/QVWebViewController.h"

#include <algorithm>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGFileUtils.h"
#include "engine/platform/linux/SGUrlOpener.h"

bool QVWebViewController::openWithURL(const char* url) {
    if (url == nullptr || url[0] == 0) return false;
    QVWebViewController* c = new QVWebViewController();
    c->setURL(url);
    // Fallback size for when there is no director yet or its frame has no area.
    float w = 1024.0f, h = 768.0f;
    if (sg2d::SGDirector* d = sg2d::SGDirector::peekSharedDirector()) {
        sg2d::SGSize frame = d->getFrameSize();
        if (frame.width > 0 && frame.height > 0) {
            w = frame.width;
            h = frame.height;
        }
    }
    c->m_presented = true;
    c->viewDidLoad(w, h);
    bool opened = c->loadRequest();
    // The browser holds the page from here; nothing stays over the game.
    c->doCloseButton();
    c->release();
    return opened;
}

void QVWebViewController::viewDidLoad(float screenWidth, float screenHeight) {
    float longer = std::max(screenWidth, screenHeight);
    float shorter = std::min(screenWidth, screenHeight);
    // The longer side is always the width: 768 x 1024 is laid out as 1024 x 768, with the close
    // button at x = 992.
    m_viewFrame = sg2d::SGRect(0, 0, longer, shorter);
    m_closeFrame = sg2d::SGRect(longer - 32, 0, 32, 32);
    // Emptied first, so a missing image makes the title fall back to "X".
    m_closeImage.clear();
    sg2d::SGFileUtils* fu = sg2d::SGFileUtils::sharedFileUtils();
    if (fu->isFileExist(fu->fullPathForFilename("QVWebViewClose.png"))) m_closeImage = "QVWebViewClose";
}

bool QVWebViewController::loadRequest() {
    if (m_url.empty()) return false;
    return sg2d::SGUrlOpener::openURL(m_url);
}

void QVWebViewController::doCloseButton() { m_presented = false; }
