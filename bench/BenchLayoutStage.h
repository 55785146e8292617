// The stage the window benchmarks run on: the headless stage with the
// director's view, a temporary resource root, and a pack of layouts
// mounted from it, as the game reads its windows. ok says whether all of
// it came up; the destructor takes it all down again.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bench/BenchHeadlessStage.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "support/qv/TestPackWriter.h"
#include "game/net/SocketController.h"

namespace benchstage {

struct LayoutStage : benchgl::HeadlessStage {
    // Windows send at open and close with no link up; the controller frees
    // that queue when the stage ends.
    quorvel::SocketController socket;
    std::string root;

    // files: pack path ("/ui_edit/...") to contents.
    LayoutStage(const char* name, const std::map<std::string, std::string>& files) : HeadlessStage(960, 640) {
        if (!ok) return;
        ok = false;
        sg2d::SGDirector::sharedDirector()->setOpenGLView(&sg2d::SGEGLView::sharedOpenGLView());
        std::string tmpl = std::string("/tmp/") + name + "_XXXXXX";
        if (!mkdtemp(tmpl.data())) return;
        root = tmpl + "/";
        sg2d::SGFileUtilsIOS::setResourceRoot(root);
        qvtest::TestPackWriter pack;
        for (const auto& [path, text] : files) pack.add(path, text);
        const std::string file = root + name + ".pak";
        ok = pack.writeTo(file) && qv::FileSystemReader::getInstance()->mount(file.c_str()) == 1;
    }
    ~LayoutStage() {
        if (!root.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(root, ec);
        }
    }
};

}  // namespace benchstage
