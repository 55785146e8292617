// Process entry of the desktop client: the one application object exists
// before main; the shell finds the resource tree, opens the GL host,
// launches it and runs the frames.
#include <string>
#include <vector>

#include "engine/misc_nodes/SGShowcaseScene.h"
#include "engine/platform/linux/AppController.h"
#include "engine/platform/linux/SGDesktopShell.h"
#include "game/core/AppDelegate.h"
#include "game/core/ShowcaseScene.h"

namespace {
AppDelegate s_sharedApplication;

// "res://x" as a path inside the tree.
std::string inTree(const char* url) {
    const std::string s(url);
    const std::string scheme = "res://";
    return s.compare(0, scheme.size(), scheme) == 0 ? s.substr(scheme.size()) : s;
}
}  // namespace

int main(int argc, char** argv) {
    sg2d::AppController::setMemoryWarningHandler([] { s_sharedApplication.setPurgePending(true); });
    // A tree without these draws an empty first scene: refuse it up front.
    sg2d::SGDesktopShell::setRequiredResources({
        inTree(sg2d::SGShowcaseScene::kStarPath),
        inTree(sg2d::SGShowcaseScene::kTilesPath),
        inTree(sg2d::SGShowcaseScene::kBarPath),
        inTree(sg2d::SGShowcaseScene::kFirePath),
        inTree(quorvel::ShowcaseScene::kMapPath),
    });
#ifdef QV_INSTALLED_RES_DIR
    sg2d::SGDesktopShell::setInstalledResourceDir(QV_INSTALLED_RES_DIR);
#endif
    return sg2d::SGDesktopShell::run(argc, argv);
}
