/*
 * Picks a container class by the path's ending, loads the file and lets the new object parse it.
 * Ownership of the file bytes passes to the object at the init call, whether or not it accepts
 * them, so create deletes only the object on refusal. The base class versions of the virtual
 * methods refuse everything, which leaves a container without a mask nothing to override.
 */
#include "engine/quorvelsoft/texture/CompressedTextureData.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/quorvelsoft/texture/ATCTextureData.h"
#include "engine/quorvelsoft/texture/DXTTextureData.h"
#include "engine/quorvelsoft/texture/ETCTextureData.h"
#include "engine/quorvelsoft/texture/M3ZTextureData.h"
#include "engine/quorvelsoft/texture/PVRTextureData.h"

namespace qv {

namespace {

// The length test comes first because s.size() - n would wrap for a path shorter than the ending.
bool endsWith(const std::string& s, const char* tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

}  // namespace

CompressedTextureData::CompressedTextureData() = default;

CompressedTextureData::~CompressedTextureData() = default;

bool CompressedTextureData::initWithData(unsigned char* data, int /*size*/) {
    std::free(data);
    return false;
}

bool CompressedTextureData::initGLData(unsigned int /*textureName*/) { return false; }

bool CompressedTextureData::initMaskGLData(unsigned int /*textureName*/) { return false; }

CompressedTextureData* CompressedTextureData::create(const char* path) {
    if (!path) return nullptr;
    const std::string p(path);
    CompressedTextureData* d = nullptr;
    bool zipped = false;
    // Only the last ending counts: "a.pvr.m3z" is opened as M3Z, not PVR.
    if (endsWith(p, ".m3z")) {
        d = new M3ZTextureData();
    } else if (endsWith(p, ".g3z")) {
        d = new M3ZTextureData();
        zipped = true;
    } else if (endsWith(p, ".pvr")) {
        d = new PVRTextureData();
    } else if (endsWith(p, ".atc")) {
        d = new ATCTextureData();
    } else if (endsWith(p, ".ktx")) {
        d = new ETCTextureData();
    } else if (endsWith(p, ".dds")) {
        d = new DXTTextureData();
    } else {
        return nullptr;
    }
    int size = 0;
    unsigned char* bytes = loadFileData(path, &size);
    if (!bytes) {
        delete d;
        return nullptr;
    }
    // The downcast is valid because zipped is set only where d was made as an M3ZTextureData.
    bool ok = zipped ? static_cast<M3ZTextureData*>(d)->initWithZData(bytes, size)
                     : d->initWithData(bytes, size);
    if (!ok) {
        sg2d::SGLog("qv texture: container refused: %s", path);
        delete d;
        return nullptr;
    }
    return d;
}

}  // namespace qv
