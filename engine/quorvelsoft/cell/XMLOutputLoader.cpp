#include "engine/quorvelsoft/cell/XMLOutputLoader.h"

#include <cstdint>
#include <exception>
#include <memory>

#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cell/WorldSet.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/text/XMLNode.h"

namespace qv {

namespace {

using Items = std::vector<std::string>;
using Rows = std::vector<Items>;

// Counts in a document are not backed by bytes (undescribed clips and layers
// stay 0), so they get fixed ceilings instead.
constexpr int64_t kMaxCount = int64_t{1} << 18;
constexpr int64_t kMaxCells = int64_t{1} << 22;

int anchorCode(const std::string& name) {
    static const char* const kNames[] = {"L_T", "C_T", "R_T", "L_C", "C_C",
                                         "R_C", "L_B", "C_B", "R_B"};
    for (int i = 0; i < 9; ++i)
        if (name == kNames[i]) return i;
    return 0;
}

int transCode(const std::string& name) {
    static const char* const kNames[] = {"NONE",   "R_90",  "R_180",  "R_270",
                                         "MIRROR", "MR_90", "MR_180", "MR_270"};
    for (int i = 0; i < 8; ++i)
        if (name == kNames[i]) return i;
    return 0;
}

Items commaList(const std::string& text) { return split(text, ","); }

bool rejectElement(std::string& why, const std::string& element, const std::string& name,
            const std::string& rule) {
    why = element + " \"" + name + "\": " + rule;
    return false;
}

// A count attribute: a number from 0 to the ceiling.
bool readCount(XMLNode* node, const char* attr, int32_t& out, std::string& why,
               const std::string& element, const std::string& name) {
    const int v = node->getAttributeInt(attr);
    if (v < 0 || v > kMaxCount)
        return rejectElement(why, element, name, std::string("bad ") + attr + " \"" + node->getAttribute(attr) + "\"");
    out = v;
    return true;
}

// An element index that must lie in [0, count).
bool readIndex(XMLNode* node, size_t count, int32_t& out, std::string& why,
               const std::string& element, const std::string& name, const char* child) {
    const int v = node->getAttributeInt("index");
    if (v < 0 || static_cast<size_t>(v) >= count)
        return rejectElement(why, element, name,
                      std::string(child) + " index \"" + node->getAttribute("index") + "\" out of range");
    out = v;
    return true;
}

// The first n items of a comma list, by the int rule.
bool intItems(const std::string& text, int32_t n, std::vector<int32_t>& out) {
    const Items items = commaList(text);
    if (n < 0 || items.size() < static_cast<size_t>(n)) return false;
    out.resize(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) out[static_cast<size_t>(k)] = toInt(items[static_cast<size_t>(k)]);
    return true;
}

}  // namespace

XMLOutputLoader::XMLOutputLoader(XMLNode* root, const std::string& path_) : path(path_) {
    const size_t slash = path.rfind('/');
    directory = slash == std::string::npos ? path : path.substr(0, slash);
    parse(root);
}

XMLOutputLoader::~XMLOutputLoader() = default;

std::string XMLOutputLoader::getPath() const { return path; }

std::string XMLOutputLoader::getDirectory() const { return directory; }

Rows XMLOutputLoader::splitRows(const std::string& text) {
    Rows rows;
    for (const std::string& piece : split(replaceAll(text, "{", ""), "},"))
        rows.push_back(commaList(trim(piece)));
    return rows;
}

bool XMLOutputLoader::splitCounted(const std::string& text, Items& items) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t comma = text.find(',', pos);
        const std::string field = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        pos = comma == std::string::npos ? text.size() : comma + 1;
        const int n = toInt(field);
        if (n < 0) return false;
        const size_t left = text.size() - pos;
        if (left > static_cast<size_t>(n)) {
            items.push_back(text.substr(pos, static_cast<size_t>(n)));
            pos += static_cast<size_t>(n) + 1;  // the separator after the item
        } else {
            items.push_back(text.substr(pos));
            pos = text.size();
        }
    }
    return true;
}

