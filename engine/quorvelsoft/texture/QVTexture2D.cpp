/*
 * Turns picture files, compressed containers and rendered text into OpenGL ES 2 textures and draws
 * them tinted by a colour uniform. File and text sources end in initWithImage, which converts
 * pixels into pendingPixels, or in initWithCompressed, which takes over a container. Either one
 * uploads at once while the texture is loaded, and otherwise leaves the data pending. unload drops
 * the GL names and the pending data but keeps the source fields, from which restore and reload run
 * the same path again. The GL calls need a current context, and code that switches to texture unit
 * 1 goes back to unit 0.
 */
#include "engine/quorvelsoft/texture/QVTexture2D.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/base/SGConfiguration.h"
#include "engine/base/SGPointExtension.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGImage.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/quorvelsoft/texture/CompressedTextureData.h"
#include "engine/quorvelsoft/texture/QVTexture2DListener.h"
#include "engine/quorvelsoft/texture/QVTexture2DManager.h"
#include "engine/quorvelsoft/texture/TextureSupport.h"
#include "engine/quorvelsoft/thread/AtomicInteger.h"
#include "engine/shaders/SGGLProgram.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/shaders/SGShaderCache.h"

namespace qv {

namespace {

AtomicInteger g_liveTextures(0);

// Indexed by pixel format and used for the memory estimate. The first eight entries agree with the
// byte counts in kGLFormats; for example format 1 has 24 bits here and 3 bytes there.
const int kBitsPerPixel[14] = {32, 24, 16, 8, 8, 16, 16, 16, 8, 2, 24, 24, 0, 16};

struct GLFormat {
    GLenum format;
    GLenum type;
    unsigned int bytes;
};

// Indexed by the same pixel format codes. The packed 16-bit rows must match the bit layouts that
// initWithImage writes, so a change to one needs the same change in the other.
const GLFormat kGLFormats[8] = {
    {GL_RGBA, GL_UNSIGNED_BYTE, 4},          {GL_RGB, GL_UNSIGNED_BYTE, 3},
    {GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2},    {GL_ALPHA, GL_UNSIGNED_BYTE, 1},
    {GL_LUMINANCE, GL_UNSIGNED_BYTE, 1},     {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 2},
    {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2}, {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 2},
};

// A power of two shares no bit with its predecessor: 64 & 63 is 0, while 96 & 95 is 64. Zero would
// pass that test and is excluded by hand.
bool isPOT(unsigned int v) { return v != 0 && (v & (v - 1)) == 0; }

// The configured limit wins. GL is asked when the configuration has no positive value, and 2048
// stands in when GL gives none either.
int maxTextureSize() {
    int m = sg2d::SGConfiguration::sharedConfiguration()->getMaxTextureSize();
    if (m <= 0) {
        GLint v = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &v);
        m = v > 0 ? v : 2048;
    }
    return m;
}

}  // namespace

// requestedPixelFormat keeps the caller's choice for good, while pixelFormat follows whatever was
// loaded last. A reload therefore converts from the original request and not from an earlier
// result.
QVTexture2D::QVTexture2D(int format, bool isLinear, int wrap)
    : requestedPixelFormat(format),
      pixelFormat(format),
      minFilter(isLinear ? GL_LINEAR : GL_NEAREST),
      magFilter(isLinear ? GL_LINEAR : GL_NEAREST),
      wrapS(wrap),
      wrapT(wrap),
      linear(isLinear) {
    g_liveTextures.incrementAndGet();
    QVTexture2DManager::getInstance()->addTexture(this);
}

// The texture leaves the manager before its resources go. The description is logged while the
// source fields are still there, and the shader reference taken in setShaderProgram is given back
// last.
QVTexture2D::~QVTexture2D() {
    QVTexture2DManager::getInstance()->removeTexture(this);
    int n = g_liveTextures.decrementAndGet();
    sg2d::SGLogDebug("QVTexture2D::destory [%d] - %s \n", n, getDescription().c_str());
    releaseGLData();
    if (shaderProgram) shaderProgram->release();
}

int QVTexture2D::getLiveCount() { return g_liveTextures.get(); }

int QVTexture2D::bitsPerPixel(int format) {
    return format >= 0 && format <= 13 ? kBitsPerPixel[format] : 0;
}

