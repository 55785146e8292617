/*
 * Decodes a CEFS cell resource from a stream into image, sprite, map and world records. The
 * constructor derives the directory and runs load, which calls read and turns exceptions into a
 * refusal; read takes the header, then four sections in a fixed order, checking each finished
 * record before filing it. One Reader serves the whole file and keeps the first error, so after a
 * failed read the later sections come out empty and one refusal follows. Nothing is found by
 * offset: fields must be consumed in order, used or not, or everything after them is misread.
 */
#include "engine/quorvelsoft/cell/BINOutputLoader.h"

#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <vector>

#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cell/WorldSet.h"
#include "engine/quorvelsoft/io/ByteArrayInputStream.h"
#include "engine/quorvelsoft/io/InputStream.h"
#include "engine/quorvelsoft/io/StreamReaders.h"
#include "engine/quorvelsoft/text/StringUtils.h"

namespace qv {

namespace {

// Layout switches of the format versions.
constexpr uint32_t kImageSizesAfter = 0x01000001u;   // > : allWidth, allHeight, totalSplit
// Strictly above: version 0x01000000 has no complexMode byte, while 0x01000001 has it but still
// lacks the image sizes.
constexpr uint32_t kComplexModeAfter = 0x01000000u;  // > : sprite complexMode byte
constexpr uint32_t kFloatCoordsFrom = 0x02000000u;   // >= : float32 coordinates and anchors

// Upper bound for any count when the stream cannot tell how much is left.
constexpr int64_t kMaxEntries = int64_t{1} << 24;
// Upper bound for structures that cost no bytes on disk (rows of a map
// without columns, terrain columns without rows).
constexpr int64_t kMaxEmptyLists = int64_t{1} << 18;
// Such lists hold no data at all, so one file gets only a few of them in
// all its records together: a short file must not cost seconds and
// gigabytes of empty lists.
constexpr int64_t kMaxEmptyListsPerFile = int64_t{1} << 12;

// The smallest number of bytes each kind of entry takes on disk; a count is
// refused when the bytes left cannot hold that many entries.
constexpr int64_t kMinImagesRecord = 17;
// Each minimum adds up the fields present in every version, with an empty text counted as 2 bytes
// and a nested count as 4. Here that is index 4, two texts 4, five counts 20 and the closing text
// 2, together 30; the complexMode byte is left out because the oldest version lacks it. Too high a
// figure would refuse good files.
constexpr int64_t kMinSpriteRecord = 30;
constexpr int64_t kMinMapRecord = 34;
constexpr int64_t kMinWorldRecord = 56;
// A clip whose flag is false takes just that one byte.
constexpr int64_t kMinClip = 1;
// Counted with int16 coordinates: 6 bytes for x, y and z, 4 for the tile, 1 for trans and 24 for
// six floats. Float coordinates make a part 41 bytes, so 35 still holds as a lower bound.
constexpr int64_t kMinPart = 35;
constexpr int64_t kMinFrame = 4;
constexpr int64_t kMinBoxShort = 12;
constexpr int64_t kMinBoxFloat = 20;
constexpr int64_t kMinAnimation = 6;
// Five int16 indices, a float and an empty text: 10 + 4 + 2.
constexpr int64_t kMinStep = 16;
constexpr int64_t kMinMapPart = 32;
constexpr int64_t kCellBytes = 12;
constexpr int64_t kTerrainBytes = 4;
constexpr int64_t kMinSpriteUnit = 32;
constexpr int64_t kMinMapUnit = 24;
constexpr int64_t kMinImageUnit = 34;
constexpr int64_t kMinWaypoint = 18;
constexpr int64_t kMinRegion = 22;
constexpr int64_t kMinEvent = 26;

// Bounded, sticky view of the stream: the first short read or refused count
// records an error and every later step sees !ok().
class Reader {
public:
    // Only a ByteArrayInputStream is asked for its size; with another kind of stream bytes is null
    // and remaining() reports the int64 maximum.
    explicit Reader(InputStream& s) : in(s), bytes(dynamic_cast<ByteArrayInputStream*>(&s)) {}

    bool ok() const { return error.empty() && !in.failed(); }

    // A failure of the stream gets its text only when asked for here; a reason recorded earlier by
    // refuse is kept, as it lies nearer the cause.
    const std::string& why() {
        if (error.empty() && in.failed()) error = "data ends early";
        return error;
    }

    bool refuse(const std::string& reason) {
        if (error.empty()) error = reason;
        return false;
    }

