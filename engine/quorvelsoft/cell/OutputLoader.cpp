/*
 * Does the cell reading work that does not depend on the encoding: it tests records, files them by
 * name, drops them, and turns an image set into a tile group. The checkRecord overloads only read
 * their argument, so a record that fails before being filed still belongs to whoever built it.
 * Filing passes ownership to the maps, and from then on clearRecords is what frees the record,
 * called either by refuse or by the destructor. createImages works on one set and the reader's
 * directory, and does not touch the maps.
 */
#include "engine/quorvelsoft/cell/OutputLoader.h"

#include <cstdint>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cell/WorldSet.h"
#include "engine/quorvelsoft/celltiles/DirTilesClips.h"
#include "engine/quorvelsoft/celltiles/DirTilesGroup.h"
#include "engine/quorvelsoft/celltiles/DirTilesSplitGroup.h"

namespace qv {

OutputLoader::OutputLoader() = default;

OutputLoader::~OutputLoader() { clearRecords(); }

bool OutputLoader::getDefaultTile() const { return defaultTile; }

bool OutputLoader::getDefaultGroup() const { return defaultGroup; }

std::string OutputLoader::getDefaultOutputFile() const { return defaultOutputFile; }

ITiles* OutputLoader::createImages(ImagesSet* set, int tag, bool deferLoad) {
    (void)tag;
    // A null set gives a null result, so a failed lookup can be passed straight in.
    if (!set) return nullptr;
    const std::string dir = getDirectory();
    // tile is tested before totalSplit, so a set with tile true and totalSplit 64 still becomes a
    // DirTilesClips. Only this branch adds an extension: name "hero" with outputFile "png" in
    // directory "d" gives "d/hero.png", while the other two pass "d/hero".
    if (set->tile) {
        auto* clips = new DirTilesClips(set, dir, dir + "/" + set->name + "." + set->outputFile);
        if (!deferLoad) clips->load();
        return clips;
    }
    // Zero and negative totalSplit both mean the picture is not cut into pieces.
    if (set->totalSplit < 1) {
        auto* group = new DirTilesGroup(set, dir, dir + "/" + set->name);
        if (!deferLoad) group->load();
        return group;
    }
    auto* split = new DirTilesSplitGroup(set, dir, dir + "/" + set->name);
    if (!deferLoad) split->load();
    return split;
}

void OutputLoader::fileImages(ImagesSet* set) {
    // operator[] adds a null slot for a new name, and deleting null does nothing, so first filing
    // and replacement share one path.
    ImagesSet*& slot = images[set->name];
    // Filing the same pointer again must not delete it, or the slot would keep a dangling record.
    if (slot != set) delete slot;
    slot = set;
}

void OutputLoader::fileSprite(SpriteSet* set) {
    // The key is the pair of image set and name, so a sprite "walk" of "hero" and one of "enemy"
    // coexist, while a second "walk" of "hero" replaces the first.
    SpriteSet*& slot = sprites[set->imagesName][set->name];
    if (slot != set) delete slot;
    slot = set;
}

void OutputLoader::fileMap(MapSet* set) {
    MapSet*& slot = maps[set->imagesName][set->name];
    if (slot != set) delete slot;
    slot = set;
}

void OutputLoader::fileWorld(WorldSet* set) {
    WorldSet*& slot = worlds[set->name];
    if (slot != set) delete slot;
    slot = set;
}

namespace {

template <typename List>
bool sized(const List& list, size_t n) {
    return list.size() == n;
}

// Every value of every inner list lies in [low, high).
bool valuesIn(const std::vector<std::vector<int32_t>>& lists, int64_t low, int64_t high) {
    // The bounds are 64-bit so that -1 and a list size compare with signed values without
    // wrapping. Empty lists pass; with low and high both 0, a single value fails.
    for (const auto& inner : lists)
        for (int32_t v : inner)
            if (v < low || v >= high) return false;
    return true;
}

template <typename T>
bool matrixShaped(const std::vector<std::vector<std::vector<T>>>& m, size_t layers, size_t rows,
                  size_t columns) {
    // Each level is measured before the next is entered. With zero layers the row and column sizes
    // are never looked at, so an empty matrix fits a map of 0 layers, 5 rows and 8 columns.
    if (m.size() != layers) return false;
    for (const auto& layer : m) {
        if (layer.size() != rows) return false;
        for (const auto& row : layer)
            if (row.size() != columns) return false;
    }
    return true;
}

// The result is constantly false, which lets a check record its reason and leave in one return
// statement.
bool fail(std::string& why, const std::string& name, const char* rule) {
    why = "set \"" + name + "\": " + rule;
    return false;
}

}  // namespace

bool OutputLoader::checkRecord(const ImagesSet& s, std::string& why) {
    // The sign is tested before the cast below, since -1 as size_t would be a huge length.
    if (s.clipCount < 0) return fail(why, s.name, "negative clip count");
    const size_t n = static_cast<size_t>(s.clipCount);
    if (!sized(s.clipX, n) || !sized(s.clipY, n) || !sized(s.clipWidth, n) ||
        !sized(s.clipHeight, n) || !sized(s.clipData, n))
        return fail(why, s.name, "clip lists do not match the clip count");
    return true;
}

bool OutputLoader::checkRecord(const SpriteSet& s, std::string& why) {
    // partX sets the length that the other ten part lists are measured against.
    const size_t parts = s.partX.size();
    if (!sized(s.partY, parts) || !sized(s.partZ, parts) || !sized(s.partTile, parts) ||
        !sized(s.partTrans, parts) || !sized(s.partAlpha, parts) || !sized(s.partRotate, parts) ||
        !sized(s.partScaleX, parts) || !sized(s.partScaleY, parts) ||
        !sized(s.partAnchorX, parts) || !sized(s.partAnchorY, parts))
        return fail(why, s.name, "part lists differ in length");
    // With 3 parts a frame may hold 0, 1 or 2; with no parts, every frame has to be empty.
    if (!valuesIn(s.frames, 0, static_cast<int64_t>(parts)))
        return fail(why, s.name, "a frame names a part that does not exist");
    const size_t boxes = s.cdMask.size();
    if (!sized(s.cdX1, boxes) || !sized(s.cdY1, boxes) || !sized(s.cdWidth, boxes) ||
        !sized(s.cdHeight, boxes))
        return fail(why, s.name, "collision box lists differ in length");
    if (!valuesIn(s.cdFrames, 0, static_cast<int64_t>(boxes)))
        return fail(why, s.name, "a collision frame names a box that does not exist");
    if (s.animateCount < 0) return fail(why, s.name, "negative animation count");
    const size_t anims = static_cast<size_t>(s.animateCount);
    // animateStepData may be missing altogether, but once it has entries it needs one per
    // animation.
    if (!sized(s.animateNames, anims) || !sized(s.animateFrames, anims) ||
        !sized(s.animateCdMap, anims) || !sized(s.animateCdAtk, anims) ||
        !sized(s.animateCdDef, anims) || !sized(s.animateCdExt, anims) ||
        !sized(s.animateAlpha, anims) ||
        !(s.animateStepData.empty() || sized(s.animateStepData, anims)))
        return fail(why, s.name, "animation lists do not match the animation count");
    // The outer lengths were matched above, so indexing each list by a stays in range.
    // animateFrames[a] gives the step count for that animation, and different animations may have
    // different counts.
    for (size_t a = 0; a < anims; ++a) {
        const size_t steps = s.animateFrames[a].size();
        if (!sized(s.animateCdMap[a], steps) || !sized(s.animateCdAtk[a], steps) ||
            !sized(s.animateCdDef[a], steps) || !sized(s.animateCdExt[a], steps) ||
            !sized(s.animateAlpha[a], steps) ||
            !(s.animateStepData.empty() || sized(s.animateStepData[a], steps)))
            return fail(why, s.name, "an animation's step lists differ in length");
    }
    if (!valuesIn(s.animateFrames, 0, static_cast<int64_t>(s.frames.size())))
        return fail(why, s.name, "an animation step names a frame that does not exist");
    // The lower bound is -1 because a step may have no collision frame: with 2 collision frames,
    // -1, 0 and 1 pass and 2 fails.
    const int64_t cdFrames = static_cast<int64_t>(s.cdFrames.size());
    if (!valuesIn(s.animateCdMap, -1, cdFrames) || !valuesIn(s.animateCdAtk, -1, cdFrames) ||
        !valuesIn(s.animateCdDef, -1, cdFrames) || !valuesIn(s.animateCdExt, -1, cdFrames))
        return fail(why, s.name, "an animation step names a collision frame that does not exist");
    return true;
}

bool OutputLoader::checkRecord(const MapSet& s, std::string& why) {
    if (s.xCount < 0 || s.yCount < 0 || s.layerCount < 0)
        return fail(why, s.name, "negative map size");
    const size_t parts = s.cdType.size();
    if (!sized(s.cdMask, parts) || !sized(s.cdX1, parts) || !sized(s.cdY1, parts) ||
        !sized(s.cdX2, parts) || !sized(s.cdY2, parts) || !sized(s.cdWidth, parts) ||
        !sized(s.cdHeight, parts))
        return fail(why, s.name, "collision lists differ in length");
    // The three casts rely on the sign test at the top. The shape is layers, then yCount rows,
    // then xCount columns.
    const size_t layers = static_cast<size_t>(s.layerCount);
    const size_t rows = static_cast<size_t>(s.yCount);
    const size_t columns = static_cast<size_t>(s.xCount);
    if (!matrixShaped(s.tileMatrix, layers, rows, columns) ||
        !matrixShaped(s.flipMatrix, layers, rows, columns) ||
        !matrixShaped(s.flagMatrix, layers, rows, columns))
        return fail(why, s.name, "cell matrices do not match the map size");
    return true;
}

bool OutputLoader::checkRecord(const WorldSet& s, std::string& why) {
    if (s.gridXCount < 0 || s.gridYCount < 0) return fail(why, s.name, "negative grid size");
    // Terrain is stored by column, so the outer list is measured against gridXCount and each inner
    // one against gridYCount.
    if (!sized(s.terrain, static_cast<size_t>(s.gridXCount)))
        return fail(why, s.name, "terrain does not match the grid");
    for (const auto& column : s.terrain)
        if (!sized(column, static_cast<size_t>(s.gridYCount)))
            return fail(why, s.name, "terrain does not match the grid");
    // Each unit carries its own map key, so code holding just the unit can find it again by index.
    for (const auto& [key, unit] : s.unitSprites)
        if (unit.index != key) return fail(why, s.name, "a sprite unit is filed under another index");
    for (const auto& [key, unit] : s.unitMaps)
        if (unit.index != key) return fail(why, s.name, "a map unit is filed under another index");
    for (const auto& [key, unit] : s.unitImages)
        if (unit.index != key) return fail(why, s.name, "an image unit is filed under another index");
    for (const auto& [key, unit] : s.regions)
        if (unit.index != key) return fail(why, s.name, "a region is filed under another index");
    for (const auto& [key, unit] : s.events)
        if (unit.index != key) return fail(why, s.name, "an event is filed under another index");
    for (const auto& [key, point] : s.waypoints) {
        if (point.index != key) return fail(why, s.name, "a waypoint is filed under another index");
        for (const auto& [to, target] : point.links) {
            auto found = s.waypoints.find(to);
            // Comparing addresses, not indices, also rejects a pointer to an equally numbered
            // waypoint of another world. It works because std::map elements keep their address
            // while other entries are added.
            if (found == s.waypoints.end() || &found->second != target)
                return fail(why, s.name, "a waypoint links outside its world");
        }
    }
    return true;
}

// Emptying each map after its deletes makes a repeated call harmless, as when the destructor runs
// after refuse.
void OutputLoader::clearRecords() {
    for (auto& entry : images) delete entry.second;
    images.clear();
    for (auto& byImages : sprites)
        for (auto& entry : byImages.second) delete entry.second;
    sprites.clear();
    for (auto& byImages : maps)
        for (auto& entry : byImages.second) delete entry.second;
    maps.clear();
    for (auto& entry : worlds) delete entry.second;
    worlds.clear();
}

void OutputLoader::refuse(const char* reader, const std::string& reason) {
    // getPath is pure virtual in this class, so refuse may run from a derived constructor's body
    // onwards, but not from this class's own constructor or destructor.
    sg2d::SGLog("qv::%s: %s refused: %s", reader, getPath().c_str(), reason.c_str());
    clearRecords();
    defaultOutputFile.clear();
    defaultTile = false;
    defaultGroup = false;
    valid = false;
}

}  // namespace qv
