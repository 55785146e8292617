// The tile group of an image set whose clips all lie in one picture file,
// directory/name.outputFile, next to the project file. It can be made
// without a texture and loaded later; after the first load, unload and
// restore release and bring back the texture's GPU memory.
//
//   auto* tiles = new qv::DirTilesGroup(set, "res://maps", "res://maps/hero");
//   tiles->load();            // reads res://maps/hero.png for outputFile "png"
//   ...
//   tiles->unload();          // texture released, reloadable
//   tiles->reload();          // back (the same as restore())
#pragma once

#include <string>

#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/graphics/TilesGroup.h"

namespace qv {

class DirTilesGroup : public TilesGroup {
public:
    // Copies the set (null gives an empty group). No texture until load.
    DirTilesGroup(const ImagesSet* set, const std::string& directory, const std::string& displayName);
    ~DirTilesGroup() override;

    // When loaded: releases the texture (kept reloadable); otherwise nothing.
    void unload() override;
    // When loaded: the texture reloads once; otherwise the first load.
    void restore() override;
    bool isFileBacked() override { return true; }
    // Reads the picture once; later calls do nothing.
    virtual void load();

    void reload() { restore(); }
    bool isLoaded() const { return loaded; }
    const ImagesSet& getSet() const { return set; }
    const std::string& getFilePath() const { return filePath; }

protected:
    ImagesSet set;
    std::string filePath;
    bool loaded = false;
};

}  // namespace qv