void QVTexture2D::initCompressedTextureSupport() { qv::initCompressedTextureSupport(); }

// Decodes a file into an image that the caller must release, or returns null when reading or
// decoding fails. The decoder is chosen by extension alone, ignoring case: "A.JPG" is decoded as
// JPEG, and a name with another extension or none as PNG.
sg2d::SGImage* QVTexture2D::loadImage(const std::string& file) {
    std::string ext;
    size_t dot = file.rfind('.');
    if (dot != std::string::npos) ext = file.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const int format = (ext == ".jpg" || ext == ".jpeg") ? sg2d::SGImage::kFmtJpg : sg2d::SGImage::kFmtPng;
    int size = 0;
    unsigned char* bytes = loadFileData(file.c_str(), &size);
    if (!bytes) return nullptr;
    sg2d::SGImage* image = new sg2d::SGImage();
    bool ok = image->initWithImageData(bytes, size, format, 0, 0, 8);
    std::free(bytes);
    if (!ok) {
        sg2d::SGMessageBox(file.c_str(), "initWithImageData failed");
        image->release();
        return nullptr;
    }
    return image;
}

// Tries the compressed containers first and falls back to the picture decoder when create returns
// null. A picture that fails to load leaves the recorded source as it was.
bool QVTexture2D::initWithImageFile(const std::string& file) {
    const std::string full = QVTexture2DManager::getInstance()->resolvePath(file);
    sg2d::SGLogDebug("QVTexture2D::initWithImageFile [%d] - %s \n", g_liveTextures.get(), full.c_str());
    if (CompressedTextureData* data = CompressedTextureData::create(full.c_str())) {
        sg2d::SGLogDebug("QVTexture2D::initWithCompressed - %s \n", full.c_str());
        // initWithCompressed consumes the container on success and on failure, so nothing is
        // deleted here.
        bool ok = initWithCompressed(data);
        sourceKind = kSourceFile;
        path = full;
        uploadPending();
        return ok;
    }
    sg2d::SGImage* image = loadImage(full);
    if (!image) return false;
    bool ok = initWithImage(image);
    image->release();
    if (!ok) return false;
    sourceKind = kSourceFile;
    path = full;
    uploadPending();
    return true;
}

// The source is recorded before the work starts because run reads sourceKind and path from the
// members. It stays recorded after a failure, so a later reload tries the same file again.
bool QVTexture2D::initWithImageFileAsync(const std::string& file) {
    const std::string full = QVTexture2DManager::getInstance()->resolvePath(file);
    sg2d::SGLogDebug("QVTexture2D::initWithImageFileAsync - %s \n", full.c_str());
    sourceKind = kSourceFile;
    path = full;
    run(std::string(), 1);
    uploadPending();
    return lastRunOk;
}

// Reports through lastRunOk because the Runnable signature returns nothing. The flag is cleared
// first, so an early return or a file that cannot be read counts as a failure.
void QVTexture2D::run(const std::string& /*argument*/, int /*flag*/) {
    lastRunOk = false;
    if (sourceKind != kSourceFile) return;
    if (CompressedTextureData* data = CompressedTextureData::create(path.c_str())) {
        lastRunOk = initWithCompressed(data);
        return;
    }
    if (sg2d::SGImage* image = loadImage(path)) {
        lastRunOk = initWithImage(image);
        image->release();
    }
}

