// The stage the window benchmarks run on: a headless GL host with the
// director's view, a temporary resource root, and a pack of layouts
// mounted from it, as the game reads its windows. ok says whether all of
// it came up; the destructor takes it all down again.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/base/SGDirector.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/platform/linux/SGGLHost.h"
#include "engine/platform/linux/SGHeadlessGLHost.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "support/qv/TestPackWriter.h"

namespace benchstage {

struct LayoutStage {
    sg2d::SGHeadlessGLHost* host = nullptr;
    sg2d::EAGLView* view = nullptr;
    bool ok = false;
    std::string root;

    // files: pack path ("/ui_edit/...") to contents.
    LayoutStage(const char* name, const std::map<std::string, std::string>& files) {
        host = sg2d::SGHeadlessGLHost::create(960, 640);
        if (host == nullptr) return;
        sg2d::SGGLHost::setCurrent(host);
        view = sg2d::EAGLView::viewWithFrame(sg2d::SGRect(0, 0, 960, 640), sg2d::kEAGLColorFormatRGBA8, 0x88F0, false,
                                             host, false, 0);
        if (view == nullptr) return;
        view->retain();
        view->layoutSubviews();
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
        if (view) view->release();
        if (sg2d::SGDirector* d = sg2d::SGDirector::peekSharedDirector()) d->purgeDirector();
        sg2d::SGGLHost::setCurrent(nullptr);
        delete host;
        if (!root.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(root, ec);
        }
    }
    LayoutStage(const LayoutStage&) = delete;
    LayoutStage& operator=(const LayoutStage&) = delete;
};

}  // namespace benchstage
