/*
 * Opens a crop screen for the album or camera and turns its notification into a call of the result
 * function. Both open methods go through makeCaptureView, which checks the size and replaces the
 * screen still held. The manager owns one reference to that screen from its creation until the
 * notification arrives, another screen replaces it or the manager is destroyed.
 */
#include "engine/quorvelsoft/platform/QVAlbumManager.h"

#include <cstring>

#include "engine/base/SGDictionary.h"
#include "engine/base/SGNotificationCenter.h"
#include "engine/base/SGString.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/QVCaptureViewController.h"
#include "engine/quorvelsoft/platform/QVImageData.h"

namespace {
// Shared by all managers, so setting it replaces the receiver for each of them; null means results
// are dropped.
QVAlbumManager::ResultFunction s_result = nullptr;
}

void QVAlbumManager::setResultFunction(ResultFunction f) { s_result = f; }
QVAlbumManager::ResultFunction QVAlbumManager::getResultFunction() { return s_result; }

QVAlbumManager::QVAlbumManager() {
    sg2d::SGNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(QVAlbumManager::imageDataCallBack), "QVCaptureImage", nullptr);
}

QVAlbumManager::~QVAlbumManager() {
    // Undoes the constructor's registration, so the centre does not call a destroyed manager.
    sg2d::SGNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    SG_SAFE_RELEASE_NULL(mCaptureView);
}

float QVAlbumManager::normaliseQuality(float quality) {
    // Bounded: a huge or infinite value cannot loop for ever.
    for (int i = 0; i < 64 && quality > 1.0f; ++i) quality /= 10.0f;
    if (quality > 1.0f) quality = 1.0f;
    // Written as a negated test so that NaN, which fails every comparison, becomes 0 along with
    // negative values.
    if (!(quality >= 0.0f)) quality = 0.0f;
    return quality;
}

QVCaptureViewController* QVAlbumManager::makeCaptureView(float width, float height, float quality) {
    // The negated tests refuse NaN as well as zero and negative sizes. This runs before the
    // release below, so a refused call leaves the current screen in place.
    if (!(width > 0.0f) || !(height > 0.0f)) {
        sg2d::SGLog("QVAlbumManager: refused an output size of %g x %g", static_cast<double>(width),
                    static_cast<double>(height));
        return nullptr;
    }
    SG_SAFE_RELEASE_NULL(mCaptureView);
    QVCaptureViewController* c = new QVCaptureViewController();
    // Width over height: 200 by 100 gives 2. The height is known to be above zero here.
    c->ratio = width / height;
    c->clipSize = sg2d::SGSize(width, height);
    c->compressionQuality = normaliseQuality(quality);
    mCaptureView = c;
    return c;
}

void QVAlbumManager::openAlbumsWithOutImgW(float width, float height, float quality) {
    QVCaptureViewController* c = makeCaptureView(width, height, quality);
    if (c == nullptr) {
        // A refused size is answered at once, within the call, in the same form as a failed
        // capture.
        if (s_result != nullptr) s_result(nullptr, 0);
        return;
    }
    c->openAlbums();
}

void QVAlbumManager::openCameraWithOutImgW(float width, float height, float quality) {
    QVCaptureViewController* c = makeCaptureView(width, height, quality);
    if (c == nullptr) {
        if (s_result != nullptr) s_result(nullptr, 0);
        return;
    }
    c->openCamera();
}

void QVAlbumManager::imageDataCallBack(sg2d::SGObject* userInfo) {
    // The casts turn a missing or wrongly typed entry into null, so a malformed notification is
    // reported as a failure. Success needs both the result "1" and image data.
    sg2d::SGDictionary* info = dynamic_cast<sg2d::SGDictionary*>(userInfo);
    sg2d::SGString* result = info ? dynamic_cast<sg2d::SGString*>(info->objectForKey("result")) : nullptr;
    QVImageData* data = info ? dynamic_cast<QVImageData*>(info->objectForKey("imageData")) : nullptr;
    bool ok = result != nullptr && std::strcmp(result->getCString(), "1") == 0 && data != nullptr;
    // The crop screen goes after the result function has run: the bytes
    // belong to the notification, which the screen's posting keeps alive.
    if (s_result != nullptr) {
        if (ok)
            s_result(data->getBytes().data(), static_cast<int>(data->getBytes().size()));
        else
            s_result(nullptr, 0);
    }
    if (mCaptureView != nullptr) {
        // Released after the posting that called us has returned.
        mCaptureView->autorelease();
        // Cleared because the reference now belongs to the autorelease pool; the destructor must
        // not release it again.
        mCaptureView = nullptr;
    }
}