// Copies the image into a buffer with power-of-two sides, packs it to 16 bits if the format asks
// for it, then uploads it or leaves it pending. The image stays the caller's. A 100 x 60 picture
// gets a 128 x 64 buffer, with maxS 100 / 128 = 0.78125 and maxT 60 / 64 = 0.9375.
bool QVTexture2D::initWithImage(sg2d::SGImage* image) {
    if (!image || !image->getData()) return false;
    const unsigned int w = image->getWidth();
    const unsigned int h = image->getHeight();
    if (w == 0 || h == 0) return false;
    const unsigned int pw = sg2d::sgNextPOT(w);
    const unsigned int ph = sg2d::sgNextPOT(h);
    const int maxSize = maxTextureSize();
    // The limit applies to the padded sides, so a picture 1100 pixels wide needs room for 2048.
    if (pw > static_cast<unsigned int>(maxSize) || ph > static_cast<unsigned int>(maxSize)) return false;

    int format;
    // The requested format counts just for images with alpha. Opaque ones become RGB, or 5-6-5
    // when their source had fewer than 8 bits per component.
    if (image->hasAlpha())
        format = requestedPixelFormat;
    else
        format = image->getBitsPerComponent() < 8 ? 2 : 1;
    if (format == 3) format = 0;  // alpha-only requests keep the colour
    // The code below can produce these formats and no others.
    if (format != 0 && format != 1 && format != 2 && format != 6 && format != 7) return false;

    // Packed formats start from a four-byte copy too, since the packing loop reads r, g, b and a
    // from each pixel.
    const unsigned int bpp = format == 1 ? 3 : 4;
    const size_t potBytes = static_cast<size_t>(pw) * ph * bpp;
    // Only the padding past the picture is cleared: a part sheet is
    // megabytes, and clearing it all before the copy cost as much as the copy.
    unsigned char* buf = static_cast<unsigned char*>(std::malloc(potBytes));
    if (!buf) return false;
    const unsigned char* src = image->getData();
    const size_t rowBytes = static_cast<size_t>(pw) * bpp;
    // With equal sides and four bytes per pixel, source and target rows line up and one copy is
    // enough.
    if (bpp == 4 && w == pw && h == ph) {
        std::memcpy(buf, src, potBytes);
    } else {
        for (unsigned int y = 0; y < h; ++y) {
            unsigned char* row = buf + static_cast<size_t>(y) * rowBytes;
            // Source rows are tightly packed with four bytes per pixel, whatever the target format
            // is.
            const unsigned char* in = src + static_cast<size_t>(y) * w * 4;
            // Clears the padding to the right of the picture: for 100 of 128 pixels at four bytes,
            // that is 28 * 4 = 112 bytes per row.
            std::memset(row + static_cast<size_t>(w) * bpp, 0, rowBytes - static_cast<size_t>(w) * bpp);
            if (bpp == 4) {
                std::memcpy(row, in, static_cast<size_t>(w) * 4);
            } else {
                for (unsigned int x = 0; x < w; ++x) {
                    row[x * 3] = in[x * 4];
                    row[x * 3 + 1] = in[x * 4 + 1];
                    row[x * 3 + 2] = in[x * 4 + 2];
                }
            }
        }
        // Clears the rows below the picture, which malloc left undefined.
        std::memset(buf + static_cast<size_t>(h) * rowBytes, 0, static_cast<size_t>(ph - h) * rowBytes);
    }
    if (format == 2 || format == 6 || format == 7) {
        const size_t count = static_cast<size_t>(pw) * ph;
        uint16_t* out = static_cast<uint16_t*>(std::malloc(count * 2));
        if (!out) {
            std::free(buf);
            return false;
        }
        // Keeps the top bits of each channel. The pixel r 255, g 128, b 0, a 255 becomes 0xFC00 in
        // format 2, 0xF80F in format 6 and 0xFC01 in format 7, where alpha is a single bit that is
        // set from 128 up.
        for (size_t i = 0; i < count; ++i) {
            const unsigned int r = buf[i * 4], g = buf[i * 4 + 1], b = buf[i * 4 + 2], a = buf[i * 4 + 3];
            if (format == 2)
                out[i] = static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
            else if (format == 6)
                out[i] = static_cast<uint16_t>(((r >> 4) << 12) | ((g >> 4) << 8) | ((b >> 4) << 4) | (a >> 4));
            else
                out[i] = static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 3) << 6) | ((b >> 3) << 1) | (a >> 7));
        }
        std::free(buf);
        buf = reinterpret_cast<unsigned char*>(out);
    }

    // Every failure has returned by now, so a failed call leaves the earlier pending pixels and
    // sizes untouched.
    std::free(pendingPixels);
    pixelFormat = format;
    contentSize = sg2d::SGSize(static_cast<float>(w), static_cast<float>(h));
    pixelsWide = pw;
    pixelsHigh = ph;
    contentWidth = w;
    contentHeight = h;
    maxS = static_cast<float>(w) / static_cast<float>(pw);
    maxT = static_cast<float>(h) / static_cast<float>(ph);
    pendingPixels = buf;
    uploadPending();
    return true;
}

