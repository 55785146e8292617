/*
 * Gives fuzz targets their working surroundings and turns raw input bytes into files, pack
 * entries, textures and packets. One pair of directories, built on first need, backs the file
 * side: Iteration and the two root getters call init themselves, and the write helpers reach the
 * directories through those getters. Packets take another path, from bytes into a NetMemNode view
 * and from there into a NetPackage that the caller owns. The directories and the registered pack
 * entries outlast a single input, while the autorelease pool an Iteration pushes lasts for one.
 */
#include "tests/fuzz/support/FuzzSupport.h"

#include <GLES2/gl2.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/platform/SGFileUtils.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/platform/SGMessageBoxQueue.h"
#include "engine/platform/linux/SGEGLHeadlessContext.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/quorvelsoft/io/FileEntry.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/io/FileSystemStream.h"
#include "engine/quorvelsoft/net/NetMemNode.h"
#include "engine/quorvelsoft/texture/CompressedTextureData.h"
#include "engine/quorvelsoft/texture/TextureSupport.h"
#include "game/net/NetPackage.h"
#include "support/qv/QVTestTempDir.h"

namespace fuzzsupport {

namespace {

struct Roots {
    qvtest::QVTestTempDir dir;
    std::string res, save;
};

// Null before init has run and again after the exit handler; init takes a non-null value to mean
// that the set-up is done.
Roots* g_roots = nullptr;

void makeDir(const std::string& path) { ::mkdir(path.c_str(), 0700); }

}  // namespace

void init() {
    if (g_roots) return;
    g_roots = new Roots();
    g_roots->res = g_roots->dir.path() + "res/";
    g_roots->save = g_roots->dir.path() + "save/";
    makeDir(g_roots->res);
    makeDir(g_roots->save);
    sg2d::SGFileUtilsIOS::setResourceRoot(g_roots->res);
    sg2d::SGFileUtilsIOS::setSaveRoot(g_roots->save);
    qv::FileControl::setRootKind(1);  // documents: the save root itself
    const char* verbose = std::getenv("QV_FUZZ_VERBOSE");
    // Looks at the first character alone, so "1" and "10" both keep the output, while an unset
    // variable or "0" silences stdout. Messages on stderr stay visible either way.
    if (!verbose || verbose[0] != '1') {
        if (!std::freopen("/dev/null", "w", stdout)) std::perror("fuzz: /dev/null");
    }
    // Removed at exit, after the run's last input.
    std::atexit([] {
        delete g_roots;
        g_roots = nullptr;
    });
}

Iteration::Iteration() {
    init();
    sg2d::SGPoolManager::sharedPoolManager()->push();
}

Iteration::~Iteration() {
    sg2d::SGPoolManager::sharedPoolManager()->pop();
    sg2d::SGMessageBoxQueue::sharedQueue()->takeAll();
}

const std::string& resRoot() {
    init();
    return g_roots->res;
}

const std::string& saveRoot() {
    init();
    return g_roots->save;
}

std::string writeSave(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = saveRoot() + name;
    qvtest::QVTestTempDir::writeFile(path, std::string(reinterpret_cast<const char*>(data), size));
    return path;
}

std::string writeRes(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = resRoot() + name;
    qvtest::QVTestTempDir::writeFile(path, std::string(reinterpret_cast<const char*>(data), size));
    return path;
}

void writePack(const std::string& name, const uint8_t* data, size_t size) {
    struct Packed {
        qv::FileEntry* entry;
        qv::FileSystemStream* stream;
    };
    static std::map<std::string, Packed> packed;
    // The normalised path is the map key, so two spellings that normalise alike share one entry
    // and one backing file.
    const std::string path = qv::normalizePackPath(name.c_str());
    auto it = packed.find(path);
    if (it == packed.end()) {
        // Lands beside the save directory, not in it, and is numbered by the entries so far:
        // packed0, then packed1.
        const std::string file = saveRoot() + "../packed" + std::to_string(packed.size());
        qvtest::QVTestTempDir::writeFile(file, std::string());
        auto* stream = new qv::FileSystemStream(file);
        // Nothing is recorded on failure, so a later call with the same name tries again.
        if (!stream->open()) {
            delete stream;
            return;
        }
        auto* entry = new qv::FileEntry();
        entry->name = path;
        entry->hash = qv::FileSystemReader::getInstance()->hashName(path);
        // The cast comes before the shift because 1 << 40 does not fit a 32-bit int.
        entry->version = int64_t(1) << 40;
        entry->stream = stream;
        qv::FileSystemReader::getInstance()->registerEntry(entry);
        it = packed.emplace(path, Packed{entry, stream}).first;
    }
    // Rewritten in place: the open stream reads the new bytes.
    qvtest::QVTestTempDir::writeFile(it->second.stream->path,
                                     std::string(reinterpret_cast<const char*>(data), size));
    it->second.stream->fileSize = int64_t(size);
    // The entry stays registered with the size of the previous input, so both the stream's and the
    // entry's sizes have to follow the new content.
    it->second.entry->size = int32_t(size);
}

bool glReady() {
    static const bool ok = [] {
        const bool made = sg2d::SGEGLHeadlessContext::shared() != nullptr;
        if (made) qv::initCompressedTextureSupport();
        return made;
    }();
    // The context is created and tested once, but made current on each call; the && keeps a
    // missing context from being dereferenced.
    return ok && sg2d::SGEGLHeadlessContext::shared()->makeCurrent();
}

int fuzzTextureContainer(const char* ending, const uint8_t* data, size_t size) {
    Iteration it;
    const std::string path = writeSave(std::string("in") + ending, data, size);
    std::unique_ptr<qv::CompressedTextureData> d(qv::CompressedTextureData::create(path.c_str()));
    if (!d || !glReady()) return 0;
    GLuint names[2] = {0, 0};
    glGenTextures(2, names);
    (void)d->initGLData(names[0]);
    (void)d->initMaskGLData(names[1]);
    glDeleteTextures(2, names);
    // glGetError hands back one recorded error per call, so the loop empties them all and the next
    // input starts without leftovers.
    while (glGetError() != GL_NO_ERROR) {
    }
    return 0;
}

quorvel::NetPackage* receivedPacket(uint16_t type, uint8_t flag, const uint8_t* body, size_t size) {
    const uint32_t header = quorvel::NetPackage::kServerHeaderSize;
    // Compares by subtraction so that a huge size cannot wrap the sum. The second bound is the
    // two-byte length field: with five header bytes, a body may have at most 65530.
    if (size > quorvel::NetPackage::kMaxLength - header || size > 0xFFFF - header) return nullptr;
    const uint32_t length = header + static_cast<uint32_t>(size);
    qv::NetMemNode* view = qv::NetMemNode::create(length);
    if (!view) return nullptr;
    uint8_t* out = view->reserve(length);
    // The length counts the header too and goes low byte first: a 295-byte body gives 300, written
    // as 2C 01.
    out[0] = static_cast<uint8_t>(length & 0xFF);
    out[1] = static_cast<uint8_t>(length >> 8);
    out[2] = static_cast<uint8_t>(type & 0xFF);
    out[3] = static_cast<uint8_t>(type >> 8);
    out[4] = flag;
    if (size) std::memcpy(out + header, body, size);
    view->setHeaderLength(static_cast<int16_t>(header));
    quorvel::NetPackage* packet = quorvel::NetPackage::fromReceived(view);
    if (!packet) view->release();
    return packet;
}

std::vector<quorvel::NetPackage*> framesOf(const uint8_t* data, size_t size) {
    using quorvel::NetPackage;
    std::vector<NetPackage*> out;
    const uint32_t header = NetPackage::kServerHeaderSize;
    size_t at = 0;
    while (size - at >= header && out.size() < 4) {
        const uint32_t length = NetPackage::readPacketLength(data + at);
        // Rejecting lengths below the header size also guarantees progress: a length of 0 would
        // leave the position unchanged. As a frame never exceeds what is left, size - at cannot
        // wrap.
        if (length < header || length > NetPackage::kMaxLength || length > size - at) break;
        qv::NetMemNode* view = qv::NetMemNode::create(length);
        if (!view) break;
        std::memcpy(view->reserve(length), data + at, length);
        view->setHeaderLength(static_cast<int16_t>(header));
        NetPackage* packet = NetPackage::fromReceived(view);
        // The view is released here because no packet took it; frames gathered earlier are still
        // returned.
        if (!packet) {
            view->release();
            break;
        }
        out.push_back(packet);
        at += length;
    }
    return out;
}

void deleteFrames(const std::vector<quorvel::NetPackage*>& frames) {
    for (quorvel::NetPackage* p : frames) delete p;
}

}  // namespace fuzzsupport
