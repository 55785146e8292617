/*
 * Each character is found by its code in a uthash table or, on a miss, rendered and copied into
 * the atlas at a pen that moves right along a row and then down by the font's leading. getGlyph is
 * the way in; insertGlyph places the pixels and, when no row is left, calls onForeground, which
 * empties the table and pen before createTexture swaps the texture and tells the listeners.
 * Listeners may ask for glyphs from inside that event, so table and pen are read again after a
 * reset. An entry lives inside its table node, so clearTable ends every pointer to it.
 */
#include "engine/platform/native_font/SGNativeFontCache.h"

#include <GLES2/gl2.h>
#include <uthash.h>

#include <algorithm>

#include "engine/base/SGNotificationCenter.h"
#include "engine/base/SGPointExtension.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/native_font/SGGlyph.h"
#include "engine/platform/native_font/SGNativeFontIos.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/textures/SGTexture2D.h"

namespace sg2d {

namespace {

// uthash links nodes and never moves them, so the address of entry stays good while further glyphs
// are added. The key has to be a field of the node, because the table refers to it in place.
struct GlyphNode {
    SGNativeFontCache::GlyphEntry entry;
    uint32_t key;
    UT_hash_handle hh;
};

SGNativeFont* defaultRenderer() {
    return SGNativeFontIos::create();
}

SGNativeFontCache::RendererFactory g_factory = &defaultRenderer;

constexpr float kMaxAtlasWidth = 1024.0f;

// Resets one glyph may cause while the listeners' text keeps filling the
// new atlas; after that it keeps the place it has (and is not drawn when
// that is outside the atlas).
constexpr int kMaxResetsPerGlyph = 3;

}  // namespace

void SGNativeFontCache::setRendererFactory(RendererFactory factory) {
    // Null brings the default renderer back. Only caches initialised later are affected, as init
    // calls the factory once.
    g_factory = factory != nullptr ? factory : &defaultRenderer;
}

SGNativeFontCache* SGNativeFontCache::create(const std::string& fontName, int size, int bold,
                                             const SGSize& textureSize) {
    SGNativeFontCache* cache = new SGNativeFontCache();
    if (!cache->init(fontName, size, bold, textureSize)) {
        delete cache;
        return nullptr;
    }
    cache->autorelease();
    return cache;
}

SGNativeFontCache::SGNativeFontCache()
    : m_pRenderer(nullptr),
      m_pTexture(nullptr),
      m_nPenX(0),
      m_nPenY(0),
      m_pTable(nullptr),
      m_uGeneration(0),
      m_nFiring(0) {}

SGNativeFontCache::~SGNativeFontCache() {
    clearTable();
    SG_SAFE_RELEASE(m_pRenderer);
    SG_SAFE_RELEASE(m_pTexture);
    // A cache normally lives as long as the process; one that dies must not
    // stay an observer.
    if (SGNotificationCenter* nc = SGNotificationCenter::sharedNotificationCenter()) {
        nc->removeAllObservers(this);
    }
}

bool SGNativeFontCache::init(const std::string& fontName, int size, int bold,
                             const SGSize& textureSize) {
    clearTable();
    SGNativeFont* renderer = g_factory();
    if (renderer == nullptr) {
        SGLog("SGNativeFontCache: no renderer for %s", fontName.c_str());
        return false;
    }
    // The factory's result is autoreleased; this reference keeps it until the destructor releases
    // it.
    renderer->retain();
    m_pRenderer = renderer;
    m_textureSize = textureSize;
    createTexture(static_cast<int>(m_textureSize.width), static_cast<int>(m_textureSize.height));
    m_pRenderer->initFont(fontName, size, bold != 0);
    SGNotificationCenter* nc = SGNotificationCenter::sharedNotificationCenter();
    nc->addObserver(this, callfuncO_selector(SGNativeFontCache::onForeground),
                    "event_come_to_foreground", nullptr);
    nc->addObserver(this, callfuncO_selector(SGNativeFontCache::onBackground),
                    "event_come_to_background", nullptr);
    return true;
}

unsigned int SGNativeFontCache::getGlyphCount() const {
    GlyphNode* head = static_cast<GlyphNode*>(m_pTable);
    return head != nullptr ? HASH_COUNT(head) : 0u;
}

void SGNativeFontCache::clearTable() {
    GlyphNode* head = static_cast<GlyphNode*>(m_pTable);
    GlyphNode* node = nullptr;
    GlyphNode* tmp = nullptr;
    // HASH_ITER fetches the next node into tmp first, which is what allows the current one to be
    // deleted inside the loop.
    HASH_ITER(hh, head, node, tmp) {
        HASH_DEL(head, node);
        delete node;
    }
    m_pTable = nullptr;
}

void SGNativeFontCache::createTexture(int width, int height) {
    SG_SAFE_RELEASE_NULL(m_pTexture);
    SGTexture2D* texture = new SGTexture2D();
    // A size of zero or less is raised to 1 before rounding. The buffer holds two bytes per pixel,
    // so a 256 by 256 atlas takes 131072 zero bytes, and the gaps between glyphs stay transparent.
    const unsigned int pw = sgNextPOT(static_cast<unsigned int>(std::max(1, width)));
    const unsigned int ph = sgNextPOT(static_cast<unsigned int>(std::max(1, height)));
    std::vector<uint8_t> zero(static_cast<size_t>(pw) * ph * 2, 0);
    if (!texture->initWithData(zero.data(), kSGTexture2DPixelFormat_AI88, pw, ph,
                               SGSize(static_cast<float>(width), static_cast<float>(height)))) {
        SGLog("SGNativeFontCache: cannot create a %dx%d atlas", width, height);
    }
    // The texture is kept even when its set-up failed, so m_pTexture is never null after this;
    // insertGlyph tests the GL name before uploading. Texture and generation are both current
    // before the listeners run.
    m_pTexture = texture;
    ++m_uGeneration;
    fireTextureChanged();
}

void SGNativeFontCache::addTextureListener(SGNativeFontCacheListener* listener) {
    if (listener == nullptr) return;
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) return;
    // The pointer is borrowed, so a listener has to remove itself before it is destroyed.
    m_listeners.push_back(listener);
}