// Creates the GL texture from raw pixels and takes over the sizes that belong to it. The pixels
// stay the caller's and can be freed on return, because glTexImage2D copies them.
bool QVTexture2D::uploadPixels(const void* pixels, int format, unsigned int pw, unsigned int ph,
                               const sg2d::SGSize& size) {
    if (!loaded) return false;
    if (format < 0 || format > 7) return false;
    const GLFormat& f = kGLFormats[format];
    // Alignment 4 only where every row is a multiple of 4 bytes, so GL never
    // reads past the buffer.
    const bool aligned = (static_cast<size_t>(pw) * f.bytes) % 4 == 0 &&
                         (format == 0 || (isPOT(pw) && isPOT(ph)));
    // A 2-pixel RGB row is 6 bytes and gets alignment 1; a 128-pixel row is 384 bytes and gets 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, aligned ? 4 : 1);
    GLuint tex = 0;
    glGenTextures(1, &tex);
    sg2d::sgGLActiveTexture(GL_TEXTURE0);
    sg2d::sgGLBindTexture2D(tex);
    name = tex;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
    // OpenGL ES 2 wants the internal format to equal the pixel format, hence f.format in both
    // places.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(f.format), static_cast<GLsizei>(pw),
                 static_cast<GLsizei>(ph), 0, f.format, f.type, pixels);
    pixelFormat = format;
    contentSize = size;
    pixelsWide = pw;
    pixelsHigh = ph;
    contentWidth = static_cast<unsigned int>(size.width);
    contentHeight = static_cast<unsigned int>(size.height);
    maxS = pw ? size.width / static_cast<float>(pw) : 0.0f;
    maxT = ph ? size.height / static_cast<float>(ph) : 0.0f;
    useDefaultShader(false);
    return true;
}

// Copies the container's sizes and derives the used part of the texture from content size over
// stored size. A zero side gives 0 instead of a division by zero.
void QVTexture2D::takeSizesFrom(const CompressedTextureData* data) {
    contentSize = sg2d::SGSize(static_cast<float>(data->getWidth()), static_cast<float>(data->getHeight()));
    pixelsWide = static_cast<unsigned int>(data->getPixelsWide());
    pixelsHigh = static_cast<unsigned int>(data->getPixelsHigh());
    contentWidth = static_cast<unsigned int>(data->getContentWidth());
    contentHeight = static_cast<unsigned int>(data->getContentHeight());
    pixelFormat = data->getPixelFormat();
    maxS = pixelsWide ? static_cast<float>(contentWidth) / static_cast<float>(pixelsWide) : 0.0f;
    maxT = pixelsHigh ? static_cast<float>(contentHeight) / static_cast<float>(pixelsHigh) : 0.0f;
}

// Uploads the main texture and, if the container has one, its mask. The container stays the
// caller's to delete. If either upload fails the answer is false, but the names, sizes and shader
// are set all the same.
bool QVTexture2D::uploadCompressed(CompressedTextureData* data) {
    if (!loaded || !data) return false;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLuint tex = 0;
    glGenTextures(1, &tex);
    sg2d::sgGLActiveTexture(GL_TEXTURE0);
    sg2d::sgGLBindTexture2D(tex);
    name = tex;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
    bool ok = data->initGLData(tex);
    if (data->hasMask()) {
        // The mask is set up on unit 1, where prepareDraw binds it for drawing. Unit 0 must be
        // active again afterwards, because later binds of the main texture go to the active unit.
        sg2d::sgGLActiveTexture(GL_TEXTURE1);
        GLuint m = 0;
        glGenTextures(1, &m);
        sg2d::sgGLBindTexture2D(m);
        maskName = m;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
        if (!data->initMaskGLData(m)) {
            sg2d::SGLog("QVTexture2D: mask upload failed - %s", getDescription().c_str());
            ok = false;
        }
        sg2d::sgGLActiveTexture(GL_TEXTURE0);
        useDefaultShader(true);
    } else {
        useDefaultShader(false);
    }
    // Read after the upload, so a container has to keep its size fields when initGLData frees its
    // bytes, as PVRTextureData does.
    takeSizesFrom(data);
    return ok;
}

