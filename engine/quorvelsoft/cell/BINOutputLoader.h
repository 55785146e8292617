// Reader of the editor's binary cell resource encoding (signature "CEFS"):
// a header with the format version and the document defaults, then the image,
// sprite, map and world sections. The version selects record layouts (size
// fields of image sets, the complexMode byte, int16 or float32 sprite
// coordinates). The whole stream is read once, in the constructor; the stream
// stays the caller's.
//
//   qv::ByteArrayInputStream in(bytes, size);
//   qv::BINOutputLoader loader(&in, "res://hero/output/actor.bin");
//   if (!loader.isValid()) { /* truncated, corrupt or not CEFS */ }
//
// Every count is checked against the bytes left before anything is sized or
// looped over, and each record is checked against its own invariants; a
// file that fails either is refused as a whole (see OutputLoader).
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/cell/OutputLoader.h"

namespace qv {

class InputStream;

class BINOutputLoader : public OutputLoader {
public:
    BINOutputLoader(InputStream* stream, const std::string& path);
    ~BINOutputLoader() override;

    std::string getPath() const override;
    std::string getDirectory() const override;
    // Reads the header and the four sections. Called once, by the constructor.
    virtual void load(InputStream* stream);

    uint32_t version = 0;
    std::string path;
    std::string directory;

private:
    void read(InputStream* stream);
};

}  // namespace qv