void SGNativeFontCache::removeTextureListener(SGNativeFontCacheListener* listener) {
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end()) return;
    // Erasing here would shift later listeners down under the running loop and one would miss the
    // event; a null keeps the indexes steady.
    if (m_nFiring > 0) {
        *it = nullptr;  // compacted once the event is over
    } else {
        m_listeners.erase(it);
    }
}

void SGNativeFontCache::fireTextureChanged() {
    // A depth and not a flag, since a listener that asks for glyphs can fill the new atlas and
    // fire again. Only the outermost event compacts the list.
    ++m_nFiring;
    // Listeners added during the event are first told next time.
    const size_t count = m_listeners.size();
    for (size_t i = 0; i < count && i < m_listeners.size(); ++i) {
        if (SGNativeFontCacheListener* l = m_listeners[i]) {
            l->onCacheTextureChanged(this);
        }
    }
    if (--m_nFiring == 0) {
        m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), nullptr),
                          m_listeners.end());
    }
}

const SGNativeFontCache::GlyphEntry* SGNativeFontCache::getGlyph(uint32_t code) {
    GlyphNode* head = static_cast<GlyphNode*>(m_pTable);
    GlyphNode* found = nullptr;
    HASH_FIND(hh, head, &code, sizeof(uint32_t), found);
    if (found != nullptr) return &found->entry;
    SGGlyph* glyph = m_pRenderer->renderGlyph(static_cast<unsigned short>(code), nullptr);
    if (glyph == nullptr) {
        // Characters the font cannot draw show as a space.
        glyph = m_pRenderer->renderGlyph(32, nullptr);
    }
    if (glyph == nullptr) {
        SGLog("SGNativeFontCache: not even a space renders; character %u skipped", code);
        // This entry is not put in the table, so the next request for the character tries to
        // render it again.
        static const GlyphEntry empty;
        return &empty;
    }
    // A substituted space is stored under the code asked for, so later lookups of that code hit at
    // once.
    return insertGlyph(code, glyph);
}

