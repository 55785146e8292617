/*
 * Turns an XML resource document, given as an XMLNode tree or as text, into image, map, sprite and
 * world sets. Both routes run the same templated readers: read() walks the root's children in
 * document order, levelOf and resourceOf pass the children they know to the reader of that kind,
 * and that reader builds one set, has checkRecord look at it and files it. A reader takes its
 * counts first, bounds them, sizes its lists from them, and then lets the child elements fill the
 * slots they name. The first reader to return false ends the walk, and its reason goes to
 * refuse().
 */
#include "engine/quorvelsoft/cell/XMLOutputLoader.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cell/WorldSet.h"
#include "engine/quorvelsoft/text/PlainXml.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/text/XMLNode.h"

namespace qv {

namespace {

using Items = std::vector<std::string>;
using Rows = std::vector<Items>;

// Counts in a document are not backed by bytes (undescribed clips and layers
// stay 0), so they get fixed ceilings instead.
constexpr int64_t kMaxCount = int64_t{1} << 18;
// This is 4,194,304 cells, and kMaxCount is 262,144. Both ceilings are inclusive, because the
// checks refuse only larger values. mapOf applies this one to the columns times rows of a grid and
// again to that product times the layers.
constexpr int64_t kMaxCells = int64_t{1} << 22;

// The code is the name's position in the table, so "C_C" gives 4 and the order of the entries must
// stay as it is. An unknown or empty name gives 0, the same as "L_T".
int anchorCode(const std::string& name) {
    static const char* const kNames[] = {"L_T", "C_T", "R_T", "L_C", "C_C",
                                         "R_C", "L_B", "C_B", "R_B"};
    for (int i = 0; i < 9; ++i)
        if (name == kNames[i]) return i;
    return 0;
}

// Works like anchorCode: "MR_90" gives 5, and a name that is not in the table gives 0, the code of
// "NONE".
int transCode(const std::string& name) {
    static const char* const kNames[] = {"NONE",   "R_90",  "R_180",  "R_270",
                                         "MIRROR", "MR_90", "MR_180", "MR_270"};
    for (int i = 0; i < 8; ++i)
        if (name == kNames[i]) return i;
    return 0;
}

using Views = std::vector<std::string_view>;

// The same attribute reads on both trees: XMLNode's getters, and the same
// number rules on a plain element's values.
int attrInt(XMLNode* n, const char* a) { return n->getAttributeInt(a); }
// The node type picks the overload, so a templated reader names one helper and compiles for both
// trees. A new attribute type needs a helper for each of the two.
int attrInt(const PlainXmlElement* n, const char* a) { return toIntView(n->getAttribute(a)); }
float attrFloat(XMLNode* n, const char* a) { return n->getAttributeFloat(a); }
float attrFloat(const PlainXmlElement* n, const char* a) { return toFloat(std::string(n->getAttribute(a))); }
bool attrBool(XMLNode* n, const char* a) { return n->getAttributeBool(a); }
bool attrBool(const PlainXmlElement* n, const char* a) { return isTrueText(std::string(n->getAttribute(a))); }
std::string attrText(XMLNode* n, const char* a) { return n->getAttribute(a); }
std::string attrText(const PlainXmlElement* n, const char* a) { return std::string(n->getAttribute(a)); }
// The value in place, for the long lists; XMLNode's reads add a missing
// attribute as "", as getAttribute does.
std::string_view attrView(XMLNode* n, const char* a) { return n->attributes[a]; }
std::string_view attrView(const PlainXmlElement* n, const char* a) { return n->getAttribute(a); }
bool hasAttr(XMLNode* n, const char* a) { return n->hasAttribute(a); }
bool hasAttr(const PlainXmlElement* n, const char* a) { return n->hasAttribute(a); }
std::string textOf(XMLNode* n) { return n->getText(); }
std::string textOf(const PlainXmlElement* n) { return std::string(n->getText()); }

// split() on a view: the pieces between delimiters, none for an empty text
// and none after a delimiter that ends it.
void splitViews(std::string_view text, std::string_view delimiter, Views& out) {
    // Pieces are appended and `out` is not cleared first; RowViews::split relies on this to gather
    // the items of all rows in one list. The pieces point into `text`, so its characters must
    // outlive them.
    if (text.empty()) return;
    size_t pos = 0;
    for (;;) {
        const size_t f = text.find(delimiter, pos);
        if (f == std::string_view::npos) {
            out.push_back(text.substr(pos));
            return;
        }
        out.push_back(text.substr(pos, f - pos));
        pos = f + delimiter.size();
        // Stopping here drops the empty piece after a closing delimiter, while empty pieces in the
        // middle stay: "a,,b," gives "a", "" and "b".
        if (pos >= text.size()) return;
    }
}

std::string_view trimView(std::string_view text) {
    const char* ws = "\t\n\r ";
    const size_t b = text.find_first_not_of(ws);
    // Text of nothing but white space becomes an empty view, which splitViews turns into no items,
    // so such a row has size 0.
    if (b == std::string_view::npos) return std::string_view();
    const size_t e = text.find_last_not_of(ws);
    return text.substr(b, e - b + 1);
}

// Brace rows as views into `scratch`: row r's items are
// items[starts[r] .. starts[r + 1]).
struct RowViews {
    // The views in `pieces` and `items` point into this buffer. A further split() invalidates
    // them, and a copied RowViews would still point into the buffer of the one it was copied from.
    std::string scratch;
    Views pieces;
    Views items;
    // Holds one entry more than there are rows, so that the last row has an end too. Before the
    // first split it is empty, which size() has to test for before subtracting 1.
    std::vector<size_t> starts;

