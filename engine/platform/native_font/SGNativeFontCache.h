// The glyph atlas of one native-font size: renders each character once
// through its renderer, copies it into a shared AI88 texture in rows, and
// hands out the character's rectangle there. When the atlas is full it
// starts over in a new texture (256 -> 512 -> 1024 pixels wide, never
// more), forgetting every glyph; listeners hear of every new texture and
// must lay their text out again.
//
//   SGNativeFontCache* c = SGNativeFontCache::create("Default_16", 16, 0, SGSize(256, 256));
//   const SGNativeFontCache::GlyphEntry* e = c->getGlyph('A');
//   // e->rect is valid until the next reset (see getGeneration)
//
// Main thread only (it owns GL work).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/SGObject.h"
#include "engine/base/SGRect.h"
#include "engine/base/SGSize.h"

namespace sg2d {

class SGNativeFont;
class SGTexture2D;
class SGNativeFontCache;

// Told each time a cache creates or replaces its atlas texture.
class SGNativeFontCacheListener {
public:
    virtual ~SGNativeFontCacheListener() = default;
    virtual void onCacheTextureChanged(SGNativeFontCache* cache) = 0;
};

class SGNativeFontCache : public SGObject {
public:
    struct GlyphEntry;

    // Makes the renderer each cache draws with (test support: a renderer
    // with known sizes). The result is autoreleased; null fails creation.
    using RendererFactory = SGNativeFont* (*)();
    static void setRendererFactory(RendererFactory factory);

    static SGNativeFontCache* create(const std::string& fontName, int size, int bold,
                                     const SGSize& textureSize);

    SGNativeFontCache();
    ~SGNativeFontCache() override;

    bool init(const std::string& fontName, int size, int bold, const SGSize& textureSize);

    // The cached entry or a newly rendered one; valid until the next reset.
    const GlyphEntry* getGlyph(uint32_t code);

    SGTexture2D* getTexture() const { return m_pTexture; }
    SGNativeFont* getRenderer() const { return m_pRenderer; }
    const SGSize& getTextureSize() const { return m_textureSize; }
    int getPenX() const { return m_nPenX; }
    int getPenY() const { return m_nPenY; }
    unsigned int getGlyphCount() const;
    // Counts atlas textures made so far: a change means every entry handed
    // out before is gone.
    unsigned int getGeneration() const { return m_uGeneration; }

    // The texture-changed event. Adding the same listener twice keeps one;
    // removing during the event is safe.
    void addTextureListener(SGNativeFontCacheListener* listener);
    void removeTextureListener(SGNativeFontCacheListener* listener);

    // Starts over: no glyphs, pen at the origin, a new empty texture.
    void onForeground(SGObject* sender);
    // Forgets the glyphs only (they are rendered again on next use).
    void onBackground(SGObject* sender);

    struct GlyphEntry {
        uint32_t code = 0;
        SGRect rect;
        int16_t offsetX = 0;
        int16_t offsetY = 0;
        int16_t advance = 0;
    };

protected:
    void createTexture(int width, int height);
    const GlyphEntry* insertGlyph(uint32_t code, class SGGlyph* glyph);
    void clearTable();
    void fireTextureChanged();

    SGNativeFont* m_pRenderer;
    SGSize m_textureSize;
    SGTexture2D* m_pTexture;
    int m_nPenX;
    int m_nPenY;
    void* m_pTable;  // the uthash head
    unsigned int m_uGeneration;
    std::vector<SGNativeFontCacheListener*> m_listeners;
    int m_nFiring;
};

}  // namespace sg2d