    // Lists that cost no bytes on disk (rows of a map without columns,
    // layers without rows, terrain columns without rows) draw on one
    // allowance for the whole file.
    bool emptyLists(int64_t n, const char* what) {
        if (!ok()) return false;
        // With 4000 of the 4096 lists used, a record may still declare 96 more, while 97 refuses
        // the file.
        if (n > emptyListsLeft) return refuse(std::string(what) + " beyond what one file may declare");
        emptyListsLeft -= n;
        return true;
    }

    int64_t remaining() const {
        if (!bytes) return std::numeric_limits<int64_t>::max();
        const int64_t left = int64_t{bytes->size} - bytes->position;
        return left > 0 ? left : 0;
    }

    // Whether n entries of at least minBytes each can be read from what is left.
    bool count(int64_t n, int64_t minBytes, const char* what) {
        if (!ok()) return false;
        if (n < 0) return refuse(std::string("negative ") + what + " count");
        // The kMaxEntries test stands before the product, so n is at most 2^24 when it is
        // multiplied and int64 cannot overflow. With 100 bytes left and minBytes 35, a count of 2
        // passes (70) and 3 is refused (105); zero passes.
        if (n > kMaxEntries || n * minBytes > remaining())
            return refuse(std::string(what) + " count larger than the data left");
        return true;
    }

    bool block(void* out, int length) {
        if (!ok()) return false;
        // A partial read counts as a failure; marking the stream is what makes ok() false from
        // here on, as no refusal text is recorded.
        if (in.read(out, length) != length) {
            in.markFailed();
            return false;
        }
        return true;
    }

    // These wrappers do not look at ok(); callers test it in their loops and again before a record
    // is handed back.
    bool b() { return readBool(in); }
    int8_t i8() { return readByte(in); }
    int16_t i16() { return readShort(in); }
    int32_t i32() { return readInt(in); }
    int64_t i64() { return readLong(in); }
    float f32() { return readFloat(in); }
    std::string text() { return readString(in); }

