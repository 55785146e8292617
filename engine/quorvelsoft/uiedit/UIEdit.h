// Reads the maker's layout files (".gui.xml") into trees of layout
// components. One element per component, tagged with the editor's class
// name; children under the first "childs" element, the background layer in
// "layout". The reader owns the pictures and cell resources the layouts name
// (cached by path, a missing picture remembered as missing) and must outlive
// every component it built. Every hook is virtual so that the game's decoder
// can put its own component variants and resource handling in.
//
//   qv_uiedit::UIEdit reader("res://ui", nullptr);
//   sg2d::SGNode* root = reader.loadFile("bag/bag.gui.xml");   // autoreleased or null
//   auto* ok = static_cast<qv_uiedit::UEComponent*>(root)->findChildByName("ok", true);
//
// Names of pictures, resources and embedded layouts read from a layout are
// joined below the root directory's "res" folder through the safe join: an
// absolute name or one with ".." loads nothing. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/graphics/Rectangle2D.h"
#include "engine/quorvelsoft/text/Font.h"

namespace sg2d {
class SGNode;
class SGTexture2D;
}  // namespace sg2d

namespace qv {
class CellResource;
class CSpriteMeta;
class IImage;
class UILayerImage;
class UILayerRect;
class XMLNode;
}  // namespace qv

namespace qv_uiedit {

class UEComponent;
class UEEffectProvider;

class UIEdit {
public:
    UIEdit(const std::string& baseDirectory, UEEffectProvider* effectProvider);
    UIEdit(const UIEdit&) = delete;
    UIEdit& operator=(const UIEdit&) = delete;

    virtual sg2d::SGNode* beforeChildren(UEComponent* component, qv::XMLNode* childs, bool& skip);
    virtual bool acceptChild(sg2d::SGNode* receiver);
    virtual bool skipChildren(sg2d::SGNode* receiver);
    virtual ~UIEdit();
    virtual void clearCache();
    virtual uint64_t getMemorySize();
    virtual sg2d::SGNode* loadFile(const std::string& fileName);
    virtual sg2d::SGNode* buildFromDocument(qv::XMLNode* root);
    virtual qv::IImage* loadImage(const std::string& path);
    // The picture is a new wrapper of the tile group's texture, owned by the
    // caller.
    virtual bool loadAtlasImage(const std::string& resource, const std::string& imageSet, int tile,
                                qv::IImage*& picture, qv::Rectangle2D& rect);
    virtual qv::CSpriteMeta* parseSpriteRef(const std::string& reference, int16_t& animation);
    virtual qv::CellResource* loadCellResource(const std::string& path);
    virtual qv::UILayerImage* makeLayerImage(const std::string& reference);
    virtual int parseImageStyle(const std::string& name);
    virtual qv::UILayerRect* makeAtlasLayerRect(const std::string& resource, const std::string& imageSet,
                                                int tile, int style, int cornerSize, float* outSize);
    virtual qv::UILayerImage* makeAtlasLayerImage(const std::string& resource, const std::string& imageSet,
                                                  int tile);
    virtual qv::UILayerRect* makeImageLayerRect(const std::string& path, int style, int cornerSize);
    virtual qv::UILayerRect* makeSpriteLayerRect(const std::string& resource, const std::string& spriteSet,
                                                 const std::string& spriteName, int animation);
    virtual qv::UILayerRect* readLayer(qv::XMLNode* element, UEComponent* owner);
    virtual qv::QVColor4F parseColor(const std::string& text);
    virtual qv::Font makeFont(const std::string& text);
    virtual void setTextureFilter(sg2d::SGTexture2D* texture, int mode);
    virtual sg2d::SGNode* createEffect(UEComponent* owner, const std::string& text);
    virtual UEComponent* createRoot(qv::XMLNode* element);
    virtual UEComponent* createScrollPan(qv::XMLNode* element);
    virtual UEComponent* createFileNode(qv::XMLNode* element);
    virtual UEComponent* createButton(qv::XMLNode* element);
    virtual UEComponent* createToggleButton(qv::XMLNode* element);
    virtual UEComponent* createImageBox(qv::XMLNode* element);
    virtual UEComponent* createLabel(qv::XMLNode* element);
    virtual UEComponent* createGauge(qv::XMLNode* element);
    virtual UEComponent* createCheckBox(qv::XMLNode* element);
    virtual UEComponent* createCanvas(qv::XMLNode* element);
    virtual UEComponent* createTextInput(qv::XMLNode* element);
    virtual UEComponent* createTextBox(qv::XMLNode* element);
    virtual sg2d::SGNode* createComponent(qv::XMLNode* element);
    virtual sg2d::SGNode* buildTree(qv::XMLNode* element);

    void setRootDirectory(const std::string& dir) { rootDirectory = dir; }
    const std::string& getRootDirectory() const { return rootDirectory; }
    const std::string& getBaseDirectory() const { return baseDirectory; }
    const qv::Font& getDefaultFont() const { return defaultFont; }
    UEEffectProvider* getEffectProvider() const { return effectProvider; }

    // Where a name read from a layout lives: root + "/res/" + name, false
    // (and logged) for a name the safe join refuses.
    bool resolveResPath(const std::string& name, std::string& out) const;

    size_t getImageCacheSize() const { return imageCache.size(); }
    size_t getCellResourceCacheSize() const { return cellResourceCache.size(); }

    static const std::string kScrollPan, kFileNode, kRoot, kButton, kToggleButton, kImageBox, kLabel, kGauge,
        kCheckBox, kCanvas, kTextInput, kTextBox;

protected:
    UEEffectProvider* effectProvider;
    qv::Font defaultFont;
    std::map<std::string, qv::IImage*> imageCache;
    std::map<std::string, qv::CellResource*> cellResourceCache;
    std::string rootDirectory;
    std::string baseDirectory;
};

}  // namespace qv_uiedit
