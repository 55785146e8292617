/*
 * Draws the frame statistics with glyphs that the code paints itself, so the numbers need no image
 * file. The drawer is handed to the director once; its first drawStats call builds the texture and
 * the three number labels, and later calls rewrite their text when the frame rate differs from the
 * last one seen. The extra line is a separate system-font label, made the first time the director
 * asks for it. The drawer owns a reference to each label and gives them up in its destructor.
 */
#include "engine/labels/SGDirectorStatsLabels.h"

#include <cstdio>
#include <vector>

#include "engine/labels/SGLabelAtlas.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/SGImage.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/textures/SGTextureCache.h"

namespace sg2d {

namespace {

constexpr int kCellW = 12;
constexpr int kCellH = 32;
constexpr int kCells = 12;  // '.', '/', '0' .. '9'

// Seven segments per digit: a top, b upper right, c lower right, d bottom,
// e lower left, f upper left, g middle.
constexpr uint8_t kDigitSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                        0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Paints a rectangle opaque white in a four-byte-per-pixel buffer that is w pixels wide. The upper
// bounds are exclusive, and the caller keeps the rectangle inside the buffer.
void fill(std::vector<uint8_t>& px, int w, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = p[1] = p[2] = p[3] = 255;
        }
    }
}

}  // namespace

// Paints the strip on the first call and returns the cached texture afterwards. The cells follow
// character order from '.', so a label starting at '.' finds '0' in cell 2. The result is null if
// the image cannot be made, and no reference is added for the caller.
SGTexture2D* SGDirectorStatsLabels::glyphTexture() {
    SGTextureCache* cache = SGTextureCache::sharedTextureCache();
    if (SGTexture2D* t = cache->textureForKey("sg_fps_images")) return t;
    const int w = kCellW * kCells;
    std::vector<uint8_t> px(static_cast<size_t>(w) * kCellH * 4, 0);
    // Rows from the top; a cell's ink spans x 2..10 and y 4..28.
    for (int cell = 0; cell < kCells; ++cell) {
        const int ox = cell * kCellW;
        if (cell == 0) {
            fill(px, w, ox + 5, 25, ox + 8, 28);  // '.'
            continue;
        }
        if (cell == 1) {
            for (int y = 4; y < 28; ++y) {  // '/'
                // Integer division slants the stroke leftwards going down: x is ox + 10 at y 4, ox
                // + 6 at y 16 and ox + 3 at y 27.
                const int x = ox + 10 - (y - 4) * 8 / 24;
                fill(px, w, x - 1, y, x + 1, y + 1);
            }
            continue;
        }
        const uint8_t seg = kDigitSegments[cell - 2];
        if (seg & 0x01) fill(px, w, ox + 2, 4, ox + 10, 6);
        if (seg & 0x02) fill(px, w, ox + 8, 4, ox + 10, 16);
        if (seg & 0x04) fill(px, w, ox + 8, 16, ox + 10, 28);
        if (seg & 0x08) fill(px, w, ox + 2, 26, ox + 10, 28);
        if (seg & 0x10) fill(px, w, ox + 2, 16, ox + 4, 28);
        if (seg & 0x20) fill(px, w, ox + 2, 4, ox + 4, 16);
        if (seg & 0x40) fill(px, w, ox + 2, 15, ox + 10, 17);
    }
    SGImage* image = new SGImage();
    SGTexture2D* texture = nullptr;
    if (image->initWithImageData(px.data(), static_cast<int>(px.size()), SGImage::kFmtRawData, w,
                                 kCellH, 8)) {
        texture = cache->addUIImage(image, "sg_fps_images");
    }
    // Balances the new above, whether or not a texture was made.
    image->release();
    return texture;
}

SGDirectorStatsLabels::SGDirectorStatsLabels()
    : m_pFPSLabel(nullptr),
      m_pSPFLabel(nullptr),
      m_pDrawsLabel(nullptr),
      m_pExtraLabel(nullptr),
      m_fLastFrameRate(0) {}