// With a leading of 20 in an atlas 256 pixels high, rows start at 0, 21, 42 and so on. The last
// start that passes the test is 231, since 256 - 20 is 236; the next, 252, causes a reset.
const SGNativeFontCache::GlyphEntry* SGNativeFontCache::insertGlyph(uint32_t code, SGGlyph* glyph) {
    const float leading = m_pRenderer->getLeading();
    const int li = static_cast<int>(leading);
    if (m_pTexture == nullptr) {
        createTexture(static_cast<int>(m_textureSize.width), static_cast<int>(m_textureSize.height));
    }
    glyph->retain();  // a listener run by a reset must not drain it away
    // A reset tells the listeners, whose labels lay their text out again in
    // the new atlas and move the pen: the place is chosen again from where
    // they left it, and a listener may have rendered this very character.
    for (int resets = 0; resets <= kMaxResetsPerGlyph; ++resets) {
        // The extra pixel leaves a clear column between neighbours. In a 256 pixel atlas a glyph
        // 10 wide still fits with the pen at 245, but wraps at 246.
        if (static_cast<float>(m_nPenX) + glyph->width + 1 >
            static_cast<float>(m_pTexture->getPixelsWide())) {
            m_nPenX = 0;
            m_nPenY = m_nPenY + li + 1;
        }
        // The height is cast to int because a leading larger than the atlas makes the difference
        // negative, which unsigned arithmetic would turn into a huge limit.
        if (m_nPenY <= static_cast<int>(m_pTexture->getPixelsHigh()) - li || resets == kMaxResetsPerGlyph) break;
        SGLog("+++++++cache is full!!!");
        m_nPenY = 0;
        // The size must grow before onForeground, which builds the texture from it. From a width
        // of 1024 on, the atlas is replaced at the same size.
        if (m_textureSize.width < kMaxAtlasWidth) {
            m_textureSize = SGSize(m_textureSize.width * 2, m_textureSize.height * 2);
        }
        onForeground(nullptr);
        GlyphNode* head = static_cast<GlyphNode*>(m_pTable);
        GlyphNode* found = nullptr;
        // Adding a second node under a key that a listener already inserted would break the table,
        // so that node is used and this glyph dropped.
        HASH_FIND(hh, head, &code, sizeof(uint32_t), found);
        if (found != nullptr) {
            glyph->release();
            return &found->entry;
        }
    }
    const int gw = static_cast<int>(glyph->width);
    const int gh = static_cast<int>(glyph->height);
    const size_t need = static_cast<size_t>(std::max(0, gw)) * std::max(0, gh) * 2;
    // An upload past the texture's edge is a GL error, and a pixel buffer shorter than need would
    // be read beyond its end.
    if (gw > 0 && gh > 0 && glyph->pixels.size() >= need && m_pTexture->getName() != 0 &&
        m_nPenX + gw <= static_cast<int>(m_pTexture->getPixelsWide()) &&
        m_nPenY + gh <= static_cast<int>(m_pTexture->getPixelsHigh())) {
        sgGLBindTexture2D(m_pTexture->getName());
        // Rows are packed at two bytes per pixel: a glyph 3 wide has 6-byte rows, while an
        // alignment of 4 would step 8 and skew the image. The former value is put back for other
        // uploads.
        GLint alignment = 4;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glTexSubImage2D(GL_TEXTURE_2D, 0, m_nPenX, m_nPenY, gw, gh, GL_LUMINANCE_ALPHA,
                        GL_UNSIGNED_BYTE, glyph->pixels.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    } else if (gw > 0 && gh > 0) {
        // A glyph taller or wider than the atlas keeps its place but is not drawn.
        SGLog("SGNativeFontCache: glyph %u (%dx%d) does not fit the atlas", code, gw, gh);
    }
    GlyphNode* node = new GlyphNode();
    node->key = code;
    node->entry.code = code;
    node->entry.rect = SGRect(static_cast<float>(m_nPenX), static_cast<float>(m_nPenY),
                              glyph->width, glyph->height);
    node->entry.offsetX = static_cast<int16_t>(glyph->offsetX);
    node->entry.offsetY = static_cast<int16_t>(glyph->offsetY);
    node->entry.advance = static_cast<int16_t>(glyph->advance);
    // The head is read only now because a reset may have replaced the table. HASH_ADD sets head
    // when the table is empty, so it must be stored back.
    GlyphNode* head = static_cast<GlyphNode*>(m_pTable);
    HASH_ADD(hh, head, key, sizeof(uint32_t), node);
    m_pTable = head;
    m_nPenX = static_cast<int>(static_cast<float>(m_nPenX) + glyph->width + 1);
    glyph->release();
    return &node->entry;
}

void SGNativeFontCache::onForeground(SGObject* /*sender*/) {
    // Table and pen are reset before createTexture because its event lets listeners place glyphs
    // at once; clearing afterwards would throw those away.
    clearTable();
    m_nPenX = 0;
    m_nPenY = 0;
    createTexture(static_cast<int>(m_textureSize.width), static_cast<int>(m_textureSize.height));
}

void SGNativeFontCache::onBackground(SGObject* /*sender*/) {
    // Pen, texture and generation stay as they are, so glyphs rendered after this go behind the
    // old ones in the atlas.
    clearTable();
}

}  // namespace sg2d
