/*
 * Installs a shared texture cache on demand and, independently of it, decodes image files into
 * separate images. loadImage chooses a decoder from the path's extension, reads the file's bytes
 * and hands them to SGImage; it does not consult the cache, so each call reads and decodes again.
 */
#include "engine/quorvelsoft/ui/UITextureCache.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGImage.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/quorvelsoft/thread/ReentrantLock.h"

namespace qv {

UITextureCache::UITextureCache() : m_pLock(new ReentrantLock()) { (void)m_nReserved; }

UITextureCache::~UITextureCache() {
    delete m_pLock;
    m_pLock = nullptr;
}

sg2d::SGTextureCache* UITextureCache::sharedTextureCache() {
    if (sg2d::SGTextureCache::existingSharedTextureCache() == nullptr) {
        // setSharedTextureCache takes over the one reference made here.
        sg2d::SGTextureCache::setSharedTextureCache(new UITextureCache());
    }
    return sg2d::SGTextureCache::existingSharedTextureCache();
}

// "UI/A.JPG" yields ".jpg" and so JPEG; a null path or one without a dot yields PNG.
int UITextureCache::imageFormatForPath(const char* path) {
    std::string ext;
    if (path != nullptr) {
        const std::string p(path);
        const size_t dot = p.rfind('.');
        if (dot != std::string::npos) {
            ext = p.substr(dot);
            for (char& c : ext) {
                // The cast to unsigned char is needed because tolower is undefined for negative
                // values other than EOF.
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
        }
    }
    return (ext == ".jpg" || ext == ".jpeg") ? sg2d::SGImage::kFmtJpg : sg2d::SGImage::kFmtPng;
}

sg2d::SGImage* UITextureCache::loadImage(const char* path) {
    if (path == nullptr) {
        return nullptr;
    }
    const int format = imageFormatForPath(path);

    int size = 0;
    unsigned char* bytes = loadFileData(path, &size);
    // A buffer can come back with size 0, so it is freed here too; free accepts null.
    if (bytes == nullptr || size <= 0) {
        std::free(bytes);
        return nullptr;
    }
    sg2d::SGImage* image = new sg2d::SGImage();
    const bool ok = image->initWithImageData(bytes, size, format, 0, 0, 8);
    // Freed before the result is looked at, so success and failure both give the buffer back.
    std::free(bytes);
    if (!ok) {
        image->release();
        sg2d::SGLogDebug("UITextureCache: cannot decode %s", path);
        // A decoding failure is also shown in a message box, while an unreadable file just returns
        // null.
        sg2d::SGMessageBox(path, "initWithImageData failed");
        return nullptr;
    }
    return image;
}

}  // namespace qv
