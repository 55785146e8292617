/*
 * Turns a CellFixture into the two encodings the loaders are tested with, and builds a few minimal
 * records for tests that need little. binary() appends a header and four tagged, counted sections
 * to one byte buffer, while xml() joins strings built with Element. The binary form has no field
 * names, so the order of the writes is the format, and a few fields depend on the version passed
 * down. The XML form takes no version and leaves out what it has no place for, such as extraLines
 * and the step texts. Both read parallel lists through at(), so a list that is too short yields
 * zeros or empty texts.
 */
#include "tests/support/qv/CellFixtureWriter.h"

#include <cmath>
#include <cstdio>

#include "tests/support/qv/CellFixtureBytes.h"

namespace qvtest {

namespace {

// Puts a line break between entries and none after the last: {"alpha", "", "b,c"} becomes "alpha",
// a blank line and "b,c". An empty list and a list with one empty entry both give "", so the text
// cannot tell them apart.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t k = 0; k < lines.size(); ++k) {
        if (k) out += '\n';
        out += lines[k];
    }
    return out;
}

// Reads past the end as T(), that is 0, "" or an empty list, which lets records leave out lists
// they do not use. It returns a copy, so calls can be nested: at(at(rows, a), j) is fine even when
// row a does not exist.
template <typename T>
T at(const std::vector<T>& list, size_t i) {
    return i < list.size() ? list[i] : T();
}

// --- XML text ---------------------------------------------------------------

