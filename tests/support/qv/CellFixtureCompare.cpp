/*
 * Compares cell records field by field and returns the first difference as text, or an empty
 * string when nothing differs. Two entry points walk whole sets: one takes two loaders, the other
 * a fixture's flat lists and a loader. Both check the defaults first, then images, sprites, maps
 * and worlds, and stop at the first record that differs. The comparison of a single record gathers
 * its result in a Diff. The options decide whether extra lines, step data and waypoint links
 * count, and are passed down unchanged.
 */
#include "tests/support/qv/CellFixtureCompare.h"

#include <sstream>

#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cell/OutputLoader.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cell/WorldSet.h"
#include "tests/support/qv/CellFixtureWriter.h"

namespace qvtest {

namespace {

// Serves whatever type has a stream operator; the overloads below take over where its output would
// mislead or where there is none.
template <typename T>
std::string show(const T& v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
// int8_t is a character type, so a stream would print the value 65 as "A"; to_string prints the
// number.
std::string show(int8_t v) { return std::to_string(v); }
// The quotes make an empty text or a trailing space visible in the message.
std::string show(const std::string& v) { return "\"" + v + "\""; }
// Has to stand below the overloads for int8_t and std::string: the call for an element finds only
// what is declared before this point, since argument lookup for these types does not search this
// namespace. Nested vectors come back to this same template. The elements 1 and 2 show as [1,2].
template <typename T>
std::string show(const std::vector<T>& v) {
    std::string out = "[";
    for (size_t k = 0; k < v.size(); ++k) out += (k ? "," : "") + show(v[k]);
    return out + "]";
}

// Collects the first difference under a record's name.
class Diff {
public:
    // `where` names the record and starts the message, as in "map hills/m1".
    explicit Diff(const std::string& where) : where_(where) {}

    // One T for both sides, so two fields of different types do not compile. The text is built
    // only for the first difference; later calls in a chain leave it alone. With xCount 3 against
    // 4 in "map hills/m1" it reads "map hills/m1.xCount: 3 != 4".
    template <typename T>
    Diff& field(const char* name, const T& a, const T& b) {
        if (first_.empty() && !(a == b))
            first_ = where_ + "." + name + ": " + show(a) + " != " + show(b);
        return *this;
    }
    // For a difference that is not one field's pair of values, such as a count or a set of keys.
    // It obeys the same rule: the first one stays.
    Diff& note(const std::string& text) {
        if (first_.empty()) first_ = where_ + ": " + text;
        return *this;
    }
    // Refers into this object, so a caller has to copy it before the Diff goes; the comparisons do
    // so by returning std::string.
    const std::string& str() const { return first_; }

private:
    std::string where_, first_;
};

// Turns the links into text so that field() can compare them. It tells whether a target is set,
// not which object it is, so worlds built apart can still match. Links to 2 and 5, the second
// without a target, give "2,5(null),".
template <typename Sprite>
std::string linkKeys(const Sprite& w) {
    std::string out;
    for (const auto& [to, target] : w.links) out += std::to_string(to) + (target ? "" : "(null)") + ",";
    return out;
}

}  // namespace

std::string CellFixtureCompare::images(const qv::ImagesSet& a, const qv::ImagesSet& b,
                                       const CellCompareOptions& o) {
    // The heading takes the name from `a` alone; when the names differ, the name field itself
    // shows both, unless the index differs too and is reported first.
    Diff d("images " + a.name);
    d.field("index", a.index, b.index).field("name", a.name, b.name);
    d.field("outputFile", a.outputFile, b.outputFile).field("tile", a.tile, b.tile);
    d.field("group", a.group, b.group).field("clipCount", a.clipCount, b.clipCount);
    d.field("clipX", a.clipX, b.clipX).field("clipY", a.clipY, b.clipY);
    d.field("clipWidth", a.clipWidth, b.clipWidth).field("clipHeight", a.clipHeight, b.clipHeight);
    d.field("clipData", a.clipData, b.clipData).field("imageInfo", a.imageInfo, b.imageInfo);
    // Checked only on request. The fields after it are compared either way.
    if (o.extraLines) d.field("extraLines", a.extraLines, b.extraLines);
    d.field("totalSplit", a.totalSplit, b.totalSplit);
    d.field("allWidth", a.allWidth, b.allWidth).field("allHeight", a.allHeight, b.allHeight);
    return d.str();
}

std::string CellFixtureCompare::sprite(const qv::SpriteSet& a, const qv::SpriteSet& b,
                                       const CellCompareOptions& o) {
    // A sprite is named by its images name and its own, since the loader keeps sprites under both.
    Diff d("sprite " + a.imagesName + "/" + a.name);
    d.field("index", a.index, b.index).field("name", a.name, b.name);
    d.field("imagesName", a.imagesName, b.imagesName);
    d.field("partX", a.partX, b.partX).field("partY", a.partY, b.partY).field("partZ", a.partZ, b.partZ);
    d.field("partTile", a.partTile, b.partTile).field("partTrans", a.partTrans, b.partTrans);
    d.field("partAlpha", a.partAlpha, b.partAlpha).field("partRotate", a.partRotate, b.partRotate);
    d.field("partScaleX", a.partScaleX, b.partScaleX).field("partScaleY", a.partScaleY, b.partScaleY);
    d.field("partAnchorX", a.partAnchorX, b.partAnchorX);
    d.field("partAnchorY", a.partAnchorY, b.partAnchorY);
    d.field("complexMode", a.complexMode, b.complexMode).field("frames", a.frames, b.frames);
    d.field("cdMask", a.cdMask, b.cdMask).field("cdX1", a.cdX1, b.cdX1).field("cdY1", a.cdY1, b.cdY1);
    d.field("cdWidth", a.cdWidth, b.cdWidth).field("cdHeight", a.cdHeight, b.cdHeight);
    d.field("cdFrames", a.cdFrames, b.cdFrames).field("animateCount", a.animateCount, b.animateCount);
    d.field("animateNames", a.animateNames, b.animateNames);
    d.field("animateFrames", a.animateFrames, b.animateFrames);
    d.field("animateCdMap", a.animateCdMap, b.animateCdMap);
    d.field("animateCdAtk", a.animateCdAtk, b.animateCdAtk);
    d.field("animateCdDef", a.animateCdDef, b.animateCdDef);
    d.field("animateCdExt", a.animateCdExt, b.animateCdExt);
    d.field("animateAlpha", a.animateAlpha, b.animateAlpha);
    // The one sprite field that depends on the options; without stepData a difference in it goes
    // unreported.
    if (o.stepData) d.field("animateStepData", a.animateStepData, b.animateStepData);
    d.field("appendData", a.appendData, b.appendData);
    return d.str();
}

std::string CellFixtureCompare::map(const qv::MapSet& a, const qv::MapSet& b, const CellCompareOptions& o) {
    // Named by both keys, as the sprites are, so equal map names under different images can be
    // told apart in a message.
    Diff d("map " + a.imagesName + "/" + a.name);
    d.field("index", a.index, b.index).field("name", a.name, b.name);
    d.field("imagesName", a.imagesName, b.imagesName);
    d.field("xCount", a.xCount, b.xCount).field("yCount", a.yCount, b.yCount);
    d.field("cellW", a.cellW, b.cellW).field("cellH", a.cellH, b.cellH);
    d.field("layerCount", a.layerCount, b.layerCount);
    d.field("cdType", a.cdType, b.cdType).field("cdMask", a.cdMask, b.cdMask);
    d.field("cdX1", a.cdX1, b.cdX1).field("cdY1", a.cdY1, b.cdY1);
    d.field("cdX2", a.cdX2, b.cdX2).field("cdY2", a.cdY2, b.cdY2);
    d.field("cdWidth", a.cdWidth, b.cdWidth).field("cdHeight", a.cdHeight, b.cdHeight);
    d.field("tileMatrix", a.tileMatrix, b.tileMatrix);
    d.field("flipMatrix", a.flipMatrix, b.flipMatrix);
    d.field("flagMatrix", a.flagMatrix, b.flagMatrix);
    if (o.extraLines) d.field("extraLines", a.extraLines, b.extraLines);
    return d.str();
}

std::string CellFixtureCompare::world(const qv::WorldSet& a, const qv::WorldSet& b,
                                      const CellCompareOptions& o) {
    // One Diff serves the world's own fields and all its units. The blocks below still run after a
    // difference is found, but cannot replace its text, so the order of the blocks decides which
    // difference is reported.
    Diff d("world " + a.name);
    d.field("index", a.index, b.index).field("name", a.name, b.name);
    d.field("gridXCount", a.gridXCount, b.gridXCount).field("gridYCount", a.gridYCount, b.gridYCount);
    d.field("gridW", a.gridW, b.gridW).field("gridH", a.gridH, b.gridH);
    d.field("width", a.width, b.width).field("height", a.height, b.height);
    d.field("data", a.data, b.data).field("terrain", a.terrain, b.terrain);

    // Notes a difference in the keys and returns true, which makes the caller skip its loop over
    // the units. That loop looks up each key of `a` in `b` with at(), which throws for a missing
    // key, so it may run only when both have the same keys.
    auto keysDiffer = [&](const char* what, const auto& ma, const auto& mb) {
        if (ma.size() != mb.size()) {
            d.note(std::string(what) + " count " + std::to_string(ma.size()) + " != " +
                   std::to_string(mb.size()));
            return true;
        }
        // The sizes are equal here, so testing one iterator for the end is enough for both.
        // Walking in step needs both maps to give their keys in the same order, as sorted maps do.
        for (auto ia = ma.begin(), ib = mb.begin(); ia != ma.end(); ++ia, ++ib)
            if (ia->first != ib->first) {
                d.note(std::string(what) + " keys differ");
                return true;
            }
        return false;
    };
    if (!keysDiffer("unitSprites", a.unitSprites, b.unitSprites))
        for (const auto& [k, u] : a.unitSprites) {
            const auto& v = b.unitSprites.at(k);
            // The prefix tells the kind of unit in the message, as in "world w.sprite.x: 3 != 4"
            // for a world named w. The unit's key is not part of it.
            d.field("sprite.index", u.index, v.index).field("sprite.sprName", u.sprName, v.sprName);
            d.field("sprite.id", u.id, v.id).field("sprite.images", u.images, v.images);
            d.field("sprite.animateId", u.animateId, v.animateId);
            d.field("sprite.frameId", u.frameId, v.frameId).field("sprite.x", u.x, v.x);
            d.field("sprite.y", u.y, v.y).field("sprite.priority", u.priority, v.priority);
            d.field("sprite.sprData", u.sprData, v.sprData);
        }
    if (!keysDiffer("unitMaps", a.unitMaps, b.unitMaps))
        for (const auto& [k, u] : a.unitMaps) {
            const auto& v = b.unitMaps.at(k);
            d.field("map.index", u.index, v.index).field("map.mapName", u.mapName, v.mapName);
            d.field("map.id", u.id, v.id).field("map.images", u.images, v.images);
            d.field("map.x", u.x, v.x).field("map.y", u.y, v.y);
            d.field("map.priority", u.priority, v.priority).field("map.data", u.data, v.data);
        }
    if (!keysDiffer("unitImages", a.unitImages, b.unitImages))
        for (const auto& [k, u] : a.unitImages) {
            const auto& v = b.unitImages.at(k);
            d.field("image.index", u.index, v.index).field("image.imgName", u.imgName, v.imgName);
            d.field("image.id", u.id, v.id).field("image.tileId", u.tileId, v.tileId);
            d.field("image.anchor", u.anchor, v.anchor).field("image.trans", u.trans, v.trans);
            d.field("image.x", u.x, v.x).field("image.y", u.y, v.y);
            d.field("image.priority", u.priority, v.priority);
            d.field("image.imgData", u.imgData, v.imgData);
        }
    if (!keysDiffer("waypoints", a.waypoints, b.waypoints))
        for (const auto& [k, u] : a.waypoints) {
            const auto& v = b.waypoints.at(k);
            d.field("waypoint.index", u.index, v.index).field("waypoint.x", u.x, v.x);
            d.field("waypoint.y", u.y, v.y).field("waypoint.pathData", u.pathData, v.pathData);
            // The path data above is always compared; the resolved links only when the options ask
            // for them.
            if (o.links) d.field("waypoint.links", linkKeys(u), linkKeys(v));
        }
    if (!keysDiffer("regions", a.regions, b.regions))
        for (const auto& [k, u] : a.regions) {
            const auto& v = b.regions.at(k);
            d.field("region.index", u.index, v.index).field("region.x", u.x, v.x);
            d.field("region.y", u.y, v.y).field("region.width", u.width, v.width);
            d.field("region.height", u.height, v.height);
            d.field("region.regionData", u.regionData, v.regionData);
        }
    if (!keysDiffer("events", a.events, b.events))
        for (const auto& [k, u] : a.events) {
            const auto& v = b.events.at(k);
            d.field("event.index", u.index, v.index).field("event.id", u.id, v.id);
            d.field("event.eventName", u.eventName, v.eventName);
            d.field("event.eventFile", u.eventFile, v.eventFile);
            d.field("event.x", u.x, v.x).field("event.y", u.y, v.y);
            d.field("event.eventData", u.eventData, v.eventData);
        }
    return d.str();
}

namespace {

// Equal sizes, and each key of `a` found in `b`, mean the same set of keys, so no second pass over
// `b` is needed. `each` compares one pair of records and returns its difference; the first text
// that is not empty ends the walk.
template <typename Map, typename Each>
std::string compareFlat(const char* what, const Map& a, const Map& b, Each each) {
    if (a.size() != b.size())
        return std::string(what) + " count " + std::to_string(a.size()) + " != " + std::to_string(b.size());
    for (const auto& [key, ra] : a) {
        auto found = b.find(key);
        if (found == b.end()) return std::string(what) + " \"" + key + "\" missing";
        // Must come before the records are dereferenced below. A null is reported even when both
        // sides have one.
        if (!ra || !found->second) return std::string(what) + " \"" + key + "\" is null";
        std::string d = each(*ra, *found->second);
        if (!d.empty()) return d;
    }
    return "";
}

// For records kept under an images name and then their own name. The outer keys are matched here,
// and each inner map is handed to compareFlat. A message about the outer level says "images-name
// count" or "under", which tells it from one about the inner level.
template <typename Map, typename Each>
std::string compareNested(const char* what, const Map& a, const Map& b, Each each) {
    if (a.size() != b.size())
        return std::string(what) + " images-name count " + std::to_string(a.size()) + " != " +
               std::to_string(b.size());
    for (const auto& [key, inner] : a) {
        auto found = b.find(key);
        if (found == b.end()) return std::string(what) + " under \"" + key + "\" missing";
        std::string d = compareFlat(what, inner, found->second, each);
        if (!d.empty()) return d;
    }
    return "";
}

}  // namespace

std::string CellFixtureCompare::loaders(const qv::OutputLoader& a, const qv::OutputLoader& b,
                                        const CellCompareOptions& o) {
    Diff d("loader");
    d.field("defaultOutputFile", a.defaultOutputFile, b.defaultOutputFile);
    d.field("defaultTile", a.defaultTile, b.defaultTile);
    d.field("defaultGroup", a.defaultGroup, b.defaultGroup);
    if (!d.str().empty()) return d.str();
    // From here each step runs only while `r` is empty, so the first difference found is the one
    // returned. The lambdas carry `o` along, because compareFlat and compareNested pass just the
    // two records.
    std::string r = compareFlat("images", a.images, b.images,
                                [&](const qv::ImagesSet& x, const qv::ImagesSet& y) { return images(x, y, o); });
    if (r.empty())
        r = compareNested("sprites", a.sprites, b.sprites,
                          [&](const qv::SpriteSet& x, const qv::SpriteSet& y) { return sprite(x, y, o); });
    if (r.empty())
        r = compareNested("maps", a.maps, b.maps,
                          [&](const qv::MapSet& x, const qv::MapSet& y) { return map(x, y, o); });
    if (r.empty())
        r = compareFlat("worlds", a.worlds, b.worlds,
                        [&](const qv::WorldSet& x, const qv::WorldSet& y) { return world(x, y, o); });
    return r;
}

// The fixture's records are passed as the first side, so in a message the written value stands
// left of "!=" and the loaded one right.
std::string CellFixtureCompare::fixture(const CellFixture& f, const qv::OutputLoader& l,
                                        const CellCompareOptions& o) {
    Diff d("loader");
    d.field("defaultOutputFile", f.defaultOutputFile, l.defaultOutputFile);
    d.field("defaultTile", f.defaultTile, l.defaultTile);
    d.field("defaultGroup", f.defaultGroup, l.defaultGroup);
    if (!d.str().empty()) return d.str();
    // With distinct names in the fixture, an equal count and a successful lookup for each name
    // leave no room for an extra loaded record.
    if (l.images.size() != f.images.size()) return "images count differs";
    for (const auto& s : f.images) {
        auto it = l.images.find(s->name);
        if (it == l.images.end()) return "images \"" + s->name + "\" missing";
        std::string r = images(*s, *it->second, o);
        if (!r.empty()) return r;
    }
    // The fixture lists sprites and maps flat, while the loader groups them by images name, so the
    // inner sizes are added up first: groups of 3 and 1 sprites match a fixture of 4.
    size_t sprites = 0, maps = 0;
    for (const auto& [k, inner] : l.sprites) sprites += inner.size();
    for (const auto& [k, inner] : l.maps) maps += inner.size();
    if (sprites != f.sprites.size()) return "sprite count differs";
    if (maps != f.maps.size()) return "map count differs";
    for (const auto& s : f.sprites) {
        auto outer = l.sprites.find(s->imagesName);
        // The order matters: `outer` may be used only once it is known not to be the end, and the
        // count() test keeps the at() below from throwing.
        if (outer == l.sprites.end() || !outer->second.count(s->name))
            return "sprite \"" + s->name + "\" missing";
        std::string r = sprite(*s, *outer->second.at(s->name), o);
        if (!r.empty()) return r;
    }
    for (const auto& s : f.maps) {
        auto outer = l.maps.find(s->imagesName);
        if (outer == l.maps.end() || !outer->second.count(s->name)) return "map \"" + s->name + "\" missing";
        std::string r = map(*s, *outer->second.at(s->name), o);
        if (!r.empty()) return r;
    }
    // Worlds are keyed by their own name alone, like images, so the sizes compare directly without
    // a sum.
    if (l.worlds.size() != f.worlds.size()) return "world count differs";
    for (const auto& s : f.worlds) {
        auto it = l.worlds.find(s->name);
        if (it == l.worlds.end()) return "world \"" + s->name + "\" missing";
        std::string r = world(*s, *it->second, o);
        if (!r.empty()) return r;
    }
    return "";
}

}  // namespace qvtest