void XMLOutputLoader::parse(XMLNode* root) {
    // Every size is bounded before it is allocated; should memory still run
    // out, the document is refused rather than the failure leaving the module.
    try {
        read(root);
    } catch (const std::exception& e) {
        refuse("XMLOutputLoader", e.what());
    }
}

void XMLOutputLoader::read(XMLNode* root) {
    static const char kReader[] = "XMLOutputLoader";
    clearRecords();
    if (!root) {
        refuse(kReader, "no document");
        return;
    }
    std::string why;
    for (XMLNode* child : root->children) {
        const std::string& name = child->name;
        bool ok = true;
        if (name == "IMAGE_TYPE") {
            defaultOutputFile = child->getText();
        } else if (name == "IMAGE_TILE") {
            defaultTile = child->getTextBool();
        } else if (name == "IMAGE_GROUP") {
            defaultGroup = child->getTextBool();
        } else if (name == "level") {
            ok = readLevel(child, why);
        } else if (name == "resource") {
            ok = readResource(child, why);
        }
        if (!ok) {
            refuse(kReader, why);
            return;
        }
    }
}

bool XMLOutputLoader::readLevel(XMLNode* level, std::string& why) {
    for (XMLNode* child : level->children)
        if (child->name == "world" && !readWorld(child, why)) return false;
    return true;
}

bool XMLOutputLoader::readResource(XMLNode* resource, std::string& why) {
    for (XMLNode* child : resource->children) {
        bool ok = true;
        if (child->name == "images") ok = readImages(child, why);
        else if (child->name == "map") ok = readMap(child, why);
        else if (child->name == "sprite") ok = readSprite(child, why);
        if (!ok) return false;
    }
    return true;
}

bool XMLOutputLoader::readImages(XMLNode* e, std::string& why) {
    static const char kWhat[] = "images";
    auto s = std::make_unique<ImagesSet>(e->getAttributeInt("index"), e->getAttribute("name"));
    s->outputFile = e->getAttribute("output_file");
    if (s->outputFile.empty()) s->outputFile = defaultOutputFile;
    const std::string type = e->getAttribute("output_type");
    if (!type.empty()) {
        if (type.find("tile") != std::string::npos) s->tile = true;
        else if (type.find("group") != std::string::npos) s->group = true;
    } else {
        s->tile = defaultTile;
        s->group = defaultGroup;
    }
    if (e->hasAttribute("all_width")) s->allWidth = e->getAttributeInt("all_width");
    if (e->hasAttribute("all_height")) s->allHeight = e->getAttributeInt("all_height");
    if (e->hasAttribute("total_split")) s->totalSplit = e->getAttributeInt("total_split");
    if (XMLNode* info = e->findChild("ImageInfo")) s->imageInfo = info->getText();

    if (!readCount(e, "size", s->clipCount, why, kWhat, s->name)) return false;
    const size_t n = static_cast<size_t>(s->clipCount);
    s->clipX.assign(n, 0);
    s->clipY.assign(n, 0);
    s->clipWidth.assign(n, 0);
    s->clipHeight.assign(n, 0);
    s->clipData.assign(n, std::string());
    for (XMLNode* c : e->children) {
        if (c->name != "clip") continue;
        int32_t i = 0;
        if (!readIndex(c, n, i, why, kWhat, s->name, "clip")) return false;
        const size_t k = static_cast<size_t>(i);
        s->clipX[k] = c->getAttributeInt("x");
        s->clipY[k] = c->getAttributeInt("y");
        s->clipWidth[k] = c->getAttributeInt("width");
        s->clipHeight[k] = c->getAttributeInt("height");
        s->clipData[k] = c->getAttribute("data");
    }
    if (!checkRecord(*s, why)) return false;
    fileImages(s.release());
    return true;
}

