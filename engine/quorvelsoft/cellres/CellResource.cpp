/*
 * Reads a project file into a loader and builds from it the tile groups and the sprite and map
 * definitions that nodes use. The two init functions load the bytes and choose the reader, adopt
 * turns away a loader that is not valid, and CellResource::init then takes ownership and fills the
 * tables. Tile groups are made first because the definitions keep pointers to them, and clear
 * deletes in the opposite order. The unloaded flag keeps unload and reload from repeating work on
 * the groups.
 */
#include "engine/quorvelsoft/cellres/CellResource.h"

#include <cstdlib>
#include <memory>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cell/BINOutputLoader.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cell/OutputLoader.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cell/WorldSet.h"
#include "engine/quorvelsoft/cell/XMLOutputLoader.h"
#include "engine/quorvelsoft/cellmap/CMapMeta.h"
#include "engine/quorvelsoft/cellres/ResourceListener.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/graphics/ITiles.h"
#include "engine/quorvelsoft/io/ByteArrayInputStream.h"
#include "engine/quorvelsoft/io/FileData.h"

namespace qv {

namespace {

// Uses find at both levels, so a miss gives null and adds no entry. The casts give every return
// the same type, which the deduced return type requires.
template <typename Inner>
auto* lookup2(const std::map<std::string, std::map<std::string, Inner*>>& table, const std::string& outer,
              const std::string& inner) {
    auto o = table.find(outer);
    if (o == table.end()) return static_cast<Inner*>(nullptr);
    auto i = o->second.find(inner);
    return i == o->second.end() ? static_cast<Inner*>(nullptr) : i->second;
}

// A std::map iterates in key order, so the result is repeatable: if image sets "a" and "b" both
// have a "hero", the one under "a" is returned. Null entries are passed over.
template <typename Inner>
Inner* findFirst(const std::map<std::string, std::map<std::string, Inner*>>& table, const std::string& name) {
    for (const auto& byImages : table) {
        auto i = byImages.second.find(name);
        if (i != byImages.second.end() && i->second) return i->second;
    }
    return nullptr;
}

// A loader that refused its input counts as a failed load: the file is
// corrupt or cut short, and a resource made from it would be empty.
bool adopt(OutputLoader* loader, const std::string& path, CellResource* resource, int tag, bool deferLoad,
           const char* title) {
    // Ownership of the loader ends here for the caller: it is deleted on refusal and handed to the
    // resource otherwise, so the caller must not touch it afterwards.
    if (!loader->isValid()) {
        delete loader;
        sg2d::SGMessageBox(path.c_str(), title);
        return false;
    }
    resource->init(loader, tag, deferLoad);
    return true;
}

// The loader of a document that parses to its end. The tree builder alone
// keeps whatever came before an error, so a file cut short would read as a
// smaller, valid-looking resource.
OutputLoader* loadWholeDocument(const std::string& path) {
    int size = 0;
    unsigned char* data = loadFileData(path.c_str(), &size);
    if (!data) return nullptr;
    // Built with an explicit length, since a zero byte in the file would otherwise end the text
    // early. The copy lets the buffer be freed at once.
    std::string text(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
    std::free(data);
    std::string why;
    OutputLoader* loader = XMLOutputLoader::fromText(std::move(text), path, &why);
    if (!loader)
        sg2d::SGLog("qv::initCellResourceXML: %s is not a whole XML document (%s)", path.c_str(), why.c_str());
    return loader;
}

}  // namespace

CellResource::CellResource() = default;

// The qualified call is deliberate in effect: inside a destructor an override in a derived class
// is no longer reached, so a subclass with its own records must release them in its own
// destructor.
CellResource::~CellResource() { CellResource::clear(); }

void CellResource::init(OutputLoader* l, int tag, bool deferLoad) {
    loader = l;
    // A null loader builds nothing and only sets the flag.
    if (!loader) {
        unloaded = deferLoad;
        return;
    }
    for (const auto& entry : loader->images) {
        ImagesSet* set = entry.second;
        if (!set) continue;
        ITiles* group = loader->createImages(set, tag, deferLoad);
        // One failed group does not stop the load. Definitions naming it get null from getImages
        // below, and such a map draws nothing.
        if (!group) {
            sg2d::SGLog("error : can not create images from \"%s\"", loader->getPath().c_str());
            continue;
        }
        // When two sets share a name, the later group takes the slot and the earlier one is
        // deleted. The definitions below are built after this loop, so they see the group that
        // stayed.
        ITiles*& slot = tiles[set->name];
        if (slot != group) delete slot;
        slot = group;
    }
    for (const auto& byImages : loader->sprites) {
        for (const auto& entry : byImages.second) {
            SpriteSet* set = entry.second;
            if (!set) continue;
            // Filed under the names inside the set, not the loader's keys; a repeated pair
            // replaces the earlier definition.
            CSpriteMeta*& slot = spriteMetas[set->imagesName][set->name];
            delete slot;
            slot = new CSpriteMeta(*set, getImages(set->imagesName));
        }
    }
    for (const auto& byImages : loader->maps) {
        for (const auto& entry : byImages.second) {
            MapSet* set = entry.second;
            if (!set) continue;
            CMapMeta*& slot = mapMetas[set->imagesName][set->name];
            delete slot;
            slot = CMapMeta::createFromMapSet(*set, getImages(set->imagesName));
        }
    }
    // After a deferred load the flag is true, so the first reload restores the textures and an
    // unload before it does nothing.
    unloaded = deferLoad;
}

void CellResource::clear() {
    // Definitions point at the tile groups: they go first.
    for (auto& byImages : spriteMetas)
        for (auto& entry : byImages.second) delete entry.second;
    spriteMetas.clear();
    for (auto& byImages : mapMetas)
        for (auto& entry : byImages.second) delete entry.second;
    mapMetas.clear();
    for (auto& entry : tiles) delete entry.second;
    tiles.clear();
    // The loader goes last. Sets returned by getImagesSet, findSpriteSet and getWorldSet come from
    // its tables, so those pointers must not be used after a clear.
    delete loader;
    loader = nullptr;
}

uint64_t CellResource::getMemorySize() {
    uint64_t total = 0;
    for (const auto& entry : tiles)
        if (entry.second) total += entry.second->getMemorySize();
    return total;
}

void CellResource::unload() {
    // Groups are told to unload only on the change from loaded to unloaded; a second call in a row
    // leaves them alone.
    if (!unloaded)
        for (const auto& entry : tiles)
            if (entry.second) entry.second->unload();
    unloaded = true;
}

void CellResource::reload() {
    // Likewise, restore runs only after an unload or a deferred load.
    if (!unloaded) return;
    for (const auto& entry : tiles)
        if (entry.second) entry.second->restore();
    unloaded = false;
}

bool CellResource::isUnloaded() { return unloaded; }

// One group that cannot reload from files makes the whole answer false; a resource without groups
// answers true.
bool CellResource::isFileBacked() {
    for (const auto& entry : tiles)
        if (entry.second && !entry.second->isFileBacked()) return false;
    return true;
}

void CellResource::notifyUse() {
    if (listener)
        listener->onResourceUsed(this);
    else
        sg2d::SGLogDebug("out of control resource");
}

// The listener is borrowed: clear and the destructor leave it alone, so it must outlive its use
// here or be replaced with null.
void CellResource::setListener(ResourceListener* l) { listener = l; }

ITiles* CellResource::getImages(const std::string& name) {
    auto it = tiles.find(name);
    return it == tiles.end() ? nullptr : it->second;
}

ImagesSet* CellResource::getImagesSet(const std::string& name) const {
    if (!loader) return nullptr;
    auto it = loader->images.find(name);
    return it == loader->images.end() ? nullptr : it->second;
}

SpriteSet* CellResource::findSpriteSet(const std::string& name) const {
    return loader ? findFirst(loader->sprites, name) : nullptr;
}

WorldSet* CellResource::getWorldSet(const std::string& name) const {
    if (!loader) return nullptr;
    auto it = loader->worlds.find(name);
    return it == loader->worlds.end() ? nullptr : it->second;
}

CSpriteMeta* CellResource::getSpriteMeta(const std::string& imagesName, const std::string& name) const {
    return lookup2(spriteMetas, imagesName, name);
}

CSpriteMeta* CellResource::findSpriteMeta(const std::string& name) const { return findFirst(spriteMetas, name); }

CMapMeta* CellResource::getMapMeta(const std::string& imagesName, const std::string& name) const {
    return lookup2(mapMetas, imagesName, name);
}

bool initCellResourceBIN(const std::string& path, CellResource* resource, int tag, bool deferLoad) {
    static const char* const kTitle = "initCellResourceBIN failed";
    int size = 0;
    unsigned char* bytes = loadFileData(path.c_str(), &size);
    if (!bytes || !resource) {
        // Reached also with bytes read but no resource, so the buffer must be freed; free accepts
        // null.
        std::free(bytes);
        sg2d::SGMessageBox(path.c_str(), kTitle);
        return false;
    }
    OutputLoader* loader;
    {
        // The block ends the stream's life before its buffer is freed. The loader therefore has to
        // finish reading within its constructor.
        ByteArrayInputStream stream(bytes, size);
        loader = new BINOutputLoader(&stream, path);
    }
    std::free(bytes);
    return adopt(loader, path, resource, tag, deferLoad, kTitle);
}

bool initCellResourceXML(const std::string& path, CellResource* resource, int tag, bool deferLoad) {
    static const char* const kTitle = "initCellResourceXML failed";
    OutputLoader* loader = loadWholeDocument(path);
    if (!loader || !resource) {
        // Covers a loaded document with no resource to receive it; deleting null does nothing.
        delete loader;
        sg2d::SGMessageBox(path.c_str(), kTitle);
        return false;
    }
    return adopt(loader, path, resource, tag, deferLoad, kTitle);
}

}  // namespace qv