// Does nothing while the texture is unloaded, so pending data survives until a restore. Once
// loaded, the data is freed whatever the upload answers, and a failed upload is not tried again
// from here.
void QVTexture2D::uploadPending() {
    if (!loaded) return;
    if (pendingPixels) {
        uploadPixels(pendingPixels, pixelFormat, pixelsWide, pixelsHigh, contentSize);
        std::free(pendingPixels);
        pendingPixels = nullptr;
    }
    if (pendingCompressed) {
        CompressedTextureData* d = pendingCompressed;
        // Cleared before the upload so that the member never points at the container being
        // deleted.
        pendingCompressed = nullptr;
        uploadCompressed(d);
        delete d;
    }
}

// Replaces a container that is still waiting, so at most one is kept. On a loaded texture the data
// is deleted before this returns, and the caller must not use it after the call.
bool QVTexture2D::initWithCompressed(CompressedTextureData* data) {
    if (!data) return false;
    takeSizesFrom(data);
    delete pendingCompressed;
    pendingCompressed = data;
    if (pendingPixels) {
        uploadPixels(pendingPixels, pixelFormat, pixelsWide, pixelsHigh, contentSize);
        std::free(pendingPixels);
        pendingPixels = nullptr;
    }
    if (!loaded) return true;  // stays pending until restore
    pendingCompressed = nullptr;
    bool ok = uploadCompressed(data);
    delete data;
    return ok;
}

// Renders the text to an image and records its parameters for reload once the rendering has
// worked. The box and font sizes lose their fractions: a size of 12.8 is rendered as 12.
bool QVTexture2D::initWithString(const std::string& str, const sg2d::SGSize& boxSize, int align,
                                 const std::string& font, float size) {
    sg2d::SGLogDebug("QVTexture2D::initWithString [%d] - %s \n", g_liveTextures.get(), str.c_str());
    const int code = align == 0 ? sg2d::SGImage::kAlignLeft
                     : align == 1 ? sg2d::SGImage::kAlignCenter
                                  : sg2d::SGImage::kAlignRight;
    sg2d::SGImage* image = new sg2d::SGImage();
    bool ok = image->initWithPlainString(str.c_str(), static_cast<int>(boxSize.width),
                                         static_cast<int>(boxSize.height), code, font.c_str(),
                                         static_cast<int>(size));
    if (ok) {
        sourceKind = kSourceString;
        // reload passes these members in as the arguments, so the assignments must also work when
        // source and target are the same object.
        text = str;
        box = boxSize;
        alignment = align;
        fontName = font;
        fontSize = size;
        // A border size of 0 makes reload choose this method and not initWithStringCBG.
        borderSize = textColor = borderColor = 0;
        ok = initWithImage(image);
    }
    image->release();
    return ok;
}

// Works like initWithString but also keeps the border and the two colours, which reload needs to
// render the same picture.
bool QVTexture2D::initWithStringCBG(const std::string& str, const sg2d::SGSize& boxSize, int align,
                                    const std::string& font, float size, int border, int color,
                                    int bColor) {
    sg2d::SGLogDebug("QVTexture2D::initWithStringCBG [%d] - %s \n", g_liveTextures.get(), str.c_str());
    const int code = align == 0 ? sg2d::SGImage::kAlignLeft
                     : align == 1 ? sg2d::SGImage::kAlignCenter
                                  : sg2d::SGImage::kAlignRight;
    sg2d::SGImage* image = new sg2d::SGImage();
    bool ok = image->initWithString(str.c_str(), static_cast<int>(boxSize.width),
                                    static_cast<int>(boxSize.height), code, font.c_str(),
                                    static_cast<int>(size), border, static_cast<uint32_t>(color),
                                    static_cast<uint32_t>(bColor));
    if (ok) {
        sourceKind = kSourceString;
        text = str;
        box = boxSize;
        alignment = align;
        fontName = font;
        fontSize = size;
        borderSize = border;
        textColor = color;
        borderColor = bColor;
        ok = initWithImage(image);
    }
    image->release();
    return ok;
}