    size_t size() const { return starts.empty() ? 0 : starts.size() - 1; }
    size_t rowSize(size_t r) const { return starts[r + 1] - starts[r]; }
    std::string_view at(size_t r, size_t k) const { return items[starts[r] + k]; }

    // The rule of splitRows: at most 65,535 "{" removed (replaceAll's
    // bound), cut at "},", each piece trimmed and cut at ",".
    void split(std::string_view text) {
        scratch.clear();
        scratch.reserve(text.size());
        int removed = 0;
        for (size_t k = 0; k < text.size();) {
            // Once 65,535 braces are gone the search is skipped, and the rest of the text is
            // appended with its braces left in.
            const size_t brace = removed < 65535 ? text.find('{', k) : std::string_view::npos;
            if (brace == std::string_view::npos) {
                scratch.append(text.substr(k));
                break;
            }
            scratch.append(text.substr(k, brace - k));
            ++removed;
            k = brace + 1;
        }
        pieces.clear();
        items.clear();
        starts.clear();
        // The cutting starts only when `scratch` is complete, since appending to it later could
        // move the characters the views point at.
        splitViews(scratch, "},", pieces);
        starts.push_back(0);
        for (std::string_view piece : pieces) {
            // For "{1,2},{3,4}," the scratch text is "1,2},3,4},", the pieces are "1,2" and "3,4",
            // and `starts` becomes 0, 2, 4. The closing comma matters: without it the last piece
            // has no "}," to be cut at and its last item reads "4}".
            splitViews(trimView(piece), ",", items);
            starts.push_back(items.size());
        }
    }
};

// The result is false in every case, so a reader can record the reason and leave in a single
// return statement.
bool rejectElement(std::string& why, const std::string& element, const std::string& name,
            const std::string& rule) {
    why = element + " \"" + name + "\": " + rule;
    return false;
}

// A count attribute: a number from 0 to the ceiling.
template <class Node>
bool readCount(Node* node, const char* attr, int32_t& out, std::string& why,
               const std::string& element, const std::string& name) {
    // A malformed number reads -1 and is refused here like any other negative count. `out` is
    // written only on success, and the message quotes the attribute as it stood in the document.
    const int v = attrInt(node, attr);
    if (v < 0 || v > kMaxCount)
        return rejectElement(why, element, name, std::string("bad ") + attr + " \"" + attrText(node, attr) + "\"");
    out = v;
    return true;
}

// An element index that must lie in [0, count).
template <class Node>
bool readIndex(Node* node, size_t count, int32_t& out, std::string& why,
               const std::string& element, const std::string& name, const char* child) {
    // With a count of 0 no index passes, so an element whose count is missing its due cannot slip
    // into an empty list. Two elements with the same index both pass, and the later one overwrites
    // what it sets.
    const int v = attrInt(node, "index");
    if (v < 0 || static_cast<size_t>(v) >= count)
        return rejectElement(why, element, name,
                      std::string(child) + " index \"" + attrText(node, "index") + "\" out of range");
    out = v;
    return true;
}

// The first n items of a comma list, by the int rule.
bool intItems(std::string_view text, int32_t n, std::vector<int32_t>& out) {
    // Items beyond the first n are ignored: "4,5,6,7" with n = 3 gives 4, 5, 6. Too few items or a
    // negative n, such as a malformed size that reads -1, returns false and leaves `out`
    // untouched.
    Views items;
    splitViews(text, ",", items);
    if (n < 0 || items.size() < static_cast<size_t>(n)) return false;
    out.resize(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) out[static_cast<size_t>(k)] = toIntView(items[static_cast<size_t>(k)]);
    return true;
}

}  // namespace

XMLOutputLoader::XMLOutputLoader(XMLNode* root, const std::string& path_) : path(path_) {
    setPath();
    parse(root);
}

// The private FromPlain tag keeps this constructor to the class itself; fromText is what calls it.
XMLOutputLoader::XMLOutputLoader(FromPlain, const PlainXmlElement* root, const std::string& path_) : path(path_) {
    setPath();
    // As parse(): every size is bounded first, and a failure to allocate
    // refuses the document.
    try {
        read(root);
    } catch (const std::exception& e) {
        refuse("XMLOutputLoader", e.what());
    }
}

void XMLOutputLoader::setPath() {
    // "a/b/c.xml" gives "a/b". A path without a slash has no part to cut off, so the directory is
    // then the whole path.
    const size_t slash = path.rfind('/');
    directory = slash == std::string::npos ? path : path.substr(0, slash);
}

XMLOutputLoader* XMLOutputLoader::fromText(std::string text, const std::string& path, std::string* error) {
    {
        // The constructor reads the whole tree before it returns and keeps strings and numbers of
        // its own, so the plain document may end with this block.
        PlainXmlDocument plain;
        if (plain.scan(text)) return new XMLOutputLoader(FromPlain{}, plain.root(), path);
    }
    // Reached when scan() does not accept the text. The tree is owned here and freed on return,
    // after the constructor has finished with it. The loader itself is returned as a raw pointer
    // that the caller must delete.
    std::unique_ptr<XMLNode> root(XMLNode::parseDocument(text.c_str(), true, error));
    if (!root) return nullptr;
    return new XMLOutputLoader(root.get(), path);
}

XMLOutputLoader::~XMLOutputLoader() = default;

std::string XMLOutputLoader::getPath() const { return path; }

std::string XMLOutputLoader::getDirectory() const { return directory; }

// Copies each item into a string, because the views end with the local RowViews.
Rows XMLOutputLoader::splitRows(const std::string& text) {
    RowViews views;
    views.split(text);
    Rows rows(views.size());
    for (size_t r = 0; r < views.size(); ++r)
        for (size_t k = 0; k < views.rowSize(r); ++k) rows[r].emplace_back(views.at(r, k));
    return rows;
}

// In "4,walk,3,r,n," the field "4" takes "walk" and moves pos to 7; the field "3" then takes
// "r,n", whose comma is kept because the length decides where an item ends. Lengths count bytes,
// not letters, which matters for text outside ASCII. On a false return `items` keeps what was read
// up to then.
bool XMLOutputLoader::splitCounted(const std::string& text, Items& items) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t comma = text.find(',', pos);
        const std::string field = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        pos = comma == std::string::npos ? text.size() : comma + 1;
        const int n = toInt(field);
        if (n < 0) return false;
        // Comparing the length with what is left, rather than adding it to pos first, keeps a huge
        // length from running past the end or overflowing.
        const size_t left = text.size() - pos;
        if (left > static_cast<size_t>(n)) {
            items.push_back(text.substr(pos, static_cast<size_t>(n)));
            pos += static_cast<size_t>(n) + 1;  // the separator after the item
        } else {
            // The last item may lack its separator, and a length longer than the rest takes the
            // rest: "9,ab" gives "ab" and is not an error.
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

// These XMLNode forms are what derived classes can call; the templates behind them are private and
// have their bodies in this source file.
bool XMLOutputLoader::readLevel(XMLNode* level, std::string& why) { return levelOf(level, why); }
bool XMLOutputLoader::readWorld(XMLNode* world, std::string& why) { return worldOf(world, why); }
bool XMLOutputLoader::readResource(XMLNode* resource, std::string& why) { return resourceOf(resource, why); }
bool XMLOutputLoader::readImages(XMLNode* images, std::string& why) { return imagesOf(images, why); }
bool XMLOutputLoader::readMap(XMLNode* map, std::string& why) { return mapOf(map, why); }
bool XMLOutputLoader::readSprite(XMLNode* sprite, std::string& why) { return spriteOf(sprite, why); }

template <class Node>
void XMLOutputLoader::read(Node* root) {
    static const char kReader[] = "XMLOutputLoader";
    // The records are cleared before the null test, so a loader refused for want of a root holds
    // none either.
    clearRecords();
    if (!root) {
        refuse(kReader, "no document");
        return;
    }
    std::string why;
    // Order in the document counts. The three defaults are copied into an image set while it is
    // read, so they reach only the "images" elements that come after them. Children with other
    // names are passed over.
    for (auto* child : root->children) {
        const auto& name = child->name;
        bool ok = true;
        if (name == "IMAGE_TYPE") {
            defaultOutputFile = textOf(child);
        } else if (name == "IMAGE_TILE") {
            defaultTile = isTrueText(textOf(child));
        } else if (name == "IMAGE_GROUP") {
            defaultGroup = isTrueText(textOf(child));
        } else if (name == "level") {
            ok = levelOf(child, why);
        } else if (name == "resource") {
            ok = resourceOf(child, why);
        }
        if (!ok) {
            refuse(kReader, why);
            return;
        }
    }
}

// Stops at the first world that fails and leaves `why` as worldOf set it; resourceOf does the same
// for its three kinds.
template <class Node>
bool XMLOutputLoader::levelOf(Node* level, std::string& why) {
    for (auto* child : level->children)
        if (child->name == "world" && !worldOf(child, why)) return false;
    return true;
}

template <class Node>
bool XMLOutputLoader::resourceOf(Node* resource, std::string& why) {
    for (auto* child : resource->children) {
        bool ok = true;
        if (child->name == "images") ok = imagesOf(child, why);
        else if (child->name == "map") ok = mapOf(child, why);
        else if (child->name == "sprite") ok = spriteOf(child, why);
        if (!ok) return false;
    }
    return true;
}

// The set belongs to the unique_ptr until it is filed, so every early return frees a half-read
// set.
template <class Node>
bool XMLOutputLoader::imagesOf(Node* e, std::string& why) {
    static const char kWhat[] = "images";
    auto s = std::make_unique<ImagesSet>(attrInt(e, "index"), attrText(e, "name"));
    s->outputFile = attrText(e, "output_file");
    if (s->outputFile.empty()) s->outputFile = defaultOutputFile;
    const std::string type = attrText(e, "output_type");
    if (!type.empty()) {
        // "tile" is looked for first and wins when the text holds both words. A type that holds
        // neither leaves both flags as the ImagesSet constructor set them; the document defaults
        // apply only when the attribute is missing or empty.
        if (type.find("tile") != std::string::npos) s->tile = true;
        else if (type.find("group") != std::string::npos) s->group = true;
    } else {
        s->tile = defaultTile;
        s->group = defaultGroup;
    }
    // These three are read only when present, so an absent attribute keeps the value the set was
    // constructed with instead of what the number rule makes of an empty text.
    if (hasAttr(e, "all_width")) s->allWidth = attrInt(e, "all_width");
    if (hasAttr(e, "all_height")) s->allHeight = attrInt(e, "all_height");
    if (hasAttr(e, "total_split")) s->totalSplit = attrInt(e, "total_split");
    if (auto* info = e->findChild("ImageInfo")) s->imageInfo = textOf(info);

    if (!readCount(e, "size", s->clipCount, why, kWhat, s->name)) return false;
    // The five clip lists share this length and one index, so clip k is described by element k of
    // each. A clip no element describes keeps zeros and an empty text.
    const size_t n = static_cast<size_t>(s->clipCount);
    s->clipX.assign(n, 0);
    s->clipY.assign(n, 0);
    s->clipWidth.assign(n, 0);
    s->clipHeight.assign(n, 0);
    s->clipData.assign(n, std::string());
    for (auto* c : e->children) {
        if (c->name != "clip") continue;
        int32_t i = 0;
        if (!readIndex(c, n, i, why, kWhat, s->name, "clip")) return false;
        const size_t k = static_cast<size_t>(i);
        s->clipX[k] = attrInt(c, "x");
        s->clipY[k] = attrInt(c, "y");
        s->clipWidth[k] = attrInt(c, "width");
        s->clipHeight[k] = attrInt(c, "height");
        s->clipData[k] = attrText(c, "data");
    }
    // The check comes before release(): on failure the unique_ptr still owns the set and frees it,
    // on success fileImages is handed the pointer.
    if (!checkRecord(*s, why)) return false;
    fileImages(s.release());
    return true;
}

// Fills the collision parts and three matrices indexed as [layer][row][column]. The counts are all
// checked before a list is sized, since a few digits in the document could otherwise ask for any
// amount of memory.
template <class Node>
bool XMLOutputLoader::mapOf(Node* e, std::string& why) {
    static const char kWhat[] = "map";
    auto s = std::make_unique<MapSet>(attrInt(e, "index"), attrText(e, "name"));
    s->imagesName = attrText(e, "images_name");
    s->cellW = attrInt(e, "cellw");
    s->cellH = attrInt(e, "cellh");
    int32_t parts = 0;
    if (!readCount(e, "xcount", s->xCount, why, kWhat, s->name) ||
        !readCount(e, "ycount", s->yCount, why, kWhat, s->name) ||
        !readCount(e, "layer_count", s->layerCount, why, kWhat, s->name) ||
        !readCount(e, "cd_part_count", parts, why, kWhat, s->name))
        return false;
    if (s->layerCount > MapSet::kMaxLayers) return rejectElement(why, kWhat, s->name, "too many layers");
    const size_t layers = static_cast<size_t>(s->layerCount);
    const size_t height = static_cast<size_t>(s->yCount);
    // Each count is at most 2^18, so the 64-bit products below cannot overflow. A single layer of
    // 2048 by 2048 is exactly 4,194,304 cells and passes; a second layer of that size is refused.
    // Layers times rows has its own limit because each row is a vector of its own, even with no
    // columns.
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
        // Each layer gets its own copy of the blank grid, so a layer that no element describes
        // stays all 0.
        const std::vector<std::vector<int32_t>> blank(height, std::vector<int32_t>(width, 0));
        s->tileMatrix.assign(layers, blank);
        s->flipMatrix.assign(layers, blank);
        s->flagMatrix.assign(layers, blank);
    } else {
        // The outer lists still need one entry per layer, because a "layer" element indexes them
        // even when the grid has no rows.
        s->tileMatrix.assign(layers, {});
        s->flipMatrix.assign(layers, {});
        s->flagMatrix.assign(layers, {});
    }

    // One RowViews serves all layers and matrices so that its buffers are reused. This works
    // because each matrix is turned into numbers before the next split() invalidates the views.
    RowViews matrixRows;
    for (auto* c : e->children) {
        if (c->name == "cd_part") {
            int32_t i = 0;
            if (!readIndex(c, k, i, why, kWhat, s->name, "cd_part")) return false;
            const size_t p = static_cast<size_t>(i);
            s->cdType[p] = 1;  // this encoding only has rectangles
            s->cdMask[p] = attrInt(c, "mask");
            s->cdX1[p] = attrInt(c, "x1");
            s->cdY1[p] = attrInt(c, "y1");
            s->cdX2[p] = attrInt(c, "x2");
            s->cdY2[p] = attrInt(c, "y2");
            s->cdWidth[p] = attrInt(c, "width");
            s->cdHeight[p] = attrInt(c, "height");
        } else if (c->name == "layer") {
            int32_t l = 0;
            if (!readIndex(c, layers, l, why, kWhat, s->name, "layer")) return false;
            static const char* const kAttrs[] = {"tile_matrix", "flip_matrix", "flag_matrix"};
            // Runs parallel to kAttrs: entry m of one must belong to entry m of the other.
            std::vector<std::vector<std::vector<int32_t>>>* matrices[] = {
                &s->tileMatrix, &s->flipMatrix, &s->flagMatrix};
            for (int m = 0; m < 3; ++m) {
                RowViews& rows = matrixRows;
                rows.split(attrView(c, kAttrs[m]));
                // Surplus rows and items are ignored, missing ones refuse the document. An empty
                // text has no rows, so as soon as the map has a row, each described layer needs
                // all three attributes.
                if (rows.size() < height)
                    return rejectElement(why, kWhat, s->name, std::string(kAttrs[m]) + " has too few rows");
                auto& layer = (*matrices[m])[static_cast<size_t>(l)];
                for (size_t y = 0; y < height; ++y) {
                    if (rows.rowSize(y) < width)
                        return rejectElement(why, kWhat, s->name, std::string(kAttrs[m]) + " has a short row");
                    // The row was sized to `width` above and the source row was just found long
                    // enough, so neither index in the loop can pass its end.
                    int32_t* out = layer[y].data();
                    for (size_t x = 0; x < width; ++x) out[x] = toIntView(rows.at(y, x));
                }
            }
        }
    }
    if (!checkRecord(*s, why)) return false;
    fileMap(s.release());
    return true;
}

// Sizes all lists from the five counts, then takes the children in document order. Parts, frames
// and boxes are placed by their own index, while a "frames" element describes all animations at
// once.
template <class Node>
bool XMLOutputLoader::spriteOf(Node* e, std::string& why) {
    static const char kWhat[] = "sprite";
    auto s = std::make_unique<SpriteSet>(attrInt(e, "index"), attrText(e, "name"));
    s->imagesName = attrText(e, "images_name");
    int32_t parts = 0, frames = 0, boxes = 0, cdFrames = 0;
    if (!readCount(e, "scene_part_count", parts, why, kWhat, s->name) ||
        !readCount(e, "scene_frame_count", frames, why, kWhat, s->name) ||
        !readCount(e, "cd_part_count", boxes, why, kWhat, s->name) ||
        !readCount(e, "cd_frame_count", cdFrames, why, kWhat, s->name) ||
        !readCount(e, "animate_count", s->animateCount, why, kWhat, s->name))
        return false;
    s->complexMode = attrBool(e, "complexMode");

    const size_t p = static_cast<size_t>(parts);
    // A part that no element describes keeps 0 throughout, and that includes its alpha and both
    // scales.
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
    // Only the outer lists are sized here. The inner ones depend on the step count of each
    // animation, which comes with the "frames" element.
    for (auto* list : {&s->animateFrames, &s->animateCdMap, &s->animateCdAtk, &s->animateCdDef,
                       &s->animateCdExt})
        list->assign(anims, {});
    s->animateAlpha.assign(anims, {});

    if (auto* append = e->findChild("Append")) {
        if (!splitCounted(attrText(append, "data"), s->appendData))
            return rejectElement(why, kWhat, s->name, "Append data has a bad length field");
    }

    for (auto* c : e->children) {
        int32_t i = 0;
        if (c->name == "scene_part") {
            if (!readIndex(c, p, i, why, kWhat, s->name, "scene_part")) return false;
            const size_t k = static_cast<size_t>(i);
            s->partTile[k] = attrInt(c, "tile");
            s->partX[k] = attrFloat(c, "x");
            s->partY[k] = attrFloat(c, "y");
            s->partZ[k] = attrFloat(c, "z");
            // Here `trans` is written as a number and kept in 8 bits, unlike the names that a
            // world's "unit_image" uses.
            s->partTrans[k] = static_cast<int8_t>(attrInt(c, "trans"));
            s->partAlpha[k] = attrFloat(c, "alpha");
            s->partRotate[k] = attrFloat(c, "rotate");
            s->partScaleX[k] = attrFloat(c, "scaleX");
            s->partScaleY[k] = attrFloat(c, "scaleY");
            s->partAnchorX[k] = attrFloat(c, "anchorX");
            s->partAnchorY[k] = attrFloat(c, "anchorY");
        } else if (c->name == "scene_frame" || c->name == "cd_frame") {
            // Scene frames and collision frames have the same form and differ only in the list
            // they fill and the name used in messages.
            const bool scene = c->name == "scene_frame";
            auto& lists = scene ? s->frames : s->cdFrames;
            if (!readIndex(c, lists.size(), i, why, kWhat, s->name, scene ? "scene_frame" : "cd_frame"))
                return false;
            const int n = attrInt(c, "data_size");
            if (!intItems(attrView(c, "data"), n, lists[static_cast<size_t>(i)]))
                return rejectElement(why, kWhat, s->name, "frame data shorter than its data_size");
        } else if (c->name == "cd_part") {
            if (!readIndex(c, b, i, why, kWhat, s->name, "cd_part")) return false;
            const size_t k = static_cast<size_t>(i);
            s->cdMask[k] = attrInt(c, "mask");
            s->cdX1[k] = attrFloat(c, "x1");
            s->cdY1[k] = attrFloat(c, "y1");
            s->cdWidth[k] = attrFloat(c, "width");
            s->cdHeight[k] = attrFloat(c, "height");
        } else if (c->name == "frames") {
            Items names;
            // Names come as a counted list because a name may itself contain a comma.
            if (!splitCounted(attrText(c, "names"), names))
                return rejectElement(why, kWhat, s->name, "animation names have a bad length field");
            Views counts;
            splitViews(attrView(c, "counts"), ",", counts);
            static const char* const kRows[] = {"animates", "cd_map", "cd_atk", "cd_def", "cd_ext"};
            // Runs parallel to kRows. Row a of each of the five texts holds the steps of animation
            // a.
            std::vector<std::vector<int32_t>>* targets[] = {&s->animateFrames, &s->animateCdMap,
                                                            &s->animateCdAtk, &s->animateCdDef,
                                                            &s->animateCdExt};
            // All five are in use at the same time, so each needs its own buffer, unlike the
            // single one mapOf reuses.
            RowViews rows[5];
            for (int m = 0; m < 5; ++m) rows[m].split(attrView(c, kRows[m]));
            RowViews alpha;
            alpha.split(attrView(c, "alpha"));
            if (counts.size() < anims)
                return rejectElement(why, kWhat, s->name, "fewer step counts than animations");
            for (size_t a = 0; a < anims; ++a) {
                // Missing names are tolerated and become empty, whereas a missing step count
                // refuses the document.
                s->animateNames[a] = a < names.size() ? names[a] : std::string();
                const int steps = toIntView(counts[a]);
                // The step count is bounded before the lists are resized to it; a malformed one
                // reads -1 and is refused.
                if (steps < 0 || steps > kMaxCount)
                    return rejectElement(why, kWhat, s->name, "bad step count \"" + std::string(counts[a]) + "\"");
                const size_t n = static_cast<size_t>(steps);
                for (int m = 0; m < 5; ++m) {
                    // The row must be known to exist before its size is read. An animation without
                    // steps needs no row at all: counts "2,0" with "{3,4}," give steps 3, 4 for
                    // the first animation and none for the second.
                    if (n > 0 && (rows[m].size() <= a || rows[m].rowSize(a) < n))
                        return rejectElement(why, kWhat, s->name, std::string(kRows[m]) + " has too few steps");
                    auto& out = (*targets[m])[a];
                    out.resize(n);
                    for (size_t j = 0; j < n; ++j) out[j] = toIntView(rows[m].at(a, j));
                }
                if (n > 0 && (alpha.size() <= a || alpha.rowSize(a) < n))
                    return rejectElement(why, kWhat, s->name, "alpha has too few steps");
                s->animateAlpha[a].resize(n);
                // toFloat is given a string of its own, since the item is only a view into a
                // longer text.
                for (size_t j = 0; j < n; ++j) s->animateAlpha[a][j] = toFloat(std::string(alpha.at(a, j)));
            }
        }
    }
    if (!checkRecord(*s, why)) return false;
    fileSprite(s.release());
    return true;
}

// Reads the grid and its terrain, then the placed objects in one pass over the children and the
// waypoint links in a second.
template <class Node>
bool XMLOutputLoader::worldOf(Node* e, std::string& why) {
    static const char kWhat[] = "world";
    auto s = std::make_unique<WorldSet>(attrInt(e, "index"), attrText(e, "name"));
    if (!readCount(e, "grid_x_count", s->gridXCount, why, kWhat, s->name) ||
        !readCount(e, "grid_y_count", s->gridYCount, why, kWhat, s->name))
        return false;
    s->gridW = attrInt(e, "grid_w");
    s->gridH = attrInt(e, "grid_h");
    s->width = attrInt(e, "width");
    s->height = attrInt(e, "height");
    s->data = attrText(e, "data");

    Views terrain;
    splitViews(attrView(e, "terrain"), ",", terrain);
    const size_t columns = static_cast<size_t>(s->gridXCount);
    const size_t rows = static_cast<size_t>(s->gridYCount);
    // At least one item per cell is required before the grid is allocated, and surplus items are
    // ignored.
    if (terrain.size() < columns * rows) return rejectElement(why, kWhat, s->name, "terrain shorter than the grid");
    s->terrain.assign(columns, std::vector<int32_t>(rows, 0));
    size_t next = 0;
    // The text runs down one column after another, so cell (x, y) is item x * rows + y. With 2
    // columns and 3 rows, "1,2,3,4,5,6" gives column 0 the values 1, 2, 3 and column 1 the values
    // 4, 5, 6.
    for (size_t x = 0; x < columns; ++x)
        for (size_t y = 0; y < rows; ++y) s->terrain[x][y] = toIntView(terrain[next++]);

    for (auto* c : e->children) {
        const auto& n = c->name;
        if (n == "unit_map") {
            // World objects have no count to be checked against: each is filed under the index it
            // names, and a later one of the same kind with the same index replaces the earlier.
            WorldObjectMap u;
            u.index = attrInt(c, "index");
            u.mapName = attrText(c, "map_name");
            u.id = attrText(c, "id");
            u.x = attrInt(c, "x");
            u.y = attrInt(c, "y");
            u.priority = attrInt(c, "priority");
            u.images = attrText(c, "images");
            u.data = attrText(c, "data");
            s->unitMaps[u.index] = std::move(u);
        } else if (n == "unit_sprite") {
            WorldObjectSprite u;
            u.index = attrInt(c, "index");
            u.sprName = attrText(c, "spr_name");
            u.id = attrText(c, "id");
            u.animateId = attrInt(c, "animate_id");
            u.frameId = attrInt(c, "frame_id");
            u.x = attrInt(c, "x");
            u.y = attrInt(c, "y");
            u.priority = attrInt(c, "priority");
            u.images = attrText(c, "images");
            u.sprData = attrText(c, "spr_data");
            s->unitSprites[u.index] = std::move(u);
        } else if (n == "unit_image") {
            WorldObjectImage u;
            u.index = attrInt(c, "index");
            u.imgName = attrText(c, "img_name");
            u.id = attrText(c, "id");
            u.tileId = attrInt(c, "tile_id");
            // Both attributes are names here and become table positions; unknown names become 0
            // without refusing the document.
            u.anchor = anchorCode(attrText(c, "anchor"));
            u.trans = transCode(attrText(c, "trans"));
            u.x = attrInt(c, "x");
            u.y = attrInt(c, "y");
            u.priority = attrInt(c, "priority");
            u.imgData = attrText(c, "img_data");
            s->unitImages[u.index] = std::move(u);
        } else if (n == "waypoint") {
            WorldObjectWaypoint u;
            u.index = attrInt(c, "index");
            u.x = attrInt(c, "x");
            u.y = attrInt(c, "y");
            u.pathData = attrText(c, "path_data");
            s->waypoints[u.index] = std::move(u);
        } else if (n == "region") {
            WorldObjectRegion u;
            u.index = attrInt(c, "index");
            u.x = attrInt(c, "x");
            u.y = attrInt(c, "y");
            u.width = attrInt(c, "width");
            u.height = attrInt(c, "height");
            u.regionData = attrText(c, "region_data");
            s->regions[u.index] = std::move(u);
        } else if (n == "event") {
            WorldObjectEvent u;
            u.index = attrInt(c, "index");
            // An event's id is a number, while the ids of the three unit kinds are text.
            u.id = attrInt(c, "id");
            u.x = attrInt(c, "x");
            u.y = attrInt(c, "y");
            u.eventName = attrText(c, "event_name");
            u.eventFile = attrText(c, "event_file");
            u.eventData = attrText(c, "event_data");
            s->events[u.index] = std::move(u);
        }
    }
    // Links last, once every waypoint exists; an end that names no waypoint
    // gets an empty one (filed under its own index, so index and key agree).
    for (auto* c : e->children) {
        if (c->name != "waypoint_link") continue;
        const int start = attrInt(c, "start");
        const int end = attrInt(c, "end");
        // `from` is still used after the next lookup, which may insert a waypoint. The container
        // must therefore leave its elements in place when it grows.
        WorldObjectWaypoint& from = s->waypoints[start];
        from.index = start;
        WorldObjectWaypoint& to = s->waypoints[end];
        to.index = end;
        // The link runs one way: start 1 and end 2 give waypoint 1 a link under key 2, and
        // waypoint 2 gets none back. The pointer leads into the set's own waypoints, so replacing
        // or erasing one later would leave it dangling.
        from.links[end] = &to;
    }
    if (!checkRecord(*s, why)) return false;
    // The same heap object is passed on, not a copy, so the pointers between its waypoints stay
    // valid.
    fileWorld(s.release());
    return true;
}

}  // namespace qv