bool XMLOutputLoader::readMap(XMLNode* e, std::string& why) {
    static const char kWhat[] = "map";
    auto s = std::make_unique<MapSet>(e->getAttributeInt("index"), e->getAttribute("name"));
    s->imagesName = e->getAttribute("images_name");
    s->cellW = e->getAttributeInt("cellw");
    s->cellH = e->getAttributeInt("cellh");
    int32_t parts = 0;
    if (!readCount(e, "xcount", s->xCount, why, kWhat, s->name) ||
        !readCount(e, "ycount", s->yCount, why, kWhat, s->name) ||
        !readCount(e, "layer_count", s->layerCount, why, kWhat, s->name) ||
        !readCount(e, "cd_part_count", parts, why, kWhat, s->name))
        return false;
    if (s->layerCount > MapSet::kMaxLayers) return rejectElement(why, kWhat, s->name, "too many layers");
    const size_t layers = static_cast<size_t>(s->layerCount);
    const size_t height = static_cast<size_t>(s->yCount);
    const size_t width = static_cast<size_t>(s->xCount);
    // The grid itself is bounded even without layers: the map definition
    // is sized from it.
    if (int64_t{s->layerCount} * s->yCount > kMaxCount || int64_t{s->xCount} * s->yCount > kMaxCells ||
        int64_t{s->layerCount} * s->yCount * s->xCount > kMaxCells)
        return rejectElement(why, kWhat, s->name, "too many cells");

    const size_t k = static_cast<size_t>(parts);
    for (auto* list : {&s->cdType, &s->cdMask, &s->cdX1, &s->cdY1, &s->cdX2, &s->cdY2,
                       &s->cdWidth, &s->cdHeight})
        list->assign(k, 0);
    // Only rows that exist are sized: without layers or rows the column
    // count bounds nothing.
    if (layers > 0 && height > 0) {
        const std::vector<std::vector<int32_t>> blank(height, std::vector<int32_t>(width, 0));
        s->tileMatrix.assign(layers, blank);
        s->flipMatrix.assign(layers, blank);
        s->flagMatrix.assign(layers, blank);
    } else {
        s->tileMatrix.assign(layers, {});
        s->flipMatrix.assign(layers, {});
        s->flagMatrix.assign(layers, {});
    }

    for (XMLNode* c : e->children) {
        if (c->name == "cd_part") {
            int32_t i = 0;
            if (!readIndex(c, k, i, why, kWhat, s->name, "cd_part")) return false;
            const size_t p = static_cast<size_t>(i);
            s->cdType[p] = 1;  // this encoding only has rectangles
            s->cdMask[p] = c->getAttributeInt("mask");
            s->cdX1[p] = c->getAttributeInt("x1");
            s->cdY1[p] = c->getAttributeInt("y1");
            s->cdX2[p] = c->getAttributeInt("x2");
            s->cdY2[p] = c->getAttributeInt("y2");
            s->cdWidth[p] = c->getAttributeInt("width");
            s->cdHeight[p] = c->getAttributeInt("height");
        } else if (c->name == "layer") {
            int32_t l = 0;
            if (!readIndex(c, layers, l, why, kWhat, s->name, "layer")) return false;
            static const char* const kAttrs[] = {"tile_matrix", "flip_matrix", "flag_matrix"};
            std::vector<std::vector<std::vector<int32_t>>>* matrices[] = {
                &s->tileMatrix, &s->flipMatrix, &s->flagMatrix};
            for (int m = 0; m < 3; ++m) {
                const Rows rows = splitRows(c->getAttribute(kAttrs[m]));
                if (rows.size() < height)
                    return rejectElement(why, kWhat, s->name, std::string(kAttrs[m]) + " has too few rows");
                auto& layer = (*matrices[m])[static_cast<size_t>(l)];
                for (size_t y = 0; y < height; ++y) {
                    if (rows[y].size() < width)
                        return rejectElement(why, kWhat, s->name, std::string(kAttrs[m]) + " has a short row");
                    for (size_t x = 0; x < width; ++x) layer[y][x] = toInt(rows[y][x]);
                }
            }
        }
    }
    if (!checkRecord(*s, why)) return false;
    fileMap(s.release());
    return true;
}

