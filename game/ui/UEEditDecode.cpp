/*
 * Builds UI surfaces from the editor's layout files and records which surface or layer uses the
 * pictures, tile sets and cell resources loaded for them. loadSurface makes the new surface
 * current and lets the base class build the tree through the create methods below; resources
 * loaded meanwhile are charged to that surface. Layers made on their own are charged to an id
 * between beginLayerBuild and endLayerBuild. A resource can go when its last user is released, or
 * through purgeUnusedResources or clearCache. Clicks and touches are routed back to the listener
 * of the component's surface, clicks also to the registered decode listeners.
 */
#include "game/ui/UEEditDecode.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/graphics/TilesGroup.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/quorvelsoft/io/SafePath.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/text/XmlNodeManage.h"
#include "game/ui/UiStartupConfig.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UEDecodeListener.h"
#include "game/ui/UEMapNode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPCheckBox.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPGauge.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPPixelButton.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPTableControl.h"
#include "game/ui/UEPTextBox.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UECellResource.h"
#include "game/ui/UEResReference.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UILayerImageUEEx.h"
#include "game/ui/UILayerRectUEEx.h"

namespace ui {

namespace {
bool nameBegins(qv::XMLNode* element, const char* prefix) {
    // rfind from position 0 can match only at the very start: "ditu3" begins with "ditu",
    // "my_ditu" does not.
    return element && element->getAttribute("name").rfind(prefix, 0) == 0;
}

// Asks every reference in turn (the question may take a user out of it) and
// deletes, in place, those it says go.
template <class Goes>
void dropReferences(std::vector<UEResReference*>& references, Goes goes) {
    for (size_t i = 0; i < references.size();) {
        UEResReference* r = references[i];
        if (goes(r)) {
            // The record leaves the list before it is deleted, so code that walks m_references
            // during the deletion no longer meets it. The index is not advanced, because the next
            // record has moved into this slot.
            references.erase(references.begin() + static_cast<long>(i));
            delete r;
            continue;
        }
        ++i;
    }
}
}  // namespace

UEEditDecode::UEEditDecode() : qv_uiedit::UIEdit("ui_edit", nullptr), m_pDocuments(new qv::XmlNodeManage()) {
    const quorvel::UiStartupConfig& c = quorvel::UiStartupConfig::get();
    if (!c.filled) return;
    m_bReleaseOnClose = c.releaseOnClose;
    for (const std::string& entry : c.residentImages) {
        // An entry with a bar names a tile set, one without it a single picture: "a.xml|b" gives
        // addSmoothTiles("a.xml", "b"), which joins the two again into the key that loadAtlasImage
        // compares with.
        const size_t bar = entry.find('|');
        if (bar == std::string::npos) {
            addSmoothImage(entry);
        } else {
            addSmoothTiles(entry.substr(0, bar), entry.substr(bar + 1));
        }
    }
}

UEEditDecode::~UEEditDecode() {
    clearCache();
    delete m_pDocuments;
}

UEEditDecode* UEEditDecode::shared() {
    // Lives until the process ends.
    static UEEditDecode* decoder = new UEEditDecode();
    return decoder;
}

namespace {

// The loaded surface (what the owner holds) and the bound one (what the
// window works on); both null without the layout.
struct Loaded {
    UESurfaceNode* loaded = nullptr;
    UESurfaceNode* bound = nullptr;
};

Loaded loadAndBind(UEEditDecode* decoder, UECompTouchListener* listener, const std::string& path, const char* who) {
    UESurfaceNode* s = decoder != nullptr ? decoder->loadSurface(path) : nullptr;
    if (s == nullptr) {
        sg2d::SGLogError("%s: no layout %s", who, path.c_str());
        return {};
    }
    // loadSurface leaves the new surface current, and that is the one bindCurrentSurface binds.
    // Nothing that changes the current surface may come between the two calls.
    UESurfaceNode* bound = decoder->bindCurrentSurface(listener);
    return {s, bound != nullptr ? bound : s};
}

}  // namespace

UESurfaceNode* UEEditDecode::loadBoundSurface(sg2d::SGNode* owner, UECompTouchListener* listener,
                                              const std::string& path, const char* who) {
    // The null decoder selects the overload that falls back to the shared one.
    return loadBoundSurface(nullptr, owner, listener, path, who);
}

UESurfaceNode* UEEditDecode::loadBoundSurface(sg2d::SGNode* owner, UECompTouchListener* listener,
                                              const std::string& path, const char* who, int z, int tag) {
    const Loaded s = loadAndBind(shared(), listener, path, who);
    // The listener is already bound when the surface joins its owner. Without an owner the surface
    // is returned with no parent, and adding it to the scene is left to the caller.
    if (s.loaded != nullptr && owner != nullptr) owner->addChild(s.loaded, z, tag);
    return s.bound;
}

UESurfaceNode* UEEditDecode::loadBoundSurface(UEEditDecode* decoder, sg2d::SGNode* owner,
                                              UECompTouchListener* listener, const std::string& path,
                                              const char* who) {
    const Loaded s = loadAndBind(decoder != nullptr ? decoder : shared(), listener, path, who);
    if (s.loaded != nullptr && owner != nullptr) owner->addChild(s.loaded);
    return s.bound;
}

void UEEditDecode::clearCache() {
    qv_uiedit::UIEdit::clearCache();
    // The base freed the resources already: the records only go.
    for (UEResReference* r : m_references) {
        // With kNone, freeReferencedResource returns without touching the objects. Under its old
        // kind the record could lead to a second delete of something the base has just freed.
        r->kind = UEResReference::kNone;
        delete r;
    }
    m_references.clear();
}

// Finds the picture in imageCache by its name without the scheme, or reads it on a miss, and on
// both ways records the current surface or layer as a user. The cache keeps the picture, so
// callers must not delete it.
qv::IImage* UEEditDecode::loadImage(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string scheme = qv::getPathScheme(path.c_str());
    const std::string name = qv::stripPathScheme(path.c_str());
    const std::string dir = scheme.empty() ? getRootDirectory() : scheme + getBaseDirectory();
    qv::IImage* image = nullptr;
    auto it = imageCache.find(name);
    if (it != imageCache.end()) {
        image = it->second;
    } else {
        std::string full;
        // The name comes from a layout file: it stays under the resource folder.
        if (qv::safeJoinPath(dir + "/res/", name, full)) {
            image = qv::IImage::createFromFile(full);
        } else {
            sg2d::SGLog("UEEditDecode: refused picture name from a layout");
        }
        if (image && image->getTexture() &&
            std::find(m_smoothImages.begin(), m_smoothImages.end(), name) != m_smoothImages.end()) {
            image->getTexture()->setAntiAliasTexParameters();
        }
        // A failure is cached too: no retry until the cache is cleared.
        imageCache[name] = image;
    }
    // Pictures that failed to load are all null here, so they share one record whose first object
    // is null.
    UEResReference* ref = findReference(image);
    if (!ref) {
        ref = new UEResReference(this, UEResReference::kPicture, image);
        m_references.push_back(ref);
    }
    addUser(ref);
    return image;
}

qv::CellResource* UEEditDecode::loadCellResource(const std::string& path) {
    qv::CellResource* resource = nullptr;
    auto it = cellResourceCache.find(path);
    if (it != cellResourceCache.end()) {
        resource = it->second;
    } else {
        std::string full;
        if (!resolveResPath(path, full)) return nullptr;
        resource = UECellResource::create(full);
        // A failure is not cached here, unlike in loadImage, so the next call tries the file
        // again.
        if (!resource) return nullptr;
        cellResourceCache[path] = resource;
    }
    if (!m_bTrackCellResources) return resource;
    UEResReference* ref = nullptr;
    for (UEResReference* r : m_references) {
        // The kind is compared too, since a kAtlasTiles record also has the cell resource as its
        // first object.
        if (r->kind == UEResReference::kCellResource && r->firstObject() == resource) {
            ref = r;
            break;
        }
    }
    if (!ref) {
        ref = new UEResReference(this, UEResReference::kCellResource, resource);
        m_references.push_back(ref);
    }
    // Only a surface is recorded here, never a layer id. Without a current surface this call adds
    // no user, and purgeUnusedResources drops the record unless some surface uses it.
    if (m_pCurrentSurface) ref->surfaceUsers.insert(m_pCurrentSurface);
    return resource;
}

// On success picture is a new image over the tile set's texture, which the caller has to own, and
// rect is the tile's area in it. On false both are left as they were. A bad tile number fails only
// after the use has been recorded, so a caller that then makes no layer must release its id, as
// makeAtlasLayerImage does.
bool UEEditDecode::loadAtlasImage(const std::string& resource, const std::string& imageSet, int tile,
                                  qv::IImage*& picture, qv::Rectangle2D& rect) {
    if (resource.empty()) return false;
    // The tile set gets the reference, not the cell resource.
    m_bTrackCellResources = false;
    qv::CellResource* cell = loadCellResource(resource);
    qv::ITiles* tiles = cell ? cell->getImages(imageSet) : nullptr;
    m_bTrackCellResources = true;
    if (!tiles) return false;
    UEResReference* ref = nullptr;
    for (UEResReference* r : m_references) {
        // Both objects must match: two image sets of one cell resource have separate records that
        // start with the same object.
        if (r->kind == UEResReference::kAtlasTiles && r->objects.size() == 2 && r->objects[0] == cell &&
            r->objects[1] == tiles) {
            ref = r;
            break;
        }
    }
    if (!ref) {
        ref = new UEResReference(this, UEResReference::kAtlasTiles, cell);
        ref->objects.push_back(tiles);
        m_references.push_back(ref);
    }
    addUser(ref);
    auto* group = dynamic_cast<qv::TilesGroup*>(tiles);
    if (!group || tile < 0 || !group->isValid(static_cast<unsigned int>(tile))) return false;
    if (group->getTexture() &&
        std::find(m_smoothImages.begin(), m_smoothImages.end(), resource + "|" + imageSet) != m_smoothImages.end()) {
        group->getTexture()->setAntiAliasTexParameters();
    }
    qv::IImage* wrapper = qv::IImage::createWithTexture(group->getTexture());
    if (!wrapper) return false;
    picture = wrapper;
    rect = group->getTileRect(static_cast<unsigned int>(tile));
    return true;
}

// Clearing the current surface makes addUser charge what is loaded next to the layer id. Each call
// needs an endLayerBuild with the saved surface, or the loads that follow are counted for this
// layer instead of that surface.
int UEEditDecode::beginLayerBuild(UESurfaceNode*& savedSurface) {
    savedSurface = m_pCurrentSurface;
    m_pCurrentSurface = nullptr;
    // The lowest id no layer holds, found in one pass over the ids held (a
    // search from 0 per id grew with the cube of the layers alive: a
    // thousand tree connectors took seconds). Of n ids held one of 0..n is
    // free.
    std::vector<bool> held(m_layerIds.size() + 1, false);
    // The list can hold an id several times, as addUser appends it on each use. With 0, 0, 1 and 3
    // held the table has five slots, 0, 1 and 3 are marked, and the search below stops at 2.
    for (int u : m_layerIds) {
        if (u >= 0 && size_t(u) < held.size()) held[size_t(u)] = true;
    }
    int id = 0;
    while (held[size_t(id)]) ++id;
    // Taken at once: a layer whose pictures all failed still holds its id,
    // so no later layer shares it.
    m_layerIds.push_back(id);
    m_nCurrentLayerId = id;
    return id;
}

void UEEditDecode::endLayerBuild(UESurfaceNode* savedSurface) {
    m_pCurrentSurface = savedSurface;
    m_nCurrentLayerId = -1;
}

qv::UILayerRect* UEEditDecode::makeAtlasLayerRect(const std::string& resource, const std::string& imageSet, int tile,
                                                  int style, int cornerSize, float* outSize) {
    UESurfaceNode* saved = nullptr;
    const int id = beginLayerBuild(saved);
    auto* layer = new UILayerRectUEEx(style, this, id);
    // The plain layer image of the tile reference: its tile counts for the
    // new layer's id.
    if (qv::UILayerImage* temp =
            qv_uiedit::UIEdit::makeLayerImage("#" + resource + "|" + imageSet + "|" + qv::intToString(tile))) {
        // outSize needs room for two floats. It stays untouched when the tile gives no image, so
        // the caller should set it beforehand.
        if (outSize) {
            outSize[0] = temp->getRegion().width;
            outSize[1] = temp->getRegion().height;
        }
        layer->adoptImage(temp, cornerSize);
    }
    endLayerBuild(saved);
    return layer;
}

qv::UILayerImage* UEEditDecode::makeAtlasLayerImage(const std::string& resource, const std::string& imageSet,
                                                    int tile) {
    UESurfaceNode* saved = nullptr;
    const int id = beginLayerBuild(saved);
    qv::IImage* picture = nullptr;
    qv::Rectangle2D rect;
    const bool loaded = loadAtlasImage(resource, imageSet, tile, picture, rect);
    endLayerBuild(saved);
    if (!loaded) {
        // No layer will carry the id: it gives back what it took.
        releaseLayer(id, true);
        return nullptr;
    }
    auto* layer = new UILayerImageUEEx(this, id);
    // loadAtlasImage made this image for the one call and put it in no cache, so the layer must
    // own it or nobody would delete it.
    layer->setOwnsImage(true);
    layer->setImage(picture);
    layer->setPath("#" + resource + "|" + imageSet + "|" + qv::intToString(tile));
    layer->setRegion(rect);
    return layer;
}

qv::UILayerRect* UEEditDecode::makeImageLayerRect(const std::string& path, int style, int cornerSize) {
    UESurfaceNode* saved = nullptr;
    const int id = beginLayerBuild(saved);
    auto* layer = new UILayerRectUEEx(style, this, id);
    // Cached: the layer does not own it.
    if (qv::IImage* picture = loadImage(path)) layer->setImage(path, picture, cornerSize);
    endLayerBuild(saved);
    return layer;
}

// The erase stands first in the condition, so the id leaves every record even when deleteUnused is
// false. Only records this layer used can be deleted: one without users that it never touched
// stays until purgeUnusedResources.
void UEEditDecode::releaseLayer(int layerId, bool deleteUnused) {
    dropReferences(m_references, [&](UEResReference* r) {
        return r->layerUsers.erase(layerId) > 0 && deleteUnused && !r->hasUsers();
    });
    // Every copy of the id goes, and beginLayerBuild may hand it out again at once. A layer must
    // therefore not load or release anything under this id afterwards.
    m_layerIds.erase(std::remove(m_layerIds.begin(), m_layerIds.end(), layerId), m_layerIds.end());
}

qv::UILayerRect* UEEditDecode::makeSpriteLayerRect(const std::string&, const std::string&, const std::string&, int) {
    return nullptr;
}

UEResReference* UEEditDecode::findReference(const void* object) const {
    for (UEResReference* r : m_references) {
        if (r->firstObject() == object) return r;
    }
    return nullptr;
}

// A current surface takes precedence over a layer id. With neither set the call adds no user, so a
// new record can be dropped by the next purge.
void UEEditDecode::addUser(UEResReference* reference) {
    if (m_pCurrentSurface) {
        reference->surfaceUsers.insert(m_pCurrentSurface);
    } else if (m_nCurrentLayerId >= 0) {
        reference->layerUsers.insert(m_nCurrentLayerId);
        m_layerIds.push_back(m_nCurrentLayerId);
    }
}

void UEEditDecode::releaseSurfaceResources(UESurfaceNode* surface, bool surfaceReleases) {
    // Both the decoder's setting and the caller must allow the release. Otherwise the surface only
    // leaves the user sets, and the resources stay cached for the next layout that wants them.
    const bool release = m_bReleaseOnClose && surfaceReleases;
    dropReferences(m_references, [&](UEResReference* r) {
        return r->surfaceUsers.erase(surface) > 0 && release && !r->hasUsers();
    });
}

void UEEditDecode::purgeUnusedResources() {
    dropReferences(m_references, [](UEResReference* r) { return !r->hasUsers(); });
}

void UEEditDecode::freeReferencedResource(UEResReference* reference) {
    if (reference->kind == UEResReference::kPicture) {
        auto* image = static_cast<qv::IImage*>(reference->firstObject());
        if (!image) return;  // a picture that failed stays remembered as missing
        // The cache entry goes together with the picture, so a later loadImage reads the file
        // again instead of returning a dangling pointer.
        std::erase_if(imageCache, [image](const auto& entry) { return entry.second == image; });
        delete image;
        return;
    }
    if (reference->kind != UEResReference::kCellResource && reference->kind != UEResReference::kAtlasTiles) return;
    auto* cell = static_cast<qv::CellResource*>(reference->firstObject());
    if (!cell) return;
    // A cell resource goes as a whole, once no reference names it: its
    // sprites point into its tile sets, so none is taken out on its own.
    for (UEResReference* other : m_references) {
        // If image sets A and B of one cell resource each have a record, dropping A's finds B's
        // here and keeps the resource. Dropping B's later finds no other and deletes it.
        if (other != reference && other->firstObject() == cell) return;
    }
    std::erase_if(cellResourceCache, [cell](const auto& entry) { return entry.second == cell; });
    delete cell;
}

void UEEditDecode::addSmoothImage(const std::string& name) { m_smoothImages.push_back(name); }

void UEEditDecode::addSmoothTiles(const std::string& resource, const std::string& imageSet) {
    m_smoothImages.push_back(resource + "|" + imageSet);
}

bool UEEditDecode::clearDocumentCache() {
    // Open surfaces keep pointers to their cached documents, which cloneComponent searches long
    // after the load. The cache may be emptied only once the last surface has been removed.
    if (!m_surfaces.empty()) return false;
    m_pDocuments->clear();
    return true;
}

sg2d::SGNode* UEEditDecode::loadFile(const std::string& fileName) { return loadSurface(fileName); }

// Builds a surface, registers it and leaves it current, so that bindCurrentSurface can follow.
// Null means that the document could not be had or the surface could not be created. The root
// directory is set back to the base directory on every way out.
UESurfaceNode* UEEditDecode::loadSurface(const std::string& path) {
    const std::string scheme = qv::getPathScheme(path.c_str());
    const std::string rest = qv::stripPathScheme(path.c_str());
    setRootDirectory(scheme + getBaseDirectory());
    const std::string full = getRootDirectory() + "/" + rest;
    m_bTrackCellResources = true;
    const clock_t start = clock();
    qv::XMLNode* doc = m_pDocuments->getNode(full.c_str());
    if (!doc) {
        setRootDirectory(getBaseDirectory());
        return nullptr;
    }
    m_bCloning = false;
    UESurfaceNode* surface = UESurfaceNode::create();
    if (!surface) {
        setRootDirectory(getBaseDirectory());
        return nullptr;
    }
    surface->m_pDecoder = this;
    surface->m_pDocument = doc;
    surface->m_layoutName = path;
    surface->m_layoutPath = full;
    // Takes the lowest id no open surface has: with 0, 1 and 3 open the new one gets 2. Ids of
    // removed surfaces are used again, so a stored id may later mean another surface.
    int id = 0;
    while (findSurfaceById(id)) ++id;
    surface->m_nSurfaceId = id;
    // Registered and made current before the build, because stamp and the resource loads read
    // m_pCurrentSurface while the components are being created.
    m_surfaces.push_back(surface);
    m_pCurrentSurface = surface;
    m_pCurrentNames = &surface->m_names;
    const clock_t parsed = clock();

    m_nNewTag = 0;
    // The chain of a build that may already be running is put aside and restored afterwards. The
    // new chain starts with this file, which lets loadLayoutInto notice a layout that embeds it
    // again.
    const std::vector<std::string> outerChain = m_embedChain;
    m_embedChain.assign(1, full);
    UEPRoot* root = dynamic_cast<UEPRoot*>(buildFromDocument(doc));
    m_embedChain = outerChain;
    const clock_t built = clock();
    // Clock ticks become whole milliseconds: with CLOCKS_PER_SEC at 1000000, 2500 ticks give 2.
    // Loads that come out as 0 are not logged.
    const unsigned long ms = static_cast<unsigned long>(built - start) * 1000UL / CLOCKS_PER_SEC;
    if (ms >= 1) {
        sg2d::SGLogDebug("UEEditDecode: Delay info UI:: %s: use time = %lu(ms) xml = %lu(ms) init = %lu(ms)", full.c_str(), ms,
                    static_cast<unsigned long>(parsed - start) * 1000UL / CLOCKS_PER_SEC,
                    static_cast<unsigned long>(built - parsed) * 1000UL / CLOCKS_PER_SEC);
    }
    // The pointer leads into the surface's own map, so it is dropped as soon as the build is over
    // and cannot outlive the surface.
    m_pCurrentNames = nullptr;
    surface->attachRoot(root, m_bAlignRoots);
    setRootDirectory(getBaseDirectory());
    return surface;
}

// Fills the name map that loadSurface or loadLayoutInto has set. Clones are left out, so a lookup
// by name keeps finding the component built with the layout.
sg2d::SGNode* UEEditDecode::beforeChildren(qv_uiedit::UEComponent* component, qv::XMLNode*, bool& skip) {
    skip = false;
    // Never replaces: of two equal names the first built keeps it.
    if (component && !m_bCloning && m_pCurrentNames) m_pCurrentNames->emplace(component->getName(), component);
    return component;
}

// The create methods pass each new component through here. m_nNewTag is 0 during loadSurface and
// the caller's tag during buildComponent, so every part of a cloned subtree carries that tag, not
// just its top. Without a current surface the id is -1, which no surface has.
qv_uiedit::UEComponent* UEEditDecode::stamp(qv_uiedit::UEComponent* c) {
    if (!c) return nullptr;
    c->setUIEdit(this);
    c->setSurfaceId(m_pCurrentSurface ? m_pCurrentSurface->getSurfaceId() : -1);
    c->setTag(m_nNewTag);
    if (auto* member = dynamic_cast<UEPSurfaceMember*>(c)) {
        if (m_pCurrentSurface) member->setOwningSurface(m_pCurrentSurface->m_self);
    }
    return c;
}

qv_uiedit::UEComponent* UEEditDecode::createRoot(qv::XMLNode*) { return stamp(new UEPRoot()); }
qv_uiedit::UEComponent* UEEditDecode::createScrollPan(qv::XMLNode*) { return stamp(new UEPTableControl()); }
qv_uiedit::UEComponent* UEEditDecode::createFileNode(qv::XMLNode*) { return stamp(new UEPFileNode()); }
// The start of the control's name in the layout picks the class, here and in createImageBox, so
// renaming a control in the editor can change which class is made.
qv_uiedit::UEComponent* UEEditDecode::createButton(qv::XMLNode* element) {
    if (nameBegins(element, "ditu")) return stamp(new UEPPixelButton());
    return stamp(new UEPButton());
}
qv_uiedit::UEComponent* UEEditDecode::createToggleButton(qv::XMLNode*) { return stamp(new UEPToggleButton()); }
qv_uiedit::UEComponent* UEEditDecode::createImageBox(qv::XMLNode* element) {
    if (nameBegins(element, "dalu")) return stamp(new UEMapNode());
    return stamp(new UEPImageBox());
}
qv_uiedit::UEComponent* UEEditDecode::createLabel(qv::XMLNode*) { return stamp(new UEPLabel()); }
qv_uiedit::UEComponent* UEEditDecode::createGauge(qv::XMLNode*) { return stamp(new UEPGauge()); }
qv_uiedit::UEComponent* UEEditDecode::createCheckBox(qv::XMLNode*) { return stamp(new UEPCheckBox()); }
qv_uiedit::UEComponent* UEEditDecode::createCanvas(qv::XMLNode*) { return stamp(new UEPCanvas()); }
qv_uiedit::UEComponent* UEEditDecode::createTextInput(qv::XMLNode*) { return stamp(new UEPTextInput()); }
qv_uiedit::UEComponent* UEEditDecode::createTextBox(qv::XMLNode*) { return stamp(new UEPTextBox()); }

UESurfaceNode* UEEditDecode::bindCurrentSurface(UECompTouchListener* listener) {
    if (m_pCurrentSurface) m_pCurrentSurface->setTouchListener(listener);
    return m_pCurrentSurface;
}

void UEEditDecode::setSurfaceListener(int surfaceId, UECompTouchListener* listener) {
    if (UESurfaceNode* s = findSurfaceById(surfaceId)) s->setTouchListener(listener);
}

bool UEEditDecode::setCurrentSurfaceById(int id) {
    // A search that finds nothing leaves no current surface; the earlier one is not kept.
    m_pCurrentSurface = findSurfaceById(id);
    return m_pCurrentSurface != nullptr;
}

bool UEEditDecode::setCurrentSurfaceByName(const std::string& layoutName) {
    m_pCurrentSurface = findSurfaceByName(layoutName);
    return m_pCurrentSurface != nullptr;
}

UESurfaceNode* UEEditDecode::findSurfaceById(int id) const {
    for (UESurfaceNode* s : m_surfaces) {
        if (s->getSurfaceId() == id) return s;
    }
    return nullptr;
}

// The name is compared with the path as it was given to loadSurface, scheme included. When a
// layout is open more than once, the one loaded first is returned; findSurfacesByName returns them
// all in loading order.
UESurfaceNode* UEEditDecode::findSurfaceByName(const std::string& layoutName) const {
    for (UESurfaceNode* s : m_surfaces) {
        if (s->getLayoutName() == layoutName) return s;
    }
    return nullptr;
}

std::vector<UESurfaceNode*> UEEditDecode::findSurfacesByName(const std::string& layoutName) const {
    std::vector<UESurfaceNode*> out;
    for (UESurfaceNode* s : m_surfaces) {
        if (s->getLayoutName() == layoutName) out.push_back(s);
    }
    return out;
}

void UEEditDecode::closeSurface(UESurfaceNode* surface) {
    // This only sets a request on the surface. It stays in m_surfaces and can still be found until
    // removeSurface is called for it.
    if (surface) surface->setRemoveRequested(true);
}

void UEEditDecode::closeSurfaceById(int id) { closeSurface(findSurfaceById(id)); }

void UEEditDecode::closeSurfaceByName(const std::string& layoutName) { closeSurface(findSurfaceByName(layoutName)); }

void UEEditDecode::removeSurface(UESurfaceNode* surface) {
    auto it = std::find(m_surfaces.begin(), m_surfaces.end(), surface);
    if (it == m_surfaces.end()) return;
    // Taken out before the listeners are told, so a search by id or name from onSurfaceRemoved no
    // longer finds it.
    m_surfaces.erase(it);
    // The surface loaded last among those left takes over: with A, B and C open and C current,
    // removing C makes B current, while removing A changes nothing.
    if (m_pCurrentSurface == surface) m_pCurrentSurface = m_surfaces.empty() ? nullptr : m_surfaces.back();
    notifyDecodeListeners(surface, 1);
}

// Searches depth first, an element before its children, and returns the first match. Children are
// taken only from under "childs", so names on other nested elements are not compared.
qv::XMLNode* UEEditDecode::findLayoutNode(qv::XMLNode* element, const std::string& name) {
    if (!element) return nullptr;
    if (element->hasAttribute("name") && element->getAttribute("name") == name) return element;
    qv::XMLNode* childs = element->findChild("childs");
    if (!childs) return nullptr;
    for (auto it = childs->childrenBegin(); it != childs->childrenEnd(); ++it) {
        if (qv::XMLNode* found = findLayoutNode(*it, name)) return found;
    }
    return nullptr;
}

namespace {
// The document is the layout's root element.
qv::XMLNode* layoutTop(UESurfaceNode* surface) { return surface ? surface->getLayoutDocument() : nullptr; }

qv::XMLNode* findInDocument(qv::XMLNode* doc, const std::string& name) {
    return UEEditDecode::findLayoutNode(doc, name);
}
}  // namespace

qv::XMLNode* UEEditDecode::findLayoutNodeById(int surfaceId, const std::string& name) const {
    return findInDocument(layoutTop(findSurfaceById(surfaceId)), name);
}

qv::XMLNode* UEEditDecode::findLayoutNodeBySurfaceName(const std::string& layoutName, const std::string& name) const {
    return findInDocument(layoutTop(findSurfaceByName(layoutName)), name);
}

// Builds a further copy of a layout element for a surface that is already loaded. The surface is
// made current for the time of the build, so stamp and the resource records name it, and the
// earlier one is put back afterwards. The result is added to no parent here; that is up to the
// caller.
qv_uiedit::UEComponent* UEEditDecode::buildComponent(qv::XMLNode* element, UESurfaceNode* surface, int tag) {
    if (!element || !surface) return nullptr;
    UESurfaceNode* previous = m_pCurrentSurface;
    m_pCurrentSurface = surface;
    m_nNewTag = tag;
    m_bCloning = true;
    sg2d::SGNode* node = buildTree(element);
    m_pCurrentSurface = previous;
    m_nNewTag = 0;
    return dynamic_cast<qv_uiedit::UEComponent*>(node);
}

qv_uiedit::UEComponent* UEEditDecode::cloneComponent(UESurfaceNode* surface, const std::string& name, int tag) {
    if (!surface) return nullptr;
    // An unknown name yields a null element, which buildComponent answers with null.
    return buildComponent(findInDocument(layoutTop(surface), name), surface, tag);
}

qv_uiedit::UEComponent* UEEditDecode::buildComponentForSurfaceName(qv::XMLNode* element,
                                                                   const std::string& layoutName, int tag) {
    return buildComponent(element, findSurfaceByName(layoutName), tag);
}

// Builds a layout embedded in another one. Its names go into the caller's map, so they cannot
// clash with those of the enclosing layout, while components and resources still count for the
// current surface.
UEPRoot* UEEditDecode::loadLayoutInto(NameMap* names, const std::string& path) {
    if (!names || path.empty()) return nullptr;
    std::string full;
    // The name comes from a layout file: it stays under the layout folder.
    if (!qv::safeJoinPath(getRootDirectory() + "/", path, full)) {
        sg2d::SGLog("UEEditDecode: refused embedded layout name");
        return nullptr;
    }
    // Put back what the enclosing build was doing, so the rest of an outer
    // embedded layout or clone is named (or not) as before.
    // A layout that embeds itself, directly or through others, would never
    // end (or, embedded several times over, grow exponentially).
    if (std::find(m_embedChain.begin(), m_embedChain.end(), full) != m_embedChain.end()) {
        sg2d::SGLog("UEEditDecode: %s embeds itself, left empty", path.c_str());
        return nullptr;
    }
    // During loadSurface the chain also holds the outermost layout, so kMaxEmbedDepth levels fit
    // below it. With a limit of 2, A may embed B and B may embed C, checked at sizes 1 and 2; a D
    // inside C is refused at size 3.
    if (m_embedChain.size() > static_cast<size_t>(kMaxEmbedDepth)) {
        sg2d::SGLog("UEEditDecode: layouts embedded too deeply, %s left empty", path.c_str());
        return nullptr;
    }
    NameMap* previousNames = m_pCurrentNames;
    const bool previousCloning = m_bCloning;
    m_bCloning = false;
    m_pCurrentNames = names;
    qv::XMLNode* doc = m_pDocuments->getNode(full.c_str());
    // A layout is on the chain only while it is being built. The same one may therefore be
    // embedded twice side by side, just not inside itself.
    m_embedChain.push_back(full);
    UEPRoot* root = doc ? dynamic_cast<UEPRoot*>(buildFromDocument(doc)) : nullptr;
    m_embedChain.pop_back();
    if (root) root->setTouchEnabled(false);
    m_pCurrentNames = previousNames;
    m_bCloning = previousCloning;
    return root;
}

UESurfaceNode* UEEditDecode::surfaceOf(qv_uiedit::UEComponent* component) const {
    if (!component) return nullptr;
    // Layout-built controls know their surface weakly: ids are reused, so
    // an id alone could name a newer surface.
    if (auto* member = dynamic_cast<UEPSurfaceMember*>(component)) return member->getOwningSurface();
    // Other components have nothing but the id that stamp gave them.
    return findSurfaceById(component->getSurfaceId());
}

void UEEditDecode::onComponentClicked(qv_uiedit::UEComponent* component) {
    UESurfaceNode* surface = surfaceOf(component);
    if (!surface || surface->isTouchDisabled()) return;
    // A listener may close the surface during these calls. The reference taken here keeps it alive
    // until the release at the end.
    surface->retain();
    // Listeners may register or remove others while being called, so the loop runs over a copy.
    // The search in the live list skips one that an earlier listener removed, since it may no
    // longer exist.
    const std::vector<UEDecodeListener*> listeners = m_listeners;
    for (UEDecodeListener* l : listeners) {
        if (std::find(m_listeners.begin(), m_listeners.end(), l) != m_listeners.end()) {
            l->onComponentClicked(surface, component);
        }
    }
    if (UECompTouchListener* l = surface->getTouchListener()) {
        l->onSurfaceComponentClicked(surface, component);
        // The first call may have bound another listener or none. The second is made only if the
        // same one is still bound, because the old one may be gone.
        if (surface->getTouchListener() == l) l->onComponentClicked(component->getName(), component);
    }
    surface->release();
}

// Touch starts and moves go to the surface's own listener alone; the decode listeners hear only of
// clicks.
void UEEditDecode::onComponentTouchBegan(qv_uiedit::UEComponent* component) {
    UESurfaceNode* surface = surfaceOf(component);
    if (surface && surface->getTouchListener()) surface->getTouchListener()->onComponentTouchBegan(surface, component);
}

void UEEditDecode::onComponentTouchMoved(qv_uiedit::UEComponent* component, const qv::TouchEvent* event) {
    UESurfaceNode* surface = surfaceOf(component);
    if (surface && surface->getTouchListener()) {
        surface->getTouchListener()->onComponentTouchMoved(surface, component, event);
    }
}

void UEEditDecode::addDecodeListener(UEDecodeListener* listener) {
    // Registering twice has no effect; otherwise the listener would hear each event twice.
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end()) {
        m_listeners.push_back(listener);
    }
}

void UEEditDecode::removeDecodeListener(UEDecodeListener* listener) {
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

// Event 0 reports a surface entering and 1 its removal; other values reach nobody. Like
// onComponentClicked it walks a copy and skips listeners removed in the meantime.
void UEEditDecode::notifyDecodeListeners(UESurfaceNode* surface, int event) {
    const std::vector<UEDecodeListener*> listeners = m_listeners;
    for (UEDecodeListener* l : listeners) {
        if (std::find(m_listeners.begin(), m_listeners.end(), l) == m_listeners.end()) continue;
        if (event == 0) {
            l->onSurfaceEnter(surface);
        } else if (event == 1) {
            l->onSurfaceRemoved(surface);
        }
    }
}

}  // namespace ui