    InputStream& in;

private:
    ByteArrayInputStream* bytes;
    std::string error;
    int64_t emptyListsLeft = kMaxEmptyListsPerFile;
};

// Closing texts: one entry per line, the line feeds dropped.
std::vector<std::string> lines(const std::string& text) { return split(text, "\n"); }

// n × int16 indices, sign-extended.
bool readIndexList(Reader& r, std::vector<int32_t>& out, const char* what) {
    const int32_t n = r.i32();
    // Two bytes per int16 index; the count is bounded here before reserve takes memory for it.
    if (!r.count(n, 2, what)) return false;
    out.reserve(static_cast<size_t>(n));
    for (int32_t k = 0; k < n && r.ok(); ++k) out.push_back(r.i16());
    return r.ok();
}

std::unique_ptr<ImagesSet> readImages(Reader& r, uint32_t version) {
    auto s = std::make_unique<ImagesSet>();
    s->index = r.i32();
    s->name = r.text();
    s->clipCount = r.i32();
    if (!r.count(s->clipCount, kMinClip, "clip")) return nullptr;
    const size_t n = static_cast<size_t>(s->clipCount);
    s->clipX.reserve(n);
    s->clipY.reserve(n);
    s->clipWidth.reserve(n);
    s->clipHeight.reserve(n);
    s->clipData.reserve(n);
    for (size_t i = 0; i < n && r.ok(); ++i) {
        int32_t x = 0, y = 0, w = 0, h = 0;
        std::string data;
        // A clip stored as absent still adds zeros and an empty text, so that index i means the
        // same clip in all five lists.
        if (r.b()) {
            x = r.i32();
            y = r.i32();
            w = r.i32();
            h = r.i32();
            data = r.text();
        }
        s->clipX.push_back(x);
        s->clipY.push_back(y);
        s->clipWidth.push_back(w);
        s->clipHeight.push_back(h);
        s->clipData.push_back(std::move(data));
    }
    s->outputFile = r.text();
    s->tile = r.b();
    s->group = !s->tile;
    s->imageInfo = r.text();
    if (version > kImageSizesAfter) {
        s->allWidth = r.i32();
        s->allHeight = r.i32();
        s->totalSplit = r.i32();
    }
    s->extraLines = lines(r.text());
    // A null result goes with !r.ok(): read() then leaves its loop, and the reason held by r
    // becomes the refusal text.
    return r.ok() ? std::move(s) : nullptr;
}

std::unique_ptr<SpriteSet> readSprite(Reader& r, uint32_t version) {
    // Sets the width of part coordinates and collision boxes: version 0x01000001 reads int16,
    // 0x02000000 reads float32. The other part floats take the same room in both.
    const bool floats = version >= kFloatCoordsFrom;
    auto s = std::make_unique<SpriteSet>();
    s->index = r.i32();
    s->name = r.text();
    s->imagesName = r.text();
    if (version > kComplexModeAfter) s->complexMode = r.b();

    const int32_t parts = r.i32();
    if (!r.count(parts, kMinPart, "part")) return nullptr;
    // Every part adds one value to each part list, so a part index picks the same part in all of
    // them. A loop cut short by an error is caught by the next count(), which tests ok() first.
    for (int32_t p = 0; p < parts && r.ok(); ++p) {
        float x, y, z;
        if (floats) {
            x = r.f32();
            y = r.f32();
            z = r.f32();
        } else {
            x = r.i16();
            y = r.i16();
            z = r.i16();
        }
        s->partX.push_back(x);
        s->partY.push_back(y);
        s->partZ.push_back(z);
        s->partTile.push_back(r.i32());
        s->partTrans.push_back(r.i8());
        s->partAlpha.push_back(r.f32());
        s->partRotate.push_back(r.f32());
        s->partScaleX.push_back(r.f32());
        s->partScaleY.push_back(r.f32());
        float ax = r.f32();
        float ay = r.f32();
        if (!floats) ax = ay = 0.0f;  // older files store two unused values here
        s->partAnchorX.push_back(ax);
        s->partAnchorY.push_back(ay);
    }

    const int32_t frames = r.i32();
    if (!r.count(frames, kMinFrame, "frame")) return nullptr;
    s->frames.resize(static_cast<size_t>(frames));
    for (auto& frame : s->frames)
        if (!readIndexList(r, frame, "frame part")) return nullptr;

    const int32_t boxes = r.i32();
    // The box size depends on the version: with 100 bytes left, int16 files may declare up to 8
    // boxes and float files up to 5.
    if (!r.count(boxes, floats ? kMinBoxFloat : kMinBoxShort, "collision box")) return nullptr;
    for (int32_t k = 0; k < boxes && r.ok(); ++k) {
        s->cdMask.push_back(r.i32());
        float v[4];
        for (float& f : v) f = floats ? r.f32() : static_cast<float>(r.i16());
        s->cdX1.push_back(v[0]);
        s->cdY1.push_back(v[1]);
        s->cdWidth.push_back(v[2]);
        s->cdHeight.push_back(v[3]);
    }

    const int32_t cdFrames = r.i32();
    if (!r.count(cdFrames, kMinFrame, "collision frame")) return nullptr;
    s->cdFrames.resize(static_cast<size_t>(cdFrames));
    for (auto& frame : s->cdFrames)
        if (!readIndexList(r, frame, "collision frame box")) return nullptr;

    s->animateCount = r.i32();
    if (!r.count(s->animateCount, kMinAnimation, "animation")) return nullptr;
    const size_t anims = static_cast<size_t>(s->animateCount);
    // Sized up front, so that animation a has an entry in every list even when it has no steps.
    s->animateNames.resize(anims);
    s->animateFrames.resize(anims);
    s->animateCdMap.resize(anims);
    s->animateCdAtk.resize(anims);
    s->animateCdDef.resize(anims);
    s->animateCdExt.resize(anims);
    s->animateAlpha.resize(anims);
    s->animateStepData.resize(anims);
    // This loop needs no ok() test of its own: after a failed read, count() on the step number
    // returns false and the function ends.
    for (size_t a = 0; a < anims; ++a) {
        s->animateNames[a] = r.text();
        const int32_t steps = r.i32();
        if (!r.count(steps, kMinStep, "animation step")) return nullptr;
        for (int32_t j = 0; j < steps && r.ok(); ++j) {
            s->animateFrames[a].push_back(r.i16());
            s->animateCdMap[a].push_back(r.i16());
            s->animateCdAtk[a].push_back(r.i16());
            s->animateCdDef[a].push_back(r.i16());
            s->animateCdExt[a].push_back(r.i16());
            s->animateAlpha[a].push_back(r.f32());
            s->animateStepData[a].push_back(r.text());
        }
    }
    s->appendData = lines(r.text());
    return r.ok() ? std::move(s) : nullptr;
}

std::unique_ptr<MapSet> readMap(Reader& r) {
    auto s = std::make_unique<MapSet>();
    s->index = r.i32();
    s->name = r.text();
    s->imagesName = r.text();
    s->xCount = r.i32();
    s->yCount = r.i32();
    s->cellW = r.i32();
    s->cellH = r.i32();
    s->layerCount = r.i32();

    const int32_t parts = r.i32();
    if (!r.count(parts, kMinMapPart, "map collision part")) return nullptr;
    for (int32_t k = 0; k < parts && r.ok(); ++k) {
        s->cdType.push_back(r.i32());
        s->cdMask.push_back(r.i32());
        s->cdX1.push_back(r.i32());
        s->cdY1.push_back(r.i32());
        s->cdX2.push_back(r.i32());
        s->cdY2.push_back(r.i32());
        s->cdWidth.push_back(r.i32());
        s->cdHeight.push_back(r.i32());
    }
    // The sizes were read before the parts; nothing is computed from them until those reads are
    // known to have succeeded.
    if (!r.ok()) return nullptr;
    if (s->xCount < 0 || s->yCount < 0 || s->layerCount < 0) {
        r.refuse("negative map size");
        return nullptr;
    }
    if (s->layerCount > MapSet::kMaxLayers) {
        r.refuse("map layer count " + std::to_string(s->layerCount) + " too large");
        return nullptr;
    }
    // Widened to 64 bits before multiplying, since the product of two int32 sizes could overflow.
    const int64_t rows = int64_t{s->layerCount} * s->yCount;
    // The grid itself is bounded even without layers: the map definition
    // is sized from it.
    if (s->xCount > kMaxEntries || s->yCount > kMaxEntries ||
        int64_t{s->xCount} * s->yCount > kMaxEntries) {
        r.refuse("map grid too large");
        return nullptr;
    }
    // rows is bounded first, so at most 2^18 * 2^24 cells reach count(). When count() refuses, its
    // reason is already held and the refusal below changes nothing; that text serves the case of
    // too many rows.
    if (rows > kMaxEmptyLists || !r.count(rows * s->xCount, kCellBytes, "map cell")) {
        r.refuse("map cell count larger than the data left");
        return nullptr;
    }
    // Without columns, count() was asked about 0 cells and let them pass, so the rows draw on the
    // allowance instead: 2 layers of 1000 rows use 2000 of the 4096.
    if (s->xCount == 0 && !r.emptyLists(rows, "map rows without columns")) return nullptr;
    if (rows == 0 && !r.emptyLists(s->layerCount, "map layers without rows")) return nullptr;
    const size_t layers = static_cast<size_t>(s->layerCount);
    const size_t height = static_cast<size_t>(s->yCount);
    const size_t width = static_cast<size_t>(s->xCount);
    // Only rows that exist are sized: without layers or rows the column
    // count is bounded by nothing on disk.
    if (layers > 0 && height > 0) {
        // Sized in full before reading, so that the cells below can be set by index. One blank
        // layer is built and copied into all three matrices.
        const std::vector<std::vector<int32_t>> blank(height, std::vector<int32_t>(width, 0));
        s->tileMatrix.assign(layers, blank);
        s->flipMatrix.assign(layers, blank);
        s->flagMatrix.assign(layers, blank);
    } else {
        s->tileMatrix.assign(layers, {});
        s->flipMatrix.assign(layers, {});
        s->flagMatrix.assign(layers, {});
    }
    for (size_t l = 0; l < layers && r.ok(); ++l)
        for (size_t y = 0; y < height && r.ok(); ++y)
            for (size_t x = 0; x < width && r.ok(); ++x) {
                // The three values of a cell lie together on disk, with x running fastest, then y,
                // then the layer.
                s->tileMatrix[l][y][x] = r.i32();
                s->flipMatrix[l][y][x] = r.i32();
                s->flagMatrix[l][y][x] = r.i32();
            }
    s->extraLines = lines(r.text());
    return r.ok() ? std::move(s) : nullptr;
}

std::unique_ptr<WorldSet> readWorld(Reader& r) {
    auto s = std::make_unique<WorldSet>();
    s->index = r.i32();
    s->name = r.text();
    s->gridXCount = r.i32();
    s->gridYCount = r.i32();
    s->gridW = r.i32();
    s->gridH = r.i32();
    s->width = r.i32();
    s->height = r.i32();
    if (!r.ok()) return nullptr;
    if (s->gridXCount < 0 || s->gridYCount < 0) {
        r.refuse("negative grid size");
        return nullptr;
    }
    // Columns have a limit of their own, tested before the product, as each becomes a list even
    // when it is empty.
    if (s->gridXCount > kMaxEmptyLists || s->gridYCount > kMaxEntries ||
        !r.count(int64_t{s->gridXCount} * s->gridYCount, kTerrainBytes, "terrain")) {
        r.refuse("terrain larger than the data left");
        return nullptr;
    }
    if (s->gridYCount == 0 && !r.emptyLists(s->gridXCount, "terrain columns without rows")) return nullptr;
    s->terrain.resize(static_cast<size_t>(s->gridXCount));
    // Terrain is stored column by column and indexed [x][y], unlike the map matrices, which go by
    // row.
    for (auto& column : s->terrain) {
        column.reserve(static_cast<size_t>(s->gridYCount));
        for (int32_t y = 0; y < s->gridYCount && r.ok(); ++y) column.push_back(r.i32());
    }

    int32_t n = r.i32();
    if (!r.count(n, kMinSpriteUnit, "sprite unit")) return nullptr;
    for (int32_t k = 0; k < n && r.ok(); ++k) {
        WorldObjectSprite u;
        u.index = r.i32();
        u.sprName = r.text();
        u.id = r.text();
        u.images = r.text();
        u.animateId = r.i32();
        u.frameId = r.i32();
        u.x = r.i32();
        u.y = r.i32();
        u.priority = r.i32();
        u.sprData = r.text();
        // Kept only when fully read. The index from the file is the key, so a repeated index
        // replaces the unit before it.
        if (r.ok()) s->unitSprites[u.index] = std::move(u);
    }

    n = r.i32();
    if (!r.count(n, kMinMapUnit, "map unit")) return nullptr;
    for (int32_t k = 0; k < n && r.ok(); ++k) {
        WorldObjectMap u;
        u.index = r.i32();
        u.mapName = r.text();
        u.id = r.text();
        u.images = r.text();
        u.x = r.i32();
        u.y = r.i32();
        u.priority = r.i32();
        u.data = r.text();
        if (r.ok()) s->unitMaps[u.index] = std::move(u);
    }

    n = r.i32();
    if (!r.count(n, kMinImageUnit, "image unit")) return nullptr;
    for (int32_t k = 0; k < n && r.ok(); ++k) {
        WorldObjectImage u;
        u.index = r.i32();
        u.imgName = r.text();
        u.id = r.text();
        u.tileId = r.i32();
        u.x = r.i32();
        u.y = r.i32();
        u.priority = r.i32();
        u.anchor = r.i32();
        u.trans = r.i32();
        u.imgData = r.text();
        if (r.ok()) s->unitImages[u.index] = std::move(u);
    }

    n = r.i32();
    if (!r.count(n, kMinWaypoint, "waypoint")) return nullptr;
    for (int32_t k = 0; k < n && r.ok(); ++k) {
        WorldObjectWaypoint u;
        u.index = r.i32();
        u.x = r.i32();
        u.y = r.i32();
        u.pathData = r.text();
        // The stored link values are read past; binary worlds carry no links.
        const int32_t links = r.i32();
        if (!r.count(links, 4, "waypoint link")) return nullptr;
        for (int32_t j = 0; j < links && r.ok(); ++j) r.i32();
        if (r.ok()) s->waypoints[u.index] = std::move(u);
    }

    n = r.i32();
    if (!r.count(n, kMinRegion, "region")) return nullptr;
    for (int32_t k = 0; k < n && r.ok(); ++k) {
        WorldObjectRegion u;
        u.index = r.i32();
        u.x = r.i32();
        u.y = r.i32();
        u.width = r.i32();
        u.height = r.i32();
        u.regionData = r.text();
        if (r.ok()) s->regions[u.index] = std::move(u);
    }

    n = r.i32();
    if (!r.count(n, kMinEvent, "event")) return nullptr;
    for (int32_t k = 0; k < n && r.ok(); ++k) {
        WorldObjectEvent u;
        u.index = r.i32();
        // Stored as 64 bits; the low half is the id.
        u.id = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(r.i64())));
        u.eventName = r.text();
        u.eventFile = r.text();
        u.x = r.i32();
        u.y = r.i32();
        u.eventData = r.text();
        if (r.ok()) s->events[u.index] = std::move(u);
    }