std::string escape(const std::string& text) {
    // Works on one character at a time, so the & of an entity it has just written is not escaped
    // again. The apostrophe can stay as it is because Element puts attribute values in double
    // quotes.
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Prints whole numbers without a decimal point and others with up to nine decimals, less the
// trailing zeros: 32 gives "32", and -45.5 goes through "-45.500000000" to "-45.5". The limit of
// 1e9 keeps the cast to long long in range, and 64 characters hold even the largest float written
// with nine decimals.
std::string num(float v) {
    char buf[64];
    if (std::floor(v) == v && std::fabs(v) < 1e9f) {
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%.9f", static_cast<double>(v));
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

// Needed beside the float overload: without it an int would convert to float and lose digits above
// 2^24, so 16777217 would print as 16777216.
std::string num(int v) { return std::to_string(v); }

// No comma after the last value, and "" for an empty list, unlike braceRows and counted, which end
// each entry with a comma.
std::string commaList(const std::vector<int32_t>& values) {
    std::string out;
    for (size_t k = 0; k < values.size(); ++k) {
        if (k) out += ',';
        out += num(values[k]);
    }
    return out;
}

std::string commaList(const std::vector<float>& values) {
    std::string out;
    for (size_t k = 0; k < values.size(); ++k) {
        if (k) out += ',';
        out += num(values[k]);
    }
    return out;
}

// Wraps each row in braces followed by a comma: {{0, 1}, {2}, {}} becomes "{0,1},{2},{},". Empty
// rows are kept, so the position of a row still gives its index. T picks the int or the float
// commaList.
template <typename T>
std::string braceRows(const std::vector<std::vector<T>>& rows) {
    std::string out;
    for (const auto& row : rows) out += "{" + commaList(row) + "},";
    return out;
}

// Puts the length before each item so that items may contain commas themselves: {"walk", "",
// "r,n"} becomes "4,walk,0,,3,r,n,". The length counts bytes, not characters, which matters for
// text outside ASCII.
std::string counted(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += std::to_string(item.size()) + "," + item + ",";
    return out;
}

// Collects one XML element in three strings. The setters return the element itself, so calls can
// be chained on a temporary; str() returns a string of its own, which may outlive that temporary.
class Element {
public:
    explicit Element(const std::string& name) : name_(name) {}
    Element& attr(const std::string& key, const std::string& value) {
        // Attributes appear in call order. The value is escaped and the key is not, so keys must
        // be plain names.
        attrs_ += " " + key + "=\"" + escape(value) + "\"";
        return *this;
    }
    Element& attr(const std::string& key, int value) { return attr(key, num(value)); }
    // Has a name of its own because a float passed to attr() would pick the int overload and lose
    // its fraction: -12.5 would be written as -12.
    Element& attrF(const std::string& key, float value) { return attr(key, num(value)); }
    // Adds finished markup unchanged, such as the str() of another element. Plain text belongs in
    // text(), which escapes it; markup passed to text() would end up as visible characters.
    Element& child(const std::string& text) {
        body_ += text;
        return *this;
    }
    Element& text(const std::string& t) {
        body_ += escape(t);
        return *this;
    }
    std::string str() const {
        // An element with no body closes itself, and so does one whose text was empty.
        if (body_.empty()) return "<" + name_ + attrs_ + "/>\n";
        return "<" + name_ + attrs_ + ">" + body_ + "</" + name_ + ">\n";
    }

private:
    std::string name_, attrs_, body_;
};

std::string xmlImages(const qv::ImagesSet& s) {
    Element e("images");
    e.attr("index", s.index).attr("name", s.name).attr("output_file", s.outputFile);
    // tile wins when both flags are set; the single attribute cannot express both.
    e.attr("output_type", s.tile ? "tile" : s.group ? "group" : "none");
    e.attr("all_width", s.allWidth).attr("all_height", s.allHeight).attr("total_split", s.totalSplit);
    e.attr("size", s.clipCount);
    // A text child, even when empty, so the element keeps its "ImageInfo".
    e.child("<ImageInfo>" + escape(s.imageInfo) + "</ImageInfo>\n");
    // clipCount must not be negative, as the cast would turn -1 into a huge bound. The lists
    // themselves may be shorter than the count.
    for (size_t i = 0; i < static_cast<size_t>(s.clipCount); ++i) {
        // The same test as in writeImages, and the two must change together. A clip that fails it
        // gets no element, while size still counts it: the sample's hero has size 4 and clips 0, 1
        // and 3, and the index attribute shows the gap.
        const bool present = at(s.clipX, i) || at(s.clipY, i) || at(s.clipWidth, i) ||
                             at(s.clipHeight, i) || !at(s.clipData, i).empty();
        if (!present) continue;
        e.child(Element("clip")
                    .attr("index", static_cast<int>(i))
                    .attr("x", at(s.clipX, i))
                    .attr("y", at(s.clipY, i))
                    .attr("width", at(s.clipWidth, i))
                    .attr("height", at(s.clipHeight, i))
                    .attr("data", at(s.clipData, i))
                    .str());
    }
    return e.str();
}

std::string xmlMap(const qv::MapSet& s) {
    Element e("map");
    e.attr("index", s.index).attr("name", s.name).attr("images_name", s.imagesName);
    e.attr("xcount", s.xCount).attr("ycount", s.yCount).attr("cellw", s.cellW).attr("cellh", s.cellH);
    e.attr("layer_count", s.layerCount).attr("cd_part_count", static_cast<int>(s.cdType.size()));
    // cdType sets the number of parts, but its values are not written; the binary form does store
    // them.
    for (size_t i = 0; i < s.cdType.size(); ++i)
        e.child(Element("cd_part")
                    .attr("index", static_cast<int>(i))
                    .attr("mask", at(s.cdMask, i))
                    .attr("x1", at(s.cdX1, i))
                    .attr("y1", at(s.cdY1, i))
                    .attr("x2", at(s.cdX2, i))
                    .attr("y2", at(s.cdY2, i))
                    .attr("width", at(s.cdWidth, i))
                    .attr("height", at(s.cdHeight, i))
                    .str());
    // A layer without flips or flags gets empty attributes here, whereas writeMap requires all
    // three matrices to have the same shape.
    for (size_t l = 0; l < s.tileMatrix.size(); ++l)
        e.child(Element("layer")
                    .attr("index", static_cast<int>(l))
                    .attr("tile_matrix", braceRows(s.tileMatrix[l]))
                    .attr("flip_matrix", braceRows(at(s.flipMatrix, l)))
                    .attr("flag_matrix", braceRows(at(s.flagMatrix, l)))
                    .str());
    return e.str();
}

std::string xmlSprite(const qv::SpriteSet& s) {
    Element e("sprite");
    e.attr("index", s.index).attr("name", s.name).attr("images_name", s.imagesName);
    // The counts come from the lists, except animate_count, which is taken from the record. partX
    // and cdMask stand for the length of their groups; the lists beside them are read through
    // at().
    e.attr("scene_part_count", static_cast<int>(s.partX.size()));
    e.attr("scene_frame_count", static_cast<int>(s.frames.size()));
    e.attr("cd_part_count", static_cast<int>(s.cdMask.size()));
    e.attr("cd_frame_count", static_cast<int>(s.cdFrames.size()));
    e.attr("animate_count", s.animateCount);
    e.attr("complexMode", s.complexMode ? "true" : "false");
    e.child(Element("Append").attr("data", counted(s.appendData)).str());
    for (size_t i = 0; i < s.partX.size(); ++i)
        e.child(Element("scene_part")
                    .attr("index", static_cast<int>(i))
                    .attr("tile", at(s.partTile, i))
                    .attrF("x", at(s.partX, i))
                    .attrF("y", at(s.partY, i))
                    .attrF("z", at(s.partZ, i))
                    .attr("trans", static_cast<int>(at(s.partTrans, i)))
                    .attrF("alpha", at(s.partAlpha, i))
                    .attrF("rotate", at(s.partRotate, i))
                    .attrF("scaleX", at(s.partScaleX, i))
                    .attrF("scaleY", at(s.partScaleY, i))
                    .attrF("anchorX", at(s.partAnchorX, i))
                    .attrF("anchorY", at(s.partAnchorY, i))
                    .str());
    for (size_t f = 0; f < s.frames.size(); ++f)
        e.child(Element("scene_frame")
                    .attr("index", static_cast<int>(f))
                    .attr("data_size", static_cast<int>(s.frames[f].size()))
                    .attr("data", commaList(s.frames[f]))
                    .str());
    for (size_t i = 0; i < s.cdMask.size(); ++i)
        e.child(Element("cd_part")
                    .attr("index", static_cast<int>(i))
                    .attr("mask", s.cdMask[i])
                    .attrF("x1", at(s.cdX1, i))
                    .attrF("y1", at(s.cdY1, i))
                    .attrF("width", at(s.cdWidth, i))
                    .attrF("height", at(s.cdHeight, i))
                    .str());
    for (size_t g = 0; g < s.cdFrames.size(); ++g)
        e.child(Element("cd_frame")
                    .attr("index", static_cast<int>(g))
                    .attr("data_size", static_cast<int>(s.cdFrames[g].size()))
                    .attr("data", commaList(s.cdFrames[g]))
                    .str());
    // All animations share one element whose attributes are parallel lists. For the sample's
    // walker, counts is "3,1,0," and animates is "{0,1,2},{1},{},", so entry 2 of each list
    // belongs to the animation without steps.
    std::string counts;
    for (const auto& steps : s.animateFrames) counts += std::to_string(steps.size()) + ",";
    e.child(Element("frames")
                .attr("names", counted(s.animateNames))
                .attr("counts", counts)
                .attr("animates", braceRows(s.animateFrames))
                .attr("cd_map", braceRows(s.animateCdMap))
                .attr("cd_atk", braceRows(s.animateCdAtk))
                .attr("cd_def", braceRows(s.animateCdDef))
                .attr("cd_ext", braceRows(s.animateCdExt))
                .attr("alpha", braceRows(s.animateAlpha))
                .str());
    return e.str();
}

// Indexed by the anchor and trans numbers of a unit image, so the order matters: anchor 4 is
// "C_C", trans 4 is "MIRROR". xmlWorld checks against the lengths 9 and 8 as literals, which must
// change along with these lists.
const char* const kAnchorNames[] = {"L_T", "C_T", "R_T", "L_C", "C_C", "R_C", "L_B", "C_B", "R_B"};
const char* const kTransNames[] = {"NONE", "R_90", "R_180", "R_270", "MIRROR", "MR_90", "MR_180", "MR_270"};

std::string xmlWorld(const qv::WorldSet& s) {
    Element e("world");
    e.attr("index", s.index).attr("name", s.name);
    e.attr("grid_x_count", s.gridXCount).attr("grid_y_count", s.gridYCount);
    e.attr("grid_w", s.gridW).attr("grid_h", s.gridH).attr("width", s.width).attr("height", s.height);
    e.attr("data", s.data);
    // Flattens the terrain column by column, the same order as writeWorld: {{1, 2, 3}, {4, 5, -6}}
    // becomes "1,2,3,4,5,-6". The column length is not in this text and has to come from
    // grid_y_count.
    std::vector<int32_t> terrain;
    for (const auto& column : s.terrain) terrain.insert(terrain.end(), column.begin(), column.end());
    e.attr("terrain", commaList(terrain));
    for (const auto& [k, u] : s.unitMaps)
        e.child(Element("unit_map")
                    .attr("index", u.index).attr("map_name", u.mapName).attr("id", u.id)
                    .attr("x", u.x).attr("y", u.y).attr("priority", u.priority)
                    .attr("images", u.images).attr("data", u.data).str());
    for (const auto& [k, u] : s.unitSprites)
        e.child(Element("unit_sprite")
                    .attr("index", u.index).attr("spr_name", u.sprName).attr("id", u.id)
                    .attr("animate_id", u.animateId).attr("frame_id", u.frameId)
                    .attr("x", u.x).attr("y", u.y).attr("priority", u.priority)
                    .attr("images", u.images).attr("spr_data", u.sprData).str());
    // Anchor and trans are written as names, where the binary form has numbers. A number outside
    // the tables gives an empty attribute instead of a read past the array.
    for (const auto& [k, u] : s.unitImages)
        e.child(Element("unit_image")
                    .attr("index", u.index).attr("img_name", u.imgName).attr("id", u.id)
                    .attr("tile_id", u.tileId)
                    .attr("anchor", u.anchor >= 0 && u.anchor < 9 ? kAnchorNames[u.anchor] : "")
                    .attr("trans", u.trans >= 0 && u.trans < 8 ? kTransNames[u.trans] : "")
                    .attr("x", u.x).attr("y", u.y).attr("priority", u.priority)
                    .attr("img_data", u.imgData).str());
    for (const auto& [k, u] : s.waypoints)
        e.child(Element("waypoint")
                    .attr("index", u.index).attr("x", u.x).attr("y", u.y)
                    .attr("path_data", u.pathData).str());
    for (const auto& [k, u] : s.regions)
        e.child(Element("region")
                    .attr("index", u.index).attr("x", u.x).attr("y", u.y)
                    .attr("width", u.width).attr("height", u.height)
                    .attr("region_data", u.regionData).str());
    for (const auto& [k, u] : s.events)
        e.child(Element("event")
                    .attr("index", u.index).attr("id", u.id).attr("x", u.x).attr("y", u.y)
                    .attr("event_name", u.eventName).attr("event_file", u.eventFile)
                    .attr("event_data", u.eventData).str());
    // Runs after the loop over the waypoints, so both ends of a link have been written by the time
    // the link names them. The end is the key in links, which makes that key the index of the
    // target.
    for (const auto& [k, u] : s.waypoints)
        for (const auto& [to, target] : u.links)
            e.child(Element("waypoint_link").attr("start", u.index).attr("end", to).str());
    return e.str();
}

}  // namespace

// Lowest version first. The list is built on the first call, and later calls return a reference to
// the same one.
const std::vector<uint32_t>& CellFixtureWriter::layoutVersions() {
    static const std::vector<uint32_t> versions = {0x01000000u, 0x01000001u, 0x01000002u,
                                                   0x02000000u};
    return versions;
}

// --- binary -----------------------------------------------------------------

void CellFixtureWriter::writeHeader(CellFixtureBytes& out, const CellFixture& f, uint32_t version) {
    // The header has the same fields for every version. Group comes before tile, and the version
    // is written with beU32, unlike the other integers, which use i32 or i64.
    out.raw("CEFS").beU32(version).i64(0x1122334455667788LL);
    out.boolean(f.defaultGroup).boolean(f.defaultTile).text(f.defaultOutputFile);
}

void CellFixtureWriter::writeImages(CellFixtureBytes& out, const qv::ImagesSet& s, uint32_t version) {
    out.i32(s.index).text(s.name).i32(s.clipCount);
    for (size_t i = 0; i < static_cast<size_t>(s.clipCount); ++i) {
        // An undescribed clip takes up just its flag. The flag must come first, because nothing
        // else tells a reader whether five more fields follow.
        const bool present = at(s.clipX, i) || at(s.clipY, i) || at(s.clipWidth, i) ||
                             at(s.clipHeight, i) || !at(s.clipData, i).empty();
        out.boolean(present);
        if (present)
            out.i32(at(s.clipX, i)).i32(at(s.clipY, i)).i32(at(s.clipWidth, i))
                .i32(at(s.clipHeight, i)).text(at(s.clipData, i));
    }
    // Stores tile but not group, so a group set in the record leaves no trace in these bytes.
    out.text(s.outputFile).boolean(s.tile).text(s.imageInfo);
    // Nothing in the data marks these three fields. A reader has to make the same strict
    // comparison with the version, or it will take allWidth for the text that follows.
    if (version > kImageSizesAfter) out.i32(s.allWidth).i32(s.allHeight).i32(s.totalSplit);
    out.text(joinLines(s.extraLines));
}

void CellFixtureWriter::writeSprite(CellFixtureBytes& out, const qv::SpriteSet& s, uint32_t version) {
    const bool floats = version >= kFloatCoordsFrom;
    // Writes one coordinate in the width of the layout. The i16 form drops the fraction towards
    // zero, 4.5 becoming 4, and the value must fit in 16 bits, since converting a larger float is
    // undefined.
    auto coord = [&](float v) {
        if (floats) out.f32(v);
        else out.i16(static_cast<int16_t>(v));
    };
    out.i32(s.index).text(s.name).text(s.imagesName);
    if (version > kComplexModeAfter) out.boolean(s.complexMode);
    out.i32(static_cast<int32_t>(s.partX.size()));
    // With floats, a part is 41 bytes: three coordinates (12), tile (4), trans (1) and six floats
    // (24). CellFixtureWriter::large counts on that size. Older layouts keep the two anchor places
    // but shorten the coordinates.
    for (size_t i = 0; i < s.partX.size(); ++i) {
        coord(s.partX[i]);
        coord(at(s.partY, i));
        coord(at(s.partZ, i));
        out.i32(at(s.partTile, i)).i8(at(s.partTrans, i));
        out.f32(at(s.partAlpha, i)).f32(at(s.partRotate, i));
        out.f32(at(s.partScaleX, i)).f32(at(s.partScaleY, i));
        if (floats) out.f32(at(s.partAnchorX, i)).f32(at(s.partAnchorY, i));
        else out.f32(7.5f).f32(-7.5f);  // the two unused values of older layouts
    }
    out.i32(static_cast<int32_t>(s.frames.size()));
    for (const auto& frame : s.frames) {
        out.i32(static_cast<int32_t>(frame.size()));
        // Part indices are narrowed to 16 bits, so a sprite may have at most 32,768 parts that
        // frames refer to.
        for (int32_t v : frame) out.i16(static_cast<int16_t>(v));
    }
    out.i32(static_cast<int32_t>(s.cdMask.size()));
    for (size_t i = 0; i < s.cdMask.size(); ++i) {
        out.i32(s.cdMask[i]);
        coord(at(s.cdX1, i));
        coord(at(s.cdY1, i));
        coord(at(s.cdWidth, i));
        coord(at(s.cdHeight, i));
    }
    out.i32(static_cast<int32_t>(s.cdFrames.size()));
    for (const auto& frame : s.cdFrames) {
        out.i32(static_cast<int32_t>(frame.size()));
        for (int32_t v : frame) out.i16(static_cast<int16_t>(v));
    }
    out.i32(s.animateCount);
    // animateCount decides how many animations are written; one beyond the lists gets an empty
    // name and no steps. It must not be negative because of the cast.
    for (size_t a = 0; a < static_cast<size_t>(s.animateCount); ++a) {
        out.text(at(s.animateNames, a));
        const std::vector<int32_t> frames = at(s.animateFrames, a);
        out.i32(static_cast<int32_t>(frames.size()));
        // The values of one step stand together here, while the XML form keeps a list per field.
        // animateFrames sets the number of steps. If one of the four animateCd lists is shorter, 0
        // is written for the missing steps, not the -1 the sample builders use, so fill them to
        // full length.
        for (size_t j = 0; j < frames.size(); ++j) {
            out.i16(static_cast<int16_t>(frames[j]));
            out.i16(static_cast<int16_t>(at(at(s.animateCdMap, a), j)));
            out.i16(static_cast<int16_t>(at(at(s.animateCdAtk, a), j)));
            out.i16(static_cast<int16_t>(at(at(s.animateCdDef, a), j)));
            out.i16(static_cast<int16_t>(at(at(s.animateCdExt, a), j)));
            out.f32(at(at(s.animateAlpha, a), j));
            out.text(at(at(s.animateStepData, a), j));
        }
    }
    out.text(joinLines(s.appendData));
}

// Takes no version because maps are the same in each layout.
void CellFixtureWriter::writeMap(CellFixtureBytes& out, const qv::MapSet& s) {
    out.i32(s.index).text(s.name).text(s.imagesName);
    out.i32(s.xCount).i32(s.yCount).i32(s.cellW).i32(s.cellH).i32(s.layerCount);
    out.i32(static_cast<int32_t>(s.cdType.size()));
    for (size_t i = 0; i < s.cdType.size(); ++i)
        out.i32(s.cdType[i]).i32(at(s.cdMask, i)).i32(at(s.cdX1, i)).i32(at(s.cdY1, i))
            .i32(at(s.cdX2, i)).i32(at(s.cdY2, i)).i32(at(s.cdWidth, i)).i32(at(s.cdHeight, i));
    // No cell count is written, so the matrices must match layerCount, yCount and xCount, or what
    // follows is read from the wrong place. Flips and flags are indexed directly, not through
    // at(), and need the shape of tileMatrix. The sample's town writes 2 * 2 * 3 = 12 cells of 12
    // bytes.
    for (size_t l = 0; l < s.tileMatrix.size(); ++l)
        for (size_t y = 0; y < s.tileMatrix[l].size(); ++y)
            for (size_t x = 0; x < s.tileMatrix[l][y].size(); ++x)
                out.i32(s.tileMatrix[l][y][x]).i32(s.flipMatrix[l][y][x]).i32(s.flagMatrix[l][y][x]);
    out.text(joinLines(s.extraLines));
}

void CellFixtureWriter::writeWorld(CellFixtureBytes& out, const qv::WorldSet& s) {
    out.i32(s.index).text(s.name);
    out.i32(s.gridXCount).i32(s.gridYCount).i32(s.gridW).i32(s.gridH).i32(s.width).i32(s.height);
    // The terrain has no count either: it must hold gridXCount columns of gridYCount values, 2 * 3
    // = 6 for the sample's level.
    for (const auto& column : s.terrain)
        for (int32_t v : column) out.i32(v);
    // From here on each group starts with its count, also when that is 0. The order is sprites,
    // maps, images, while the XML form begins with maps.
    out.i32(static_cast<int32_t>(s.unitSprites.size()));
    for (const auto& [k, u] : s.unitSprites)
        out.i32(u.index).text(u.sprName).text(u.id).text(u.images).i32(u.animateId).i32(u.frameId)
            .i32(u.x).i32(u.y).i32(u.priority).text(u.sprData);
    out.i32(static_cast<int32_t>(s.unitMaps.size()));
    for (const auto& [k, u] : s.unitMaps)
        out.i32(u.index).text(u.mapName).text(u.id).text(u.images).i32(u.x).i32(u.y)
            .i32(u.priority).text(u.data);
    out.i32(static_cast<int32_t>(s.unitImages.size()));
    for (const auto& [k, u] : s.unitImages)
        out.i32(u.index).text(u.imgName).text(u.id).i32(u.tileId).i32(u.x).i32(u.y)
            .i32(u.priority).i32(u.anchor).i32(u.trans).text(u.imgData);
    out.i32(static_cast<int32_t>(s.waypoints.size()));
    for (const auto& [k, u] : s.waypoints) {
        // Links sit inside their waypoint as bare target indices, so a link may name a waypoint
        // that has not been written yet.
        out.i32(u.index).i32(u.x).i32(u.y).text(u.pathData).i32(static_cast<int32_t>(u.links.size()));
        for (const auto& [to, target] : u.links) out.i32(to);
    }
    out.i32(static_cast<int32_t>(s.regions.size()));
    for (const auto& [k, u] : s.regions)
        out.i32(u.index).i32(u.x).i32(u.y).i32(u.width).i32(u.height).text(u.regionData);
    out.i32(static_cast<int32_t>(s.events.size()));
    for (const auto& [k, u] : s.events) {
        // A high half that the reader must drop.
        const int64_t id = static_cast<int64_t>((uint64_t{1} << 32) | static_cast<uint32_t>(u.id));
        // The cast to uint32_t keeps the sign of a negative id out of the high half: -2 becomes
        // 0x1FFFFFFFE, whose low 32 bits read as -2 again. x and y come after the texts here,
        // unlike in the XML form.
        out.i32(u.index).i64(id).text(u.eventName).text(u.eventFile).i32(u.x).i32(u.y)
            .text(u.eventData);
    }
    out.text(s.data);
}

// Sections follow in a fixed order, each with a four-letter tag and a count. An empty list still
// writes both, so the tags are there even for an empty fixture. The version reaches just the
// header, images and sprites; for a fixture from sample(), pass the version it was made with.
std::string CellFixtureWriter::binary(const CellFixture& f, uint32_t version) {
    CellFixtureBytes out;
    writeHeader(out, f, version);
    out.raw("CEIM").i32(static_cast<int32_t>(f.images.size()));
    for (const auto& s : f.images) writeImages(out, *s, version);
    out.raw("CESP").i32(static_cast<int32_t>(f.sprites.size()));
    for (const auto& s : f.sprites) writeSprite(out, *s, version);
    out.raw("CEMP").i32(static_cast<int32_t>(f.maps.size()));
    for (const auto& s : f.maps) writeMap(out, *s);
    out.raw("CEWD").i32(static_cast<int32_t>(f.worlds.size()));
    for (const auto& s : f.worlds) writeWorld(out, *s);
    return out.str();
}

// The defaults come first, then images, maps and sprites inside resource, and worlds in a level
// element of their own. Maps precede sprites here, the reverse of binary(). The outer tags are
// plain strings, so each opening one needs its closing one below.
std::string CellFixtureWriter::xml(const CellFixture& f) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cell>\n";
    out += Element("IMAGE_TYPE").text(f.defaultOutputFile).str();
    out += Element("IMAGE_TILE").text(f.defaultTile ? "true" : "false").str();
    out += Element("IMAGE_GROUP").text(f.defaultGroup ? "true" : "false").str();
    out += "<resource>\n";
    for (const auto& s : f.images) out += xmlImages(*s);
    for (const auto& s : f.maps) out += xmlMap(*s);
    for (const auto& s : f.sprites) out += xmlSprite(*s);
    out += "</resource>\n<level>\n";
    for (const auto& s : f.worlds) out += xmlWorld(*s);
    out += "</level>\n</cell>\n";
    return out;
}

// Builds a sprite with one part in one frame, so the names and lengths of its animations are all
// that varies. The pair {"walk", 3} gives three steps that show frame 0 with alpha 1 and -1 in the
// four animateCd lists. A step count of 0 gives an animation without steps; a negative one must
// not be passed, because it is cast to size_t.
std::unique_ptr<qv::SpriteSet> CellFixtureWriter::oneTileSprite(
    int id, const std::string& name, const std::vector<std::pair<std::string, int>>& animations) {
    auto s = std::make_unique<qv::SpriteSet>(id, name);
    // Must match the name oneTileProject gives its image set.
    s->imagesName = "tiles";
    s->partX = {0};
    s->partY = {0};
    s->partZ = {0};
    s->partTile = {0};
    s->partTrans = {0};
    s->partAlpha = {1};
    s->partRotate = {0};
    s->partScaleX = {1};
    s->partScaleY = {1};
    s->partAnchorX = {0};
    s->partAnchorY = {0};
    s->frames = {{0}};
    s->animateCount = int(animations.size());
    for (const auto& [animation, steps] : animations) {
        s->animateNames.push_back(animation);
        s->animateFrames.push_back(std::vector<int32_t>(size_t(steps), 0));
        s->animateCdMap.push_back(std::vector<int32_t>(size_t(steps), -1));
        s->animateCdAtk.push_back(std::vector<int32_t>(size_t(steps), -1));
        s->animateCdDef.push_back(std::vector<int32_t>(size_t(steps), -1));
        s->animateCdExt.push_back(std::vector<int32_t>(size_t(steps), -1));
        s->animateAlpha.push_back(std::vector<float>(size_t(steps), 1));
        s->animateStepData.push_back(std::vector<std::string>(size_t(steps), ""));
    }
    return s;
}

// Holds the image set and no sprites, maps or worlds; sprites from oneTileSprite can be added to
// it, as they refer to "tiles".
CellFixture CellFixtureWriter::oneTileProject() {
    CellFixture f;
    f.defaultOutputFile = "png";
    f.images.push_back(singleTileImages("tiles", 8, 8));
    return f;
}

// The clip starts at 0, 0 and has no text, so its size alone makes it count as described. With w
// and h both 0, the two writers would treat it as absent.
std::unique_ptr<qv::ImagesSet> CellFixtureWriter::singleTileImages(const std::string& name, int w, int h) {
    auto tiles = std::make_unique<qv::ImagesSet>(0, name);
    tiles->outputFile = "png";
    tiles->group = true;
    tiles->imageInfo = "png24";
    tiles->clipCount = 1;
    tiles->clipX = {0};
    tiles->clipY = {0};
    tiles->clipWidth = {w};
    tiles->clipHeight = {h};
    tiles->clipData = {""};
    return tiles;
}

}  // namespace qvtest