// The listener is stored before it is asked, and also when it answers false, so reload will ask it
// again. The texture does not own it, so it must outlive the texture or be replaced through
// another call. Null removes it and answers false.
bool QVTexture2D::initWithLoader(QVTexture2DListener* l) {
    sg2d::SGLogDebug("QVTexture2D::initWithLoader [%d] - \n", g_liveTextures.get());
    listener = l;
    return l && l->onTextureLoad(this);
}

// Keeps the source fields and the listener, which are all that restore has to work from. Pixels
// given directly to initWithImage have no recorded source and cannot be rebuilt.
void QVTexture2D::unload() {
    if (!loaded) return;
    loaded = false;
    sg2d::SGLogDebug("QVTexture2D::unload - %s \n", getDescription().c_str());
    releaseGLData();
}

void QVTexture2D::restore() {
    if (loaded) return;
    // Must be set before reload, which returns at once on an unloaded texture, as the upload
    // methods also do.
    loaded = true;
    reload();
}

// Asks the listener first and uses the recorded text or file if there is none or it answers false.
// Failures are logged and not returned.
void QVTexture2D::reload() {
    if (!loaded) return;
    sg2d::SGLogDebug("QVTexture2D::reload - %s \n", getDescription().c_str());
    if (listener && listener->onTextureLoad(this)) return;
    if (sourceKind == kSourceString) {
        bool ok = borderSize < 1
                      ? initWithString(text, box, alignment, fontName, fontSize)
                      : initWithStringCBG(text, box, alignment, fontName, fontSize, borderSize, textColor,
                                          borderColor);
        if (!ok) sg2d::SGLog("QVTexture2D::reload failed - %s", getDescription().c_str());
    } else if (sourceKind == kSourceFile) {
        const std::string p = path;
        // The path was resolved when it was first loaded: load it as it is.
        bool ok = false;
        if (CompressedTextureData* data = CompressedTextureData::create(p.c_str())) {
            ok = initWithCompressed(data);
        } else if (sg2d::SGImage* image = loadImage(p)) {
            ok = initWithImage(image);
            image->release();
        }
        if (!ok) sg2d::SGLog("QVTexture2D::reload failed - %s", getDescription().c_str());
    }
    uploadPending();
}

// Returns 0 when the texture is unloaded or has nothing to upload.
unsigned int QVTexture2D::getName() {
    if (name == 0) uploadPending();
    return name;
}

// Uniform locations belong to a program, so colorLocation is looked up again with each change
// here. Both upload methods call this, so a program set through setShaderProgram lasts until the
// next upload.
void QVTexture2D::useDefaultShader(bool withMask) {
    sg2d::SGGLProgram* p = sg2d::SGShaderCache::sharedShaderCache()->programForKey(
        withMask ? sg2d::kSGShader_PositionTexture_uColor_Mask : sg2d::kSGShader_PositionTexture_uColor);
    setShaderProgram(p);
    colorLocation = p ? glGetUniformLocation(p->getProgram(), "u_color") : -1;
}

// Sets the state the draw methods share. The program has to be in use before its uniforms are set,
// and the mask is bound first so that unit 0 is active for the main texture.
void QVTexture2D::prepareDraw(const float* color) {
    sg2d::sgGLBindVAO(0);
    sg2d::sgGLEnableVertexAttribs(sg2d::kSGVertexAttribFlag_Position | sg2d::kSGVertexAttribFlag_TexCoords);
    if (shaderProgram) {
        shaderProgram->use();
        shaderProgram->setUniformsForBuiltins();
        shaderProgram->setUniformLocationWith4fv(colorLocation, color, 1);
    }
    if (maskName) {
        sg2d::sgGLActiveTexture(GL_TEXTURE1);
        sg2d::sgGLBindTexture2D(maskName);
        sg2d::sgGLActiveTexture(GL_TEXTURE0);
    }
    sg2d::sgGLBindTexture2D(name);
}

void QVTexture2D::drawAtPoint(const sg2d::SGPoint& p) {
    // Comes before the sizes are read, since it may upload pending data and change them.
    getName();
    // Gives back the content size: 128 * 0.78125 = 100 pixels.
    const float w = static_cast<float>(pixelsWide) * maxS;
    const float h = static_cast<float>(pixelsHigh) * maxT;
    // The corners run in pairs along x, as a triangle strip needs. The coordinates below use the
    // same order and stop at maxS and maxT, which leaves the padding out.
    const float vertices[8] = {p.x, p.y, p.x + w, p.y, p.x, p.y + h, p.x + w, p.y + h};
    const float coords[8] = {0, 0, maxS, 0, 0, maxT, maxS, maxT};
    const float white[4] = {1, 1, 1, 1};
    drawQuad(vertices, coords, white);
}

