/*
 * Turns a layout document into a tree of nodes by recursion. loadFile parses the document, and
 * buildTree makes a component for an element's tag, lets it read its attributes, adds the subtrees
 * below "childs" and ends with its effects. While reading, components call back into this reader
 * for colours, the default font and layers. Requests for pictures and atlases go through loadImage
 * and loadCellResource, which fill the two caches. Failures come back as null or false, so one bad
 * element need not stop the rest of the layout.
 */
#include "engine/quorvelsoft/uiedit/UIEdit.h"

#include <vector>

#include "engine/base/SGArray.h"
#include "engine/nodes/SGNode.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/graphics/TilesGroup.h"
#include "engine/quorvelsoft/io/SafePath.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/uiedit/UEAttributes.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UECanvas.h"
#include "engine/quorvelsoft/uiedit/UECheckBox.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/uiedit/UEEffectProvider.h"
#include "engine/quorvelsoft/uiedit/UEFileNode.h"
#include "engine/quorvelsoft/uiedit/UEGauge.h"
#include "engine/quorvelsoft/uiedit/UEImageBox.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "engine/quorvelsoft/uiedit/UERoot.h"
#include "engine/quorvelsoft/uiedit/UEScrollPan.h"
#include "engine/quorvelsoft/uiedit/UETextBox.h"
#include "engine/quorvelsoft/uiedit/UETextInput.h"
#include "engine/quorvelsoft/uiedit/UEToggleButton.h"
#include "engine/textures/SGTexture2D.h"