bool XMLOutputLoader::readSprite(XMLNode* e, std::string& why) {
    static const char kWhat[] = "sprite";
    auto s = std::make_unique<SpriteSet>(e->getAttributeInt("index"), e->getAttribute("name"));
    s->imagesName = e->getAttribute("images_name");
    int32_t parts = 0, frames = 0, boxes = 0, cdFrames = 0;
    if (!readCount(e, "scene_part_count", parts, why, kWhat, s->name) ||
        !readCount(e, "scene_frame_count", frames, why, kWhat, s->name) ||
        !readCount(e, "cd_part_count", boxes, why, kWhat, s->name) ||
        !readCount(e, "cd_frame_count", cdFrames, why, kWhat, s->name) ||
        !readCount(e, "animate_count", s->animateCount, why, kWhat, s->name))
        return false;
    s->complexMode = e->getAttributeBool("complexMode");

    const size_t p = static_cast<size_t>(parts);
    for (auto* list : {&s->partX, &s->partY, &s->partZ, &s->partAlpha, &s->partRotate,
                       &s->partScaleX, &s->partScaleY, &s->partAnchorX, &s->partAnchorY})
        list->assign(p, 0.0f);
    s->partTile.assign(p, 0);
    s->partTrans.assign(p, 0);
    s->frames.assign(static_cast<size_t>(frames), {});
    const size_t b = static_cast<size_t>(boxes);
    s->cdMask.assign(b, 0);
    for (auto* list : {&s->cdX1, &s->cdY1, &s->cdWidth, &s->cdHeight}) list->assign(b, 0.0f);
    s->cdFrames.assign(static_cast<size_t>(cdFrames), {});
    const size_t anims = static_cast<size_t>(s->animateCount);
    s->animateNames.assign(anims, std::string());
    for (auto* list : {&s->animateFrames, &s->animateCdMap, &s->animateCdAtk, &s->animateCdDef,
                       &s->animateCdExt})
        list->assign(anims, {});
    s->animateAlpha.assign(anims, {});

    if (XMLNode* append = e->findChild("Append")) {
        if (!splitCounted(append->getAttribute("data"), s->appendData))
            return rejectElement(why, kWhat, s->name, "Append data has a bad length field");
    }

    for (XMLNode* c : e->children) {
        int32_t i = 0;
        if (c->name == "scene_part") {
            if (!readIndex(c, p, i, why, kWhat, s->name, "scene_part")) return false;
            const size_t k = static_cast<size_t>(i);
            s->partTile[k] = c->getAttributeInt("tile");
            s->partX[k] = c->getAttributeFloat("x");
            s->partY[k] = c->getAttributeFloat("y");
            s->partZ[k] = c->getAttributeFloat("z");
            s->partTrans[k] = static_cast<int8_t>(c->getAttributeInt("trans"));
            s->partAlpha[k] = c->getAttributeFloat("alpha");
            s->partRotate[k] = c->getAttributeFloat("rotate");
            s->partScaleX[k] = c->getAttributeFloat("scaleX");
            s->partScaleY[k] = c->getAttributeFloat("scaleY");
            s->partAnchorX[k] = c->getAttributeFloat("anchorX");
            s->partAnchorY[k] = c->getAttributeFloat("anchorY");
        } else if (c->name == "scene_frame" || c->name == "cd_frame") {
            const bool scene = c->name == "scene_frame";
            auto& lists = scene ? s->frames : s->cdFrames;
            if (!readIndex(c, lists.size(), i, why, kWhat, s->name, scene ? "scene_frame" : "cd_frame"))
                return false;
            const int n = c->getAttributeInt("data_size");
            if (!intItems(c->getAttribute("data"), n, lists[static_cast<size_t>(i)]))
                return rejectElement(why, kWhat, s->name, "frame data shorter than its data_size");
        } else if (c->name == "cd_part") {
            if (!readIndex(c, b, i, why, kWhat, s->name, "cd_part")) return false;
            const size_t k = static_cast<size_t>(i);
            s->cdMask[k] = c->getAttributeInt("mask");
            s->cdX1[k] = c->getAttributeFloat("x1");
            s->cdY1[k] = c->getAttributeFloat("y1");
            s->cdWidth[k] = c->getAttributeFloat("width");
            s->cdHeight[k] = c->getAttributeFloat("height");
        } else if (c->name == "frames") {
            Items names;
            if (!splitCounted(c->getAttribute("names"), names))
                return rejectElement(why, kWhat, s->name, "animation names have a bad length field");
            const Items counts = commaList(c->getAttribute("counts"));
            static const char* const kRows[] = {"animates", "cd_map", "cd_atk", "cd_def", "cd_ext"};
            std::vector<std::vector<int32_t>>* targets[] = {&s->animateFrames, &s->animateCdMap,
                                                            &s->animateCdAtk, &s->animateCdDef,
                                                            &s->animateCdExt};
            Rows rows[5];
            for (int m = 0; m < 5; ++m) rows[m] = splitRows(c->getAttribute(kRows[m]));
            const Rows alpha = splitRows(c->getAttribute("alpha"));
            if (counts.size() < anims)
                return rejectElement(why, kWhat, s->name, "fewer step counts than animations");
            for (size_t a = 0; a < anims; ++a) {
                s->animateNames[a] = a < names.size() ? names[a] : std::string();
                const int steps = toInt(counts[a]);
                if (steps < 0 || steps > kMaxCount)
                    return rejectElement(why, kWhat, s->name, "bad step count \"" + counts[a] + "\"");
                const size_t n = static_cast<size_t>(steps);
                for (int m = 0; m < 5; ++m) {
                    if (n > 0 && (rows[m].size() <= a || rows[m][a].size() < n))
                        return rejectElement(why, kWhat, s->name, std::string(kRows[m]) + " has too few steps");
                    auto& out = (*targets[m])[a];
                    out.resize(n);
                    for (size_t j = 0; j < n; ++j) out[j] = toInt(rows[m][a][j]);
                }
                if (n > 0 && (alpha.size() <= a || alpha[a].size() < n))
                    return rejectElement(why, kWhat, s->name, "alpha has too few steps");
                s->animateAlpha[a].resize(n);
                for (size_t j = 0; j < n; ++j) s->animateAlpha[a][j] = toFloat(alpha[a][j]);
            }
        }
    }
    if (!checkRecord(*s, why)) return false;
    fileSprite(s.release());
    return true;
}

