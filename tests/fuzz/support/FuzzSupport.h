// What every fuzz target shares: a private resource and save root, inputs
// written there as files (for the readers that take a path), the headless
// GL context, and the per-input clean-up (autorelease pool, message boxes)
// that keeps a long run from growing.
//
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
//       fuzzsupport::Iteration it;
//       std::string path = fuzzsupport::writeSave("in.xml", data, size);
//       ...
//       return 0;
//   }
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {
class NetPackage;
}

namespace fuzzsupport {

// Set up on first use: roots under a private temporary directory, the log
// sent to /dev/null (QV_FUZZ_VERBOSE=1 keeps it).
void init();

// Opens and closes the work of one input: drains what it left behind.
class Iteration {
public:
    Iteration();
    ~Iteration();
    Iteration(const Iteration&) = delete;
    Iteration& operator=(const Iteration&) = delete;
};

// The roots, ending with "/".
const std::string& resRoot();
const std::string& saveRoot();

// Writes the bytes under the save (or resource) root; the absolute path.
std::string writeSave(const std::string& name, const uint8_t* data, size_t size);
std::string writeRes(const std::string& name, const uint8_t* data, size_t size);

// Puts the bytes in the pack file system under the name (read by a path
// without a scheme, as files from the downloaded packs are): one entry per
// name, newer than any mounted pack's, its content replaced on each call.
void writePack(const std::string& name, const uint8_t* data, size_t size);

// Makes the shared headless context current; false without usable GL.
bool glReady();

// A texture container of that file ending parsed from the bytes and, when
// it parses and GL is there, uploaded into a fresh texture.
int fuzzTextureContainer(const char* ending, const uint8_t* data, size_t size);

// A packet as received from the game server: the 5-byte header (length,
// type, flag) put in front of the body; null when the body is too long.
// The caller deletes it.
quorvel::NetPackage* receivedPacket(uint16_t type, uint8_t flag, const uint8_t* body, size_t size);

// The frames of the bytes (at most four), split by their length fields as
// the transport does, each made a received packet; the caller deletes them.
std::vector<quorvel::NetPackage*> framesOf(const uint8_t* data, size_t size);
// Deletes the frames framesOf made (here, where the packet's type is whole).
void deleteFrames(const std::vector<quorvel::NetPackage*>& frames);

// One decoder over one packet, its result dropped.
template <class T>
void decodeOne(quorvel::NetPackage* p) {
    T r;
    (void)r.decode(p);
}

// What a message target does with an input: the first byte picks the
// decoder, the rest are the frames; pick(byte, frames) runs when there is
// at least one frame, and the frames are deleted after it.
template <class Pick>
int decodePicked(const uint8_t* data, size_t size, Pick pick) {
    Iteration it;
    if (size < 1) return 0;
    std::vector<quorvel::NetPackage*> frames = framesOf(data + 1, size - 1);
    if (!frames.empty()) pick(data[0], frames);
    deleteFrames(frames);
    return 0;
}

}  // namespace fuzzsupport
