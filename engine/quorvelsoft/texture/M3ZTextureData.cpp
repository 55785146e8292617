/*
 * Unpacks a container holding the same picture for several GPU families. initWithData walks the
 * entry table and gives each recognised entry to the reader for its family, keeping colour and
 * mask apart; initWithZData first inflates a zlib-wrapped file and then joins the same path. The
 * upload methods choose among the readers that were kept. Entries are parsed in place, so the file
 * buffer stays owned here until releaseAll, which each init call and the destructor run.
 */
#include "engine/quorvelsoft/texture/M3ZTextureData.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/SGPointExtension.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/ByteArrayInputStream.h"
#include "engine/quorvelsoft/io/StreamReaders.h"
#include "engine/quorvelsoft/texture/ATCTextureInfo.h"
#include "engine/quorvelsoft/texture/SGTextureDXT.h"
#include "engine/quorvelsoft/texture/SGTextureETC.h"
#include "engine/quorvelsoft/texture/SGTexturePVR.h"

namespace qv {

namespace {

bool tagIs(const char tag[4], const char* name) { return std::memcmp(tag, name, 4) == 0; }

// Zero or negative sizes count as 1, so the cast to unsigned never yields a huge number.
unsigned int potOf(int v) { return sg2d::sgNextPOT(v > 0 ? static_cast<unsigned int>(v) : 1u); }

}  // namespace

M3ZTextureData::M3ZTextureData() = default;

M3ZTextureData::~M3ZTextureData() { releaseAll(); }

// Readers go before the buffer, as they were set up on pointers into it.
void M3ZTextureData::releaseAll() {
    mainPVR.reset();
    maskPVR.reset();
    atc.reset();
    mainETC.reset();
    maskETC.reset();
    dxt.reset();
    std::free(bytes);
    bytes = nullptr;
    size = 0;
}

bool M3ZTextureData::initWithData(unsigned char* data, int length) {
    releaseAll();
    bytes = data;
    size = data && length > 0 ? length : 0;
    if (size < kMinSize || std::memcmp(data, "QV3Z", 4) != 0) {
        sg2d::SGLog("qv M3Z: not an M3Z file (%d bytes)", size);
        releaseAll();
        return false;
    }
    ByteArrayInputStream in(bytes, size);
    M3ZHeader h;
    h.magic = readUInt(in);
    h.version = readUInt(in);
    const bool v100 = h.version == 0x100;
    h.width = readInt(in);
    h.height = readInt(in);
    h.alpha = readByte(in) != 0;
    if (v100) h.name = readString(in);
    h.entryCount = readInt(in);
    // The smallest entry is 21 bytes (other versions) or 27 (version 0x100).
    const int minEntry = v100 ? 27 : 21;
    // Bounds the count by what the remaining bytes could hold: with 210 bytes left and 21-byte
    // entries, a count of 11 is refused before the loop starts.
    if (in.failed() || h.entryCount < 0 || h.entryCount > (size - in.tell()) / minEntry) {
        sg2d::SGLog("qv M3Z: bad header (entry count %d)", h.entryCount);
        releaseAll();
        return false;
    }
    header = h;
    width = h.width;
    height = h.height;
    alpha = h.alpha;
    mask = false;
    bool accepted = false;
    // The first usable ATC entry or any DXT entry ends the walk. PVR and ETC entries let it go on,
    // because their mask is a separate entry.
    for (int i = 0; i < h.entryCount && !accepted; ++i) {
        char tag[4] = {0, 0, 0, 0};
        // A short read is turned into the stream's failed state, so the one check after the
        // entry's fields covers the tag as well.
        if (in.read(tag, 4) != 4) in.markFailed();
        if (!v100) in.skip(4);
        readByte(in);
        int ew = readInt(in);
        int eh = readInt(in);
        int cw = h.width;
        int ch = h.height;
        if (v100) {
            cw = readInt(in);
            ch = readInt(in);
            readString(in);
        }
        int dataSize = readInt(in);
        const int at = in.tell();
        // Compares with size - at rather than adding at + dataSize, which could overflow an int.
        // With size 1000 and at 900, a dataSize of 100 passes and 101 is refused.
        if (in.failed() || dataSize < 0 || at < 0 || at > size || dataSize > size - at) {
            sg2d::SGLog("qv M3Z: entry %d runs past the end of the file", i);
            releaseAll();
            return false;
        }
        const unsigned char* entry = bytes + at;
        // Moves to the next entry before this one is parsed, so each continue below resumes at the
        // right place.
        in.seek(at + dataSize);
        contentWidth = cw;
        contentHeight = ch;
        pixelsWide = static_cast<int>(potOf(ew));
        pixelsHigh = static_cast<int>(potOf(eh));
        const size_t n = static_cast<size_t>(dataSize);
        if (tagIs(tag, "PVR1") || tagIs(tag, "PVR2") || tagIs(tag, "PVR4") || tagIs(tag, "PVRA")) {
            auto r = std::make_unique<SGTexturePVR>();
            // An entry its reader refuses is skipped, not fatal; another family's entry may still
            // serve.
            if (!r->initWithData(entry, n)) continue;
            pixelFormat = r->getFormat();
            if (tagIs(tag, "PVRA")) {
                maskPVR = std::move(r);
                mask = true;
            } else {
                mainPVR = std::move(r);
            }
        } else if (tagIs(tag, "ATC3") || tagIs(tag, "ATCE") || tagIs(tag, "ATCI")) {
            auto r = std::make_unique<ATCTextureInfo>();
            if (!r->parse(entry, n)) continue;
            pixelFormat = 10;
            atc = std::move(r);
            accepted = true;
        } else if (tagIs(tag, "ETC1") || tagIs(tag, "ETCA")) {
            auto r = std::make_unique<SGTextureETC>();
            if (!r->initWithData(entry, n)) continue;
            pixelFormat = r->getFormat();
            if (tagIs(tag, "ETCA")) {
                maskETC = std::move(r);
                mask = true;
            } else {
                mainETC = std::move(r);
            }
        } else if (tagIs(tag, "DXT1") || tagIs(tag, "DXT3") || tagIs(tag, "DXT5")) {
            // Accepted whatever the reader answers, so a DXT entry counts as recognised even
            // though it gives no usable image.
            dxt = std::make_unique<SGTextureDXT>();
            (void)dxt->initWithData(entry, n);
            accepted = true;
        }
    }
    if (accepted || mainPVR || maskPVR || mainETC || maskETC) return true;
    sg2d::SGLog("qv M3Z: no usable entry");
    releaseAll();
    return false;
}

// A failed PVR upload falls through to the next family, while the result of any other family is
// final. Nothing is released here, so initMaskGLData can still run afterwards.
bool M3ZTextureData::initGLData(unsigned int textureName) {
    if (mainPVR && mainPVR->createGLTexture(textureName)) return true;
    if (atc) return atc->upload(textureName);
    if (mainETC) return mainETC->loadTexture(textureName);
    if (dxt) return dxt->createGLTexture(textureName);
    return false;
}

bool M3ZTextureData::initMaskGLData(unsigned int textureName) {
    bool ok = false;
    if (maskETC) ok = maskETC->loadTexture(textureName) || ok;
    // The PVR mask is tried only when there is no ETC mask or its upload failed.
    if (!ok && maskPVR) ok = maskPVR->createGLTexture(textureName);
    return ok;
}

// The wrapper is 8 bytes, with the inflated size little-endian in bytes 4 to 7 and the zlib stream
// after them. The input is freed on every path, as the caller has given it up.
bool M3ZTextureData::initWithZData(unsigned char* data, int length) {
    releaseAll();
    if (!data || length < 8) {
        sg2d::SGLog("qv G3Z: file shorter than its header (%d bytes)", length);
        std::free(data);
        return false;
    }
    const uint32_t stated = static_cast<uint32_t>(data[4]) | (static_cast<uint32_t>(data[5]) << 8) |
                            (static_cast<uint32_t>(data[6]) << 16) | (static_cast<uint32_t>(data[7]) << 24);
    // zlib cannot shrink data by more than about 1032:1, so a larger stated
    // size is a lie that would only make us allocate.
    const uint64_t possible = static_cast<uint64_t>(length - 8) * 1032u + 64u;
    // For a 108-byte file the limit is 100 * 1032 + 64 = 103264, so a stated size of 200000 is
    // refused before anything is allocated.
    if (stated == 0 || stated > kMaxInflatedSize || stated > possible) {
        sg2d::SGLog("qv G3Z: stated size %u refused for a %d-byte file", stated, length);
        std::free(data);
        return false;
    }
    unsigned char* out = static_cast<unsigned char*>(std::malloc(stated));
    if (!out) {
        std::free(data);
        return false;
    }
    uLongf outLen = stated;
    int rc = uncompress(out, &outLen, data + 8, static_cast<uLong>(length - 8));
    // The compressed input is no longer needed whatever the outcome, so from here only out has to
    // be cleaned up.
    std::free(data);
    // The length must match exactly: a stream that inflates without error but to fewer bytes would
    // leave the end of out uninitialised.
    if (rc != Z_OK || outLen != stated) {
        sg2d::SGLog("qv G3Z: inflation failed (zlib %d, %lu of %u bytes)", rc,
                    static_cast<unsigned long>(outLen), stated);
        std::free(out);
        return false;
    }
    // Ownership of out passes on here, so it is not freed in this method even if the container is
    // refused.
    return initWithData(out, static_cast<int>(stated));
}

}  // namespace qv
