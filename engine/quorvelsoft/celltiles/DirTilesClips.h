// The tile group of an image set stored one picture per clip in a folder
// named after the set: directory/name/I.outputFile for clip I. A clip of
// zero (or negative) width or height never gets a texture. The group's size
// is the extent of all its clips. Map nodes unload and reload the clip
// textures one by one as their view moves.
//
//   auto* tiles = new qv::DirTilesClips(set, "res://maps", "res://maps/hero.png");
//   tiles->load();   // res://maps/hero/0.png, res://maps/hero/1.png, ...
#pragma once

#include <string>

#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/graphics/TilesClips.h"

namespace qv {

class DirTilesClips : public TilesClips {
public:
    // Copies the set (null gives an empty group). No textures until load.
    DirTilesClips(const ImagesSet* set, const std::string& directory, const std::string& displayName);
    ~DirTilesClips() override;

    void unload() override;
    void restore() override;
    bool isFileBacked() override { return true; }
    // Reads every clip's picture once; a missing one leaves that clip's
    // texture without content.
    virtual void load();

    void reload() { restore(); }
    bool isLoaded() const { return loaded; }
    const ImagesSet& getSet() const { return set; }
    const std::string& getDirectory() const { return directory; }

protected:
    ImagesSet set;
    std::string directory;
    bool loaded = false;
};

}  // namespace qv