namespace qv_uiedit {

const std::string UIEdit::kScrollPan = "com.z2u.studio.ui.edit.gui.UEScrollPan";
const std::string UIEdit::kFileNode = "com.z2u.studio.ui.edit.gui.UEFileNode";
const std::string UIEdit::kRoot = "com.z2u.studio.ui.edit.gui.UERoot";
const std::string UIEdit::kButton = "com.z2u.studio.ui.edit.gui.UEButton";
const std::string UIEdit::kToggleButton = "com.z2u.studio.ui.edit.gui.UEToggleButton";
const std::string UIEdit::kImageBox = "com.z2u.studio.ui.edit.gui.UEImageBox";
const std::string UIEdit::kLabel = "com.z2u.studio.ui.edit.gui.UELabel";
const std::string UIEdit::kGauge = "com.z2u.studio.ui.edit.gui.UEGauge";
const std::string UIEdit::kCheckBox = "com.z2u.studio.ui.edit.gui.UECheckBox";
const std::string UIEdit::kCanvas = "com.z2u.studio.ui.edit.gui.UECanvas";
const std::string UIEdit::kTextInput = "com.z2u.studio.ui.edit.gui.UETextInput";
const std::string UIEdit::kTextBox = "com.z2u.studio.ui.edit.gui.UETextBox";

// Both directories start out equal, but setRootDirectory changes only the first, which is the one
// that paths are built from.
UIEdit::UIEdit(const std::string& baseDirectory_, UEEffectProvider* provider)
    : effectProvider(provider), rootDirectory(baseDirectory_), baseDirectory(baseDirectory_) {}

// Inside a destructor a derived class's override no longer runs, so a subclass with caches of its
// own has to release them in its own destructor.
UIEdit::~UIEdit() { UIEdit::clearCache(); }

// The returned node becomes the receiver: buildTree adds the children to it and hands it back in
// place of the component. An override can therefore wrap or replace a component here.
sg2d::SGNode* UIEdit::beforeChildren(UEComponent* component, qv::XMLNode*, bool& skip) {
    skip = false;
    return component;
}

bool UIEdit::acceptChild(sg2d::SGNode*) { return true; }

bool UIEdit::skipChildren(sg2d::SGNode*) { return false; }

// Frees what the caches own. Layers made from a cached picture or sprite still point at it, so
// this may run only once nothing built from the caches is in use. Null entries for missing
// pictures need no check, since deleting null does nothing.
void UIEdit::clearCache() {
    for (auto& e : imageCache) delete e.second;
    imageCache.clear();
    for (auto& e : cellResourceCache) {
        e.second->clear();
        delete e.second;
    }
    cellResourceCache.clear();
}

uint64_t UIEdit::getMemorySize() {
    uint64_t total = 0;
    for (auto& e : imageCache) {
        qv::QVTexture2D* t = e.second ? e.second->getTexture() : nullptr;
        if (!t) continue;
        // Bits per pixel times the pixel count, divided by 8 for bytes: 256 by 256 at 32 bits
        // gives 262144. The cast to 64 bits comes first so that the product for a large texture
        // cannot overflow.
        total += static_cast<uint64_t>(qv::QVTexture2D::bitsPerPixel(t->getPixelFormat())) * t->getPixelsWide() *
                 t->getPixelsHigh() / 8;
    }
    for (auto& e : cellResourceCache) total += e.second->getMemorySize();
    if (effectProvider) total += effectProvider->getMemorySize();
    return total;
}

sg2d::SGNode* UIEdit::loadFile(const std::string& fileName) {
    qv::XMLNode* doc = qv::XMLNode::loadFromFile(rootDirectory + "/" + fileName);
    if (!doc) return nullptr;
    sg2d::SGNode* node = buildFromDocument(doc);
    // The document is gone once this returns, so a component must copy what it needs from its
    // element while it reads and keep no pointer to it.
    delete doc;
    return node;
}

// The passed node is itself built as the top component, and its tag must name one. A node without
// children gives null.
sg2d::SGNode* UIEdit::buildFromDocument(qv::XMLNode* root) {
    if (!root || root->getChildCount() == 0) return nullptr;
    return buildTree(root);
}

bool UIEdit::resolveResPath(const std::string& name, std::string& out) const {
    if (qv::safeJoinPath(rootDirectory + "/res/", name, out)) return true;
    sg2d::SGLog("UIEdit: refused resource name from a layout");
    return false;
}

// The key is the name as the layout writes it, not the full path. After setRootDirectory, a name
// already cached still returns its old picture until clearCache runs.
qv::IImage* UIEdit::loadImage(const std::string& path) {
    if (path.empty()) return nullptr;
    auto it = imageCache.find(path);
    if (it != imageCache.end()) return it->second;
    qv::IImage* image = nullptr;
    std::string full;
    if (resolveResPath(path, full)) image = qv::IImage::createFromFile(full);
    // Null is stored as well, for a refused name or a failed load, so the same name is not tried
    // again until the cache is cleared.
    imageCache[path] = image;
    return image;
}

// Unlike loadImage, this caches successes only, so a resource that failed is tried again on the
// next request. The returned resource stays owned by the cache.
qv::CellResource* UIEdit::loadCellResource(const std::string& path) {
    auto it = cellResourceCache.find(path);
    if (it != cellResourceCache.end()) return it->second;
    std::string full;
    if (!resolveResPath(path, full)) return nullptr;
    auto* resource = new qv::CellResource();
    if (!qv::initCellResourceXML(full, resource, 0, false)) {
        delete resource;
        return nullptr;
    }
    cellResourceCache[path] = resource;
    return resource;
}

// Sets picture and rect only when it returns true; on false they keep what the caller put there.
bool UIEdit::loadAtlasImage(const std::string& resource, const std::string& imageSet, int tile,
                            qv::IImage*& picture, qv::Rectangle2D& rect) {
    if (resource.empty()) return false;
    qv::CellResource* res = loadCellResource(resource);
    if (!res) return false;
    auto* group = dynamic_cast<qv::TilesGroup*>(res->getImages(imageSet));
    // The sign is tested before the cast, since a tile of -1 would turn into a huge unsigned
    // index. An image set that is not a TilesGroup is refused too.
    if (!group || tile < 0 || !group->isValid(static_cast<unsigned int>(tile))) return false;
    qv::IImage* wrapper = qv::IImage::createWithTexture(group->getTexture());
    if (!wrapper) return false;
    picture = wrapper;
    rect = group->getTileRect(static_cast<unsigned int>(tile));
    return true;
}

// Reads "@resource|set|name|animation". For example, "@a.xml|hero|walk|2" looks up "walk" in the
// set "hero" of a.xml and sets animation to 2. Fewer than four pieces give null, further ones are
// ignored, and animation is written only on success. The sprite belongs to the cached resource, so
// the caller must not delete it.
qv::CSpriteMeta* UIEdit::parseSpriteRef(const std::string& reference, int16_t& animation) {
    if (reference.empty() || reference[0] != '@') return nullptr;
    const std::vector<std::string> pieces = qv::split(reference.substr(1), "|");
    if (pieces.size() < 4) return nullptr;
    qv::CellResource* res = loadCellResource(pieces[0]);
    if (!res) return nullptr;
    qv::CSpriteMeta* sprite = res->getSpriteMeta(pieces[1], pieces[2]);
    if (!sprite) return nullptr;
    animation = static_cast<int16_t>(qv::toInt(pieces[3]));
    return sprite;
}

// Accepts two forms. A leading '#' names an atlas tile, so "#a.xml|icons|7" is tile 7 of the set
// "icons" in a.xml; anything else is the name of a picture file, shown whole. The caller gets a
// new layer, or null when the picture cannot be had.
qv::UILayerImage* UIEdit::makeLayerImage(const std::string& reference) {
    if (reference.empty()) return nullptr;
    if (reference[0] == '#') {
        const std::vector<std::string> pieces = qv::split(reference.substr(1), "|");
        if (pieces.size() < 3) return nullptr;
        qv::IImage* picture = nullptr;
        qv::Rectangle2D rect;
        if (!loadAtlasImage(pieces[0], pieces[1], qv::toInt(pieces[2]), picture, rect)) return nullptr;
        auto* layer = new qv::UILayerImage();
        // loadAtlasImage made this wrapper for this layer alone, so the layer has to free it. The
        // file picture further down belongs to imageCache and must not be marked as owned, or it
        // would be freed twice.
        layer->setOwnsImage(true);
        layer->setImage(picture);
        layer->setPath(reference);
        layer->setRegion(rect);
        return layer;
    }
    qv::IImage* picture = loadImage(reference);
    if (!picture) return nullptr;
    auto* layer = new qv::UILayerImage();
    layer->setImage(picture);
    layer->setPath(reference);
    qv::Rectangle2D rect(0, 0, 0, 0);
    if (qv::QVTexture2D* t = picture->getTexture()) {
        const sg2d::SGSize& s = t->getContentSize();
        // The cast through int drops any fraction, so a width of 63.5 becomes 63.
        rect = qv::Rectangle2D(0, 0, static_cast<float>(static_cast<int>(s.width)),
                               static_cast<float>(static_cast<int>(s.height)));
    }
    layer->setRegion(rect);
    return layer;
}

int UIEdit::parseImageStyle(const std::string& name) {
    // The position in this list is the style number that UILayerRect receives, so
    // "IMAGE_STYLE_ALL_9" gives 3. The order must not change, and a new name also needs the loop's
    // bound of 11 raised. An unknown name falls back to 0, the same as "NULL".
    static const char* const kNames[] = {"NULL",
                                         "COLOR",
                                         "SPRITE",
                                         "IMAGE_STYLE_ALL_9",
                                         "IMAGE_STYLE_ALL_8",
                                         "IMAGE_STYLE_H_012",
                                         "IMAGE_STYLE_V_036",
                                         "IMAGE_STYLE_HLM",
                                         "IMAGE_STYLE_VTM",
                                         "IMAGE_STYLE_BACK_4",
                                         "IMAGE_STYLE_BACK_4_CENTER"};
    for (int k = 0; k < 11; ++k)
        if (name == kNames[k]) return k;
    return 0;
}

// Returns a layer even when the tile cannot be loaded; it then has no picture and outSize is left
// untouched, so callers should preset outSize.
qv::UILayerRect* UIEdit::makeAtlasLayerRect(const std::string& resource, const std::string& imageSet, int tile,
                                            int style, int cornerSize, float* outSize) {
    auto* layer = new qv::UILayerRect(style);
    qv::UILayerImage* temp = makeAtlasLayerImage(resource, imageSet, tile);
    if (temp) {
        if (outSize) {
            // The size is read before adoptImage takes temp over, because temp should not be used
            // after that.
            outSize[0] = temp->getRegion().width;
            outSize[1] = temp->getRegion().height;
        }
        layer->adoptImage(temp, cornerSize);
    }
    return layer;
}

qv::UILayerImage* UIEdit::makeAtlasLayerImage(const std::string& resource, const std::string& imageSet,
                                              int tile) {
    // Goes through the text form so that an override of makeLayerImage also sees atlas tiles. The
    // names must not contain '|', which would shift the pieces when the text is split again.
    return makeLayerImage("#" + resource + "|" + imageSet + "|" + qv::intToString(tile));
}

qv::UILayerRect* UIEdit::makeImageLayerRect(const std::string& path, int style, int cornerSize) {
    auto* layer = new qv::UILayerRect(style);
    if (qv::IImage* picture = loadImage(path)) layer->setImage(path, picture, cornerSize);
    return layer;
}

// Returns null when the resource or sprite is missing, whereas makeImageLayerRect and
// makeAtlasLayerRect return a layer without a picture.
qv::UILayerRect* UIEdit::makeSpriteLayerRect(const std::string& resource, const std::string& spriteSet,
                                             const std::string& spriteName, int animation) {
    qv::CellResource* res = loadCellResource(resource);
    if (!res) return nullptr;
    qv::CSpriteMeta* sprite = res->getSpriteMeta(spriteSet, spriteName);
    if (!sprite) return nullptr;
    auto* layer = new qv::UILayerRect(qv::UILayerRect::STYLE_SPRITE);
    layer->setSprite(sprite, animation);
    return layer;
}

// Null comes back only for a missing element. If a picture fails to load, the layer is still
// returned with its style and colours.
qv::UILayerRect* UIEdit::readLayer(qv::XMLNode* element, UEComponent*) {
    if (!element) return nullptr;
    const int style = parseImageStyle(attrText(element, "style"));
    auto* layer = new qv::UILayerRect(style);
    layer->setOwnsImage(false);
    if (style > qv::UILayerRect::STYLE_COLOR) {
        // The first attribute present wins, in the order sprite, atlas, img, even if its picture
        // then fails to load: an element with both "sprite" and "atlas" never falls back to the
        // atlas.
        if (attrPresent(element, "sprite")) {
            int16_t animation = 0;
            if (qv::CSpriteMeta* sprite = parseSpriteRef(attrText(element, "sprite"), animation))
                layer->setSprite(sprite, animation);
        } else if (attrPresent(element, "atlas")) {
            const int corner = attrInt(element, "clip");
            if (qv::UILayerImage* temp = makeLayerImage(attrText(element, "atlas")))
                layer->adoptImage(temp, corner);
        } else if (attrPresent(element, "img")) {
            const int corner = attrInt(element, "clip");
            const std::string path = attrText(element, "img");
            // Set before loading, so the layer knows its picture's name even when the file is
            // missing.
            layer->setPath(path);
            if (qv::IImage* picture = loadImage(path)) layer->setImage(path, picture, corner);
        }
    }
    // Without the attribute the layer keeps its own default.
    if (attrPresent(element, "repeat")) layer->setRepeat(attrBool(element, "repeat"));
    layer->setFillColor(parseColor(attrText(element, "bgc")));
    layer->setBorderColor(parseColor(attrText(element, "bdc")));
    return layer;
}

// Takes hex digits in the order alpha, red, green, blue. "80ff0000" gives red 1, green and blue 0
// and alpha 128 / 255, about 0.5. Six digits leave the top byte zero, so "ff0000" is red with
// alpha 0.
qv::QVColor4F UIEdit::parseColor(const std::string& text) {
    const uint32_t v = qv::toHex(text);
    return qv::QVColor4F{static_cast<float>((v >> 16) & 0xff) / 255.0f, static_cast<float>((v >> 8) & 0xff) / 255.0f,
                         static_cast<float>(v & 0xff) / 255.0f, static_cast<float>((v >> 24) & 0xff) / 255.0f};
}

qv::Font UIEdit::makeFont(const std::string& text) { return qv::Font(text); }

void UIEdit::setTextureFilter(sg2d::SGTexture2D* texture, int mode) {
    if (!texture) return;
    if (mode == 1) {
        texture->setAntiAliasTexParameters();
    } else {
        texture->setAliasTexParameters();
    }
}

// The text up to the first '|' must be a whole number, the effect's id; later pieces are not used
// here. The node is only created and placed, so adding it to a parent is up to the caller.
sg2d::SGNode* UIEdit::createEffect(UEComponent* owner, const std::string& text) {
    if (!effectProvider || text.empty() || !owner) return nullptr;
    const std::vector<std::string> pieces = qv::split(text, "|");
    int id = 0;
    if (pieces.empty() || !qv::parseInt(pieces[0], id)) return nullptr;
    sg2d::SGNode* node = effectProvider->createEffectNode(id);
    if (!node) return nullptr;
    const int w = owner->getWidth(), h = owner->getHeight();
    // The centre is found in whole numbers, so a width of 101 gives 50.
    node->setPosition(sg2d::SGPoint(static_cast<float>(w / 2), static_cast<float>(h / 2)));
    return node;
}

// A subclass overrides one of these hooks to put in its own variant of a component. The hook must
// return a new object that has been neither initialised nor autoreleased, since createComponent
// does both. Returning null makes the element fail like an unknown tag.
UEComponent* UIEdit::createRoot(qv::XMLNode*) { return new UERoot(); }
UEComponent* UIEdit::createScrollPan(qv::XMLNode*) { return new UEScrollPan(); }
UEComponent* UIEdit::createFileNode(qv::XMLNode*) { return new UEFileNode(); }
UEComponent* UIEdit::createButton(qv::XMLNode*) { return new UEButton(); }
UEComponent* UIEdit::createToggleButton(qv::XMLNode*) { return new UEToggleButton(); }
UEComponent* UIEdit::createImageBox(qv::XMLNode*) { return new UEImageBox(); }
UEComponent* UIEdit::createLabel(qv::XMLNode*) { return new UELabel(); }
UEComponent* UIEdit::createGauge(qv::XMLNode*) { return new UEGauge(); }
UEComponent* UIEdit::createCheckBox(qv::XMLNode*) { return new UECheckBox(); }
UEComponent* UIEdit::createCanvas(qv::XMLNode*) { return new UECanvas(); }
UEComponent* UIEdit::createTextInput(qv::XMLNode*) { return new UETextInput(); }
UEComponent* UIEdit::createTextBox(qv::XMLNode*) { return new UETextBox(); }

sg2d::SGNode* UIEdit::createComponent(qv::XMLNode* element) {
    if (!element) return nullptr;
    const std::string tag = element->getName();
    UEComponent* c = nullptr;
    bool matched = true;
    if (tag == kScrollPan) c = createScrollPan(element);
    else if (tag == kFileNode) c = createFileNode(element);
    else if (tag == kRoot) c = createRoot(element);
    else if (tag == kButton) c = createButton(element);
    else if (tag == kToggleButton) c = createToggleButton(element);
    else if (tag == kImageBox) c = createImageBox(element);
    else if (tag == kLabel) c = createLabel(element);
    else if (tag == kGauge) c = createGauge(element);
    else if (tag == kCheckBox) c = createCheckBox(element);
    else if (tag == kCanvas) c = createCanvas(element);
    else if (tag == kTextInput) c = createTextInput(element);
    else if (tag == kTextBox) c = createTextBox(element);
    else matched = false;
    if (!matched || !c) {
        // The tag came from the file: never a format.
        sg2d::SGLog("%s%s", "UIEdit: can not create component: ", tag.c_str());
        return nullptr;
    }
    c->init();
    // From here the autorelease pool holds the object, so it goes away when the pool drains unless
    // a parent or the caller has retained it.
    c->autorelease();
    c->setUIEdit(this);
    return c;
}

// The order matters. The component reads its own attributes before any child is built, and its
// effects come last, when the children are in place. A child that cannot be built is skipped
// together with its subtree, while its siblings are still added.
sg2d::SGNode* UIEdit::buildTree(qv::XMLNode* element) {
    sg2d::SGNode* node = createComponent(element);
    if (!node) return nullptr;
    auto* component = dynamic_cast<UEComponent*>(node);
    if (component) component->readAttributes(this, element);
    qv::XMLNode* childs = element->findChild("childs");
    bool skip = false;
    // This runs even for an element without "childs", so an override has to expect a null second
    // argument. If it returns null, no children are built and the whole element yields null.
    sg2d::SGNode* receiver = beforeChildren(component, childs, skip);
    if (childs && !skip && receiver && !skipChildren(receiver)) {
        for (auto it = childs->childrenBegin(); it != childs->childrenEnd(); ++it) {
            sg2d::SGNode* child = buildTree(*it);
            // acceptChild is asked about the receiver, not the child, and only after the child has
            // been built. A refused child is left to the autorelease pool.
            if (!child || !acceptChild(receiver)) continue;
            if (auto* rc = dynamic_cast<UEComponent*>(receiver)) {
                // Components take layout children through addContentChild so that they can decide
                // where content goes; a plain node just gets addChild.
                rc->addContentChild(child);
            } else {
                receiver->addChild(child);
            }
        }
    }
    // Effects go to the component itself, even when beforeChildren chose another receiver.
    if (component) component->readEffects(this, element);
    return receiver;
}

}  // namespace qv_uiedit