void QVTexture2D::drawQuad(const float* vertices, const float* texCoords, const float* color) {
    getName();
    prepareDraw(color);
    // With no buffer bound, GL takes the two pointers as client memory; with one bound it would
    // read them as offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(sg2d::kSGVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, vertices);
    glVertexAttribPointer(sg2d::kSGVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, texCoords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++sg2d::g_drawCallCounter;
}

void QVTexture2D::drawBuffer(unsigned int buffer, int byteOffset, int quadCount, const float* color) {
    prepareDraw(color);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Offsets into the bound buffer, made from integers: arithmetic on a
    // null pointer is undefined.
    const intptr_t base = byteOffset;
    // A vertex is four floats, so the stride is 16 bytes and u, v start 8 bytes in. With
    // byteOffset 32, positions are read from 32 and texture coordinates from 40.
    glVertexAttribPointer(sg2d::kSGVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 16,
                          reinterpret_cast<const void*>(base));
    glVertexAttribPointer(sg2d::kSGVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 16,
                          reinterpret_cast<const void*>(base + 8));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, quadCount * 4);
    ++sg2d::g_drawCallCounter;
    // Unbound again so that later draws from client memory do not have their pointers taken as
    // offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// The values are stored for later uploads and applied at once to the textures that exist, so the
// call works before or after loading.
void QVTexture2D::setTexParameters(int minF, int magF, int ws, int wt) {
    minFilter = minF;
    magFilter = magF;
    wrapS = ws;
    wrapT = wt;
    if (name) {
        sg2d::sgGLBindTexture2D(name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
    }
    if (maskName) {
        sg2d::sgGLActiveTexture(GL_TEXTURE1);
        sg2d::sgGLBindTexture2D(maskName);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
        sg2d::sgGLActiveTexture(GL_TEXTURE0);
    }
}

// Expects four values in the order min filter, mag filter, wrap S, wrap T. Null is ignored.
void QVTexture2D::setTexParameters(const int* params) {
    if (params) setTexParameters(params[0], params[1], params[2], params[3]);
}

void QVTexture2D::setAntiAliasTexParameters() {
    setTexParameters(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE);
}

void QVTexture2D::setShaderProgram(sg2d::SGGLProgram* program) {
    // Retaining before releasing keeps the program alive when it is the one already set and this
    // texture holds the last reference.
    if (program) program->retain();
    if (shaderProgram) shaderProgram->release();
    shaderProgram = program;
}

// Estimates the main texture alone; the mask is not counted, nor is a container that waits for
// upload. The product is 64-bit because 8192 * 8192 * 32 bits is 2^31, too large for an int,
// though the result of 268435456 bytes fits.
int QVTexture2D::getMemorySize() const {
    if (name == 0 && pendingPixels == nullptr) return 0;
    return static_cast<int>(static_cast<int64_t>(bitsPerPixel(pixelFormat)) * pixelsWide * pixelsHigh / 8);
}

std::string QVTexture2D::getDescription() const {
    if (sourceKind == kSourceFile) return "File-" + path;
    if (sourceKind == kSourceString) return "String-" + text;
    return std::string();
}

// Drops pending data along with the GL textures. The names go back to 0, which getName and the
// mask checks read as "no texture", so a second call does nothing.
void QVTexture2D::releaseGLData() {
    if (name) {
        sg2d::sgGLDeleteTexture(name);
        name = 0;
    }
    if (maskName) {
        sg2d::sgGLActiveTexture(GL_TEXTURE1);
        sg2d::sgGLDeleteTexture(maskName);
        sg2d::sgGLActiveTexture(GL_TEXTURE0);
        maskName = 0;
    }
    std::free(pendingPixels);
    pendingPixels = nullptr;
    delete pendingCompressed;
    pendingCompressed = nullptr;
}

}  // namespace qv
