// The entry point of the photo flow: opens the crop screen with the wanted
// output size and JPEG quality, and hands the JPEG bytes (or null and 0) to
// the process-wide result function when the crop screen posts
// "QVCaptureImage".
//
//   QVAlbumManager::setResultFunction(onPicture);
//   QVAlbumManager* m = new QVAlbumManager();
//   m->openAlbumsWithOutImgW(200, 100, 90);   // 2:1, at most 200 x 100, quality 0.9
#pragma once

#include "engine/base/SGObject.h"

class QVCaptureViewController;

class QVAlbumManager : public sg2d::SGObject {
public:
    using ResultFunction = void (*)(const void* bytes, int length);
    static void setResultFunction(ResultFunction function);
    static ResultFunction getResultFunction();

    QVAlbumManager();
    ~QVAlbumManager() override;

    void openAlbumsWithOutImgW(float width, float height, float quality);
    void openCameraWithOutImgW(float width, float height, float quality);
    void imageDataCallBack(sg2d::SGObject* userInfo);

    QVCaptureViewController* getCaptureView() { return mCaptureView; }
    // Quality as given (80 or 0.8): divided by 10 while above 1.
    static float normaliseQuality(float quality);

private:
    QVCaptureViewController* makeCaptureView(float width, float height, float quality);

    QVCaptureViewController* mCaptureView = nullptr;
};