SGDirectorStatsLabels::~SGDirectorStatsLabels() {
    SG_SAFE_RELEASE(m_pFPSLabel);
    SG_SAFE_RELEASE(m_pSPFLabel);
    SG_SAFE_RELEASE(m_pDrawsLabel);
    SG_SAFE_RELEASE(m_pExtraLabel);
}

SGDirectorStatsLabels* SGDirectorStatsLabels::install() {
    // The static is built on the first call; later calls hand the same instance to the director
    // again.
    static SGDirectorStatsLabels* instance = new SGDirectorStatsLabels();
    SGDirector::sharedDirector()->setStatsDrawer(instance);
    return instance;
}

// Builds the three number labels from one shared texture, stacked upwards from the visible origin.
bool SGDirectorStatsLabels::createLabels() {
    SGTexture2D* texture = glyphTexture();
    if (texture == nullptr) {
        SGLog("SGDirectorStatsLabels: no statistics glyphs");
        return false;
    }
    SGDirector* director = SGDirector::sharedDirector();
    float f = 1.0f;
    if (SGEGLView* view = director->getOpenGLView()) {
        const float h = view->getDesignResolutionSize().height;
        // Sizes are laid out for a design height of 320. At 640 f is 2, which doubles the glyphs
        // and puts the rows at 0, 34 and 68. Without a view or a height, f stays 1.
        if (h > 0) f = h / 320.0f;
    }
    struct Make {
        SGLabelAtlas** slot;
        const char* text;
        float y;
    };
    const SGPoint origin = director->getVisibleOrigin();
    for (const Make& m : {Make{&m_pFPSLabel, "00.0", 0}, Make{&m_pSPFLabel, "0.000", 17 * f},
                          Make{&m_pDrawsLabel, "000", 34 * f}}) {
        SGLabelAtlas* label = new SGLabelAtlas();
        // Has to come before initWithString, which computes the texture coordinates and reads this
        // flag while doing so.
        label->setIgnoreContentScaleFactor(true);
        if (!label->initWithString(m.text, texture, 12, 32, '.')) {
            label->release();
            return false;
        }
        label->setScale(f);
        label->setPosition(SGPoint(origin.x, origin.y + m.y));
        *m.slot = label;
    }
    return true;
}

void SGDirectorStatsLabels::drawStats(float framesPerSecond, float secondsPerFrame,
                                      uint32_t drawCalls) {
    if (m_pFPSLabel == nullptr && !createLabels()) return;
    // A change in drawCalls alone does not refresh the text; the three figures change together
    // with the frame rate.
    if (framesPerSecond != m_fLastFrameRate) {
        // The director refreshed its figures.
        m_fLastFrameRate = framesPerSecond;
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", secondsPerFrame);
        m_pSPFLabel->setString(text);
        std::snprintf(text, sizeof text, "%.1f", framesPerSecond);
        m_pFPSLabel->setString(text);
        // Pads to four characters, so 57 becomes two spaces and "57" and the digits stay
        // right-aligned up to 9999.
        std::snprintf(text, sizeof text, "%4lu", static_cast<unsigned long>(drawCalls));
        m_pDrawsLabel->setString(text);
    }
    m_pDrawsLabel->visit();
    m_pFPSLabel->visit();
    m_pSPFLabel->visit();
    SGDirector* director = SGDirector::sharedDirector();
    if (director->isExtraStatsShown()) {
        if (m_pExtraLabel == nullptr) {
            m_pExtraLabel = SGLabelTTF::createWithStringFontStyle("00.00M", "Arial", 16, 8,
                                                                  0xFF00FF00u, 0xFF000000u);
            if (m_pExtraLabel == nullptr) return;
            // The factory returns an autoreleased label, so this reference keeps it for later
            // frames; the destructor releases it.
            m_pExtraLabel->retain();
            m_pExtraLabel->setAnchorPoint(SGPoint(0, 0));
            m_pExtraLabel->setPosition(SGPoint(0, 26));
        }
        // Cheap on frames where the text is the same: SGLabelTTF::setString returns early for
        // unchanged, non-empty text.
        m_pExtraLabel->setString(director->getExtraStatsText().c_str());
        m_pExtraLabel->visit();
    }
}

}  // namespace sg2d
