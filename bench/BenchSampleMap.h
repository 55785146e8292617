// The sample map of the project's own pack source (tools/content/pack's
// scene 1) in a pack of its own, mounted for a benchmark that builds a world
// on it; the folder it lives in is the resource root until it is removed.
//
//   std::string root;
//   if (!benchmap::mountSampleMap("bench_x", root)) return 1;
//   ...
//   benchmap::removeRoot(root);
//
// Needs QV_SOURCE_DIR and the test pack writer compiled in.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"

namespace benchmap {

inline std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline bool mountSampleMap(const char* who, std::string& root) {
    std::string pattern = std::string("/tmp/") + who + "_XXXXXX";
    if (!mkdtemp(pattern.data())) return false;
    root = pattern + "/";
    sg2d::SGFileUtilsIOS::setResourceRoot(root);
    const std::string sample = std::string(QV_SOURCE_DIR) + "/tools/content/pack/z2u/scene/scene_000001/output/";
    const std::string pack = root + "sample.pak";
    qvtest::TestPackWriter writer;
    writer.add("/z2u/scene/scene_000001/output/scene.xml", readFile(sample + "scene.xml"));
    writer.add("/z2u/scene/scene_000001/output/terrain.png", readFile(sample + "terrain.png"));
    if (!writer.writeTo(pack) || qv::FileSystemReader::getInstance()->mount(pack.c_str()) != 1) {
        std::fprintf(stderr, "%s: cannot mount the sample map\n", who);
        return false;
    }
    return true;
}

inline void removeRoot(const std::string& root) {
    if (!root.empty()) std::system(("rm -rf '" + root + "'").c_str());
}

}  // namespace benchmap