bool XMLOutputLoader::readWorld(XMLNode* e, std::string& why) {
    static const char kWhat[] = "world";
    auto s = std::make_unique<WorldSet>(e->getAttributeInt("index"), e->getAttribute("name"));
    if (!readCount(e, "grid_x_count", s->gridXCount, why, kWhat, s->name) ||
        !readCount(e, "grid_y_count", s->gridYCount, why, kWhat, s->name))
        return false;
    s->gridW = e->getAttributeInt("grid_w");
    s->gridH = e->getAttributeInt("grid_h");
    s->width = e->getAttributeInt("width");
    s->height = e->getAttributeInt("height");
    s->data = e->getAttribute("data");

    const Items terrain = commaList(e->getAttribute("terrain"));
    const size_t columns = static_cast<size_t>(s->gridXCount);
    const size_t rows = static_cast<size_t>(s->gridYCount);
    if (terrain.size() < columns * rows) return rejectElement(why, kWhat, s->name, "terrain shorter than the grid");
    s->terrain.assign(columns, std::vector<int32_t>(rows, 0));
    size_t next = 0;
    for (size_t x = 0; x < columns; ++x)
        for (size_t y = 0; y < rows; ++y) s->terrain[x][y] = toInt(terrain[next++]);

    for (XMLNode* c : e->children) {
        const std::string& n = c->name;
        if (n == "unit_map") {
            WorldObjectMap u;
            u.index = c->getAttributeInt("index");
            u.mapName = c->getAttribute("map_name");
            u.id = c->getAttribute("id");
            u.x = c->getAttributeInt("x");
            u.y = c->getAttributeInt("y");
            u.priority = c->getAttributeInt("priority");
            u.images = c->getAttribute("images");
            u.data = c->getAttribute("data");
            s->unitMaps[u.index] = std::move(u);
        } else if (n == "unit_sprite") {
            WorldObjectSprite u;
            u.index = c->getAttributeInt("index");
            u.sprName = c->getAttribute("spr_name");
            u.id = c->getAttribute("id");
            u.animateId = c->getAttributeInt("animate_id");
            u.frameId = c->getAttributeInt("frame_id");
            u.x = c->getAttributeInt("x");
            u.y = c->getAttributeInt("y");
            u.priority = c->getAttributeInt("priority");
            u.images = c->getAttribute("images");
            u.sprData = c->getAttribute("spr_data");
            s->unitSprites[u.index] = std::move(u);
        } else if (n == "unit_image") {
            WorldObjectImage u;
            u.index = c->getAttributeInt("index");
            u.imgName = c->getAttribute("img_name");
            u.id = c->getAttribute("id");
            u.tileId = c->getAttributeInt("tile_id");
            u.anchor = anchorCode(c->getAttribute("anchor"));
            u.trans = transCode(c->getAttribute("trans"));
            u.x = c->getAttributeInt("x");
            u.y = c->getAttributeInt("y");
            u.priority = c->getAttributeInt("priority");
            u.imgData = c->getAttribute("img_data");
            s->unitImages[u.index] = std::move(u);
        } else if (n == "waypoint") {
            WorldObjectWaypoint u;
            u.index = c->getAttributeInt("index");
            u.x = c->getAttributeInt("x");
            u.y = c->getAttributeInt("y");
            u.pathData = c->getAttribute("path_data");
            s->waypoints[u.index] = std::move(u);
        } else if (n == "region") {
            WorldObjectRegion u;
            u.index = c->getAttributeInt("index");
            u.x = c->getAttributeInt("x");
            u.y = c->getAttributeInt("y");
            u.width = c->getAttributeInt("width");
            u.height = c->getAttributeInt("height");
            u.regionData = c->getAttribute("region_data");
            s->regions[u.index] = std::move(u);
        } else if (n == "event") {
            WorldObjectEvent u;
            u.index = c->getAttributeInt("index");
            u.id = c->getAttributeInt("id");
            u.x = c->getAttributeInt("x");
            u.y = c->getAttributeInt("y");
            u.eventName = c->getAttribute("event_name");
            u.eventFile = c->getAttribute("event_file");
            u.eventData = c->getAttribute("event_data");
            s->events[u.index] = std::move(u);
        }
    }
    // Links last, once every waypoint exists; an end that names no waypoint
    // gets an empty one (filed under its own index, so index and key agree).
    for (XMLNode* c : e->children) {
        if (c->name != "waypoint_link") continue;
        const int start = c->getAttributeInt("start");
        const int end = c->getAttributeInt("end");
        WorldObjectWaypoint& from = s->waypoints[start];
        from.index = start;
        WorldObjectWaypoint& to = s->waypoints[end];
        to.index = end;
        from.links[end] = &to;
    }
    if (!checkRecord(*s, why)) return false;
    fileWorld(s.release());
    return true;
}

}  // namespace qv
