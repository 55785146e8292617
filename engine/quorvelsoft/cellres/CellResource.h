// One loaded editor project file: a tile group per image set (owning its
// textures), a sprite definition per sprite set, a map definition per map
// set, and the reader that produced them, kept for its world sets. Nodes
// hold plain pointers to the definitions and tile groups, which live as long
// as the resource; unload / reload release and bring back the textures
// without touching the definitions.
//
//   qv::CellResource* r = new qv::CellResource();
//   if (qv::initCellResourceBIN("res://hero/output/actor.bin", r, 0, false)) {
//       qv::CSpriteMeta* hero = r->findSpriteMeta("hero");
//       ...
//   }
//   r->clear();
//   delete r;
//
// The resource has no lock of its own: use it from one thread at a time.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace qv {

class OutputLoader;
class ITiles;
class CSpriteMeta;
class CMapMeta;
class ImagesSet;
class SpriteSet;
class WorldSet;
class ResourceListener;

class CellResource {
public:
    CellResource();
    // Clears what is left, so a resource is never destroyed holding records.
    virtual ~CellResource();
    CellResource(const CellResource&) = delete;
    CellResource& operator=(const CellResource&) = delete;

    // Builds the tile groups and definitions from the loader, which the
    // resource then owns. With deferLoad the tile groups get no textures
    // until the first reload.
    virtual void init(OutputLoader* loader, int tag, bool deferLoad);
    // Deletes tile groups, definitions and the loader.
    virtual void clear();
    // Texture bytes of all tile groups.
    virtual uint64_t getMemorySize();
    virtual void unload();
    virtual void reload();
    virtual bool isUnloaded();
    // True when every tile group can reload from its files.
    virtual bool isFileBacked();
    // Reports a use to the listener (logged when there is none).
    virtual void notifyUse();
    virtual void setListener(ResourceListener* listener);
    virtual ITiles* getImages(const std::string& name);

    OutputLoader* getLoader() const { return loader; }
    ResourceListener* getListener() const { return listener; }
    ImagesSet* getImagesSet(const std::string& name) const;
    // The first sprite set of that name, searching image sets in name order.
    SpriteSet* findSpriteSet(const std::string& name) const;
    WorldSet* getWorldSet(const std::string& name) const;
    CSpriteMeta* getSpriteMeta(const std::string& imagesName, const std::string& name) const;
    CSpriteMeta* findSpriteMeta(const std::string& name) const;
    CMapMeta* getMapMeta(const std::string& imagesName, const std::string& name) const;

    const std::map<std::string, ITiles*>& getTiles() const { return tiles; }

protected:
    OutputLoader* loader = nullptr;
    std::map<std::string, ITiles*> tiles;
    std::map<std::string, std::map<std::string, CSpriteMeta*>> spriteMetas;
    std::map<std::string, std::map<std::string, CMapMeta*>> mapMetas;
    bool unloaded = true;
    ResourceListener* listener = nullptr;
};

// Read a whole file into the resource. A file that cannot be read, or that
// its reader refuses (truncated, corrupt), shows a message box with the path
// ("initCellResourceBIN failed" / "initCellResourceXML failed"), leaves the
// resource empty and answers false.
[[nodiscard]] bool initCellResourceBIN(const std::string& path, CellResource* resource, int tag, bool deferLoad);
[[nodiscard]] bool initCellResourceXML(const std::string& path, CellResource* resource, int tag, bool deferLoad);

}  // namespace qv
