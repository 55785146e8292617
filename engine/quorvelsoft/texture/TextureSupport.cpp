/*
 * Caches which compressed formats the driver names in its extension string, so that the isSupport
 * queries need no GL call. initCompressedTextureSupport has to run with the uploading context
 * current before the queries; until then they answer defaults. A finished probe sticks until
 * resetCompressedTextureSupport, and the flags are plain globals without a lock.
 */
#include "engine/quorvelsoft/texture/TextureSupport.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/SGCommon.h"

namespace qv {

namespace {

bool g_pvr = true;
bool g_atc = false;
bool g_s3tc = false;
bool g_etc = false;
bool g_done = false;
std::vector<GLint> g_formats;

}  // namespace

void initCompressedTextureSupport() {
    if (g_done) return;
    g_pvr = true;
    g_atc = g_s3tc = g_etc = false;
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (ext) {
        // This copy is split into lines for the log only; the searches below use the original
        // string.
        std::string list(ext);
        for (char& c : list)
            if (c == ' ') c = '\n';
        sg2d::SGLogDebug("GL_EXTENSIONS:");
        sg2d::SGLogDebug("%s", list.c_str());
        g_pvr = std::strstr(ext, "GL_IMG_texture_compression_pvrtc") != nullptr;
        g_atc = std::strstr(ext, "GL_ATI_texture_compression_atitc") != nullptr ||
                std::strstr(ext, "GL_AMD_compressed_ATC_texture") != nullptr;
        g_s3tc = std::strstr(ext, "GL_EXT_texture_compression_s3tc") != nullptr;
        g_etc = std::strstr(ext, "GL_OES_compressed_ETC1_RGB8_texture") != nullptr;
        GLint n = 0;
        glGetIntegerv(GL_NUM_COMPRESSED_TEXTURE_FORMATS, &n);
        // GL writes n values through the raw pointer, so the vector must already have that many
        // elements.
        g_formats.assign(n > 0 ? static_cast<size_t>(n) : 0, 0);
        if (n > 0) glGetIntegerv(GL_COMPRESSED_TEXTURE_FORMATS, g_formats.data());
        // Set only when there was an extension string, so a call that got none leaves the defaults
        // and the next one probes again.
        g_done = true;
    }
    sg2d::SGLogDebug("GL_COMPRESSED_TEXTURE_FORMATS:");
    sg2d::SGLogDebug("\tisSupportPVR  : %s", g_pvr ? "YES" : "NO");
    sg2d::SGLogDebug("\tisSupportATC  : %s", g_atc ? "YES" : "NO");
    sg2d::SGLogDebug("\tisSupportS3TC : %s", g_s3tc ? "YES" : "NO");
    sg2d::SGLogDebug("\tisSupportETC  : %s", g_etc ? "YES" : "NO");
}

bool isSupportPVR() { return g_pvr; }
bool isSupportATC() { return g_atc; }
bool isSupportS3TC() { return g_s3tc; }
bool isSupportETC() { return g_etc; }

void resetCompressedTextureSupport() {
    g_done = false;
    g_formats.clear();
    g_pvr = true;
    g_atc = g_s3tc = g_etc = false;
}

}  // namespace qv