    s->data = r.text();
    return r.ok() ? std::move(s) : nullptr;
}

// A section's tag (any four bytes are accepted) and its record count; a count
// of 0 or below means no records.
int32_t readSectionCount(Reader& r, int64_t minRecord, const char* what) {
    char tag[4];
    // The 0 returned on failure skips the section's loop; the error stays in r, so read() still
    // refuses the file at its end.
    if (!r.block(tag, 4)) return 0;
    const int32_t n = r.i32();
    // count() would refuse a negative number, so it is sorted out here first and taken as an empty
    // section.
    if (!r.ok() || n <= 0) return 0;
    return r.count(n, minRecord, what) ? n : 0;
}

}  // namespace

BINOutputLoader::BINOutputLoader(InputStream* stream, const std::string& path_) : path(path_) {
    // A path "a/b/c.bin" gives the directory "a/b"; a path without a slash is kept whole.
    const size_t slash = path.rfind('/');
    directory = slash == std::string::npos ? path : path.substr(0, slash);
    load(stream);
}

BINOutputLoader::~BINOutputLoader() = default;

std::string BINOutputLoader::getPath() const { return path; }

std::string BINOutputLoader::getDirectory() const { return directory; }

void BINOutputLoader::load(InputStream* stream) {
    // Every size is bounded before it is allocated; should memory still run
    // out, the file is refused rather than the failure leaving the module.
    try {
        read(stream);
    } catch (const std::exception& e) {
        refuse("BINOutputLoader", e.what());
    }
}

void BINOutputLoader::read(InputStream* stream) {
    static const char kReader[] = "BINOutputLoader";
    if (!stream) {
        refuse(kReader, "no data");
        return;
    }
    Reader r(*stream);
    unsigned char head[4];
    if (!r.block(head, 4) || std::memcmp(head, "CEFS", 4) != 0) {
        refuse(kReader, "not a CEFS cell resource");
        return;
    }
    unsigned char v[4];
    if (!r.block(v, 4)) {
        refuse(kReader, r.why());
        return;
    }
    // Big-endian: bytes 2, 0, 0, 0 give 0x02000000. The bytes are widened to uint32_t first, since
    // shifting one above 127 left by 24 does not fit an int.
    version = (uint32_t{v[0]} << 24) | (uint32_t{v[1]} << 16) | (uint32_t{v[2]} << 8) | v[3];
    // Eight bytes are read and dropped to keep the stream in step.
    r.i64();
    defaultGroup = r.b();
    defaultTile = r.b();
    // A short header is not tested for here; it shows in the first readSectionCount, which then
    // gives 0.
    defaultOutputFile = r.text();

    std::string why;
    int32_t n = readSectionCount(r, kMinImagesRecord, "image set");
    for (int32_t k = 0; k < n && r.ok(); ++k) {
        std::unique_ptr<ImagesSet> s = readImages(r, version);
        if (!s) break;
        // checkRecord puts its text in why, apart from the reason held by r, so a rejected record
        // is refused here and ends the reading at once.
        if (!checkRecord(*s, why)) {
            refuse(kReader, why);
            return;
        }
        // release() gives up ownership at this point; until then the unique_ptr frees a record
        // that fails its check.
        fileImages(s.release());
    }
    n = readSectionCount(r, kMinSpriteRecord, "sprite set");
    for (int32_t k = 0; k < n && r.ok(); ++k) {
        std::unique_ptr<SpriteSet> s = readSprite(r, version);
        if (!s) break;
        if (!checkRecord(*s, why)) {
            refuse(kReader, why);
            return;
        }
        fileSprite(s.release());
    }
    n = readSectionCount(r, kMinMapRecord, "map set");
    for (int32_t k = 0; k < n && r.ok(); ++k) {
        std::unique_ptr<MapSet> s = readMap(r);
        if (!s) break;
        if (!checkRecord(*s, why)) {
            refuse(kReader, why);
            return;
        }
        fileMap(s.release());
    }
    n = readSectionCount(r, kMinWorldRecord, "world set");
    for (int32_t k = 0; k < n && r.ok(); ++k) {
        std::unique_ptr<WorldSet> s = readWorld(r);
        if (!s) break;
        if (!checkRecord(*s, why)) {
            refuse(kReader, why);
            return;
        }
        fileWorld(s.release());
    }
    // Reached after a complete read and after a broken-off one alike; bytes left behind the world
    // section are not looked at.
    if (!r.ok()) refuse(kReader, r.why());
}

}  // namespace qv
