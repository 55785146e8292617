// Process entry of the desktop client: the one application object exists
// before main; the shell finds the resource tree, opens the GL host,
// launches it and runs the frames. The game controller gives the first
// scene, the update scene, which fetches and mounts the packs; the features
// register their windows and scenes before anything runs. `--channel
// CODE:APPID[:LABEL]` (test support) plays another edition than gs.xml's.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/linux/AppController.h"
#include "engine/platform/linux/SGDesktopShell.h"
#include "game/core/AppDelegate.h"
#include "game/core/ChannelChoice.h"
#include "game/core/ControllerServices.h"
#include "game/features/Features.h"

namespace {
quorvel::ControllerServices s_services;
AppDelegate s_sharedApplication(&s_services);
}  // namespace

int main(int argc, char** argv) {
    // --channel is the game's, not the shell's: taken out before the shell
    // reads the rest.
    std::string channelError;
    if (!quorvel::takeChannelOption(&argc, argv, &channelError)) {
        std::fprintf(stderr, "quorvel: %s\n%s\n", channelError.c_str(), sg2d::SGDesktopShell::usage());
        return 2;
    }
    quorvel::registerFeatures();
    sg2d::AppController::setMemoryWarningHandler([] { s_sharedApplication.setPurgePending(true); });
    // A tree without these has no login screens: refuse it up front.
    sg2d::SGDesktopShell::setRequiredResources({
        quorvel::ControllerServices::kPackName,
        "gs.xml",
        "system.ini",
    });
#ifdef QV_INSTALLED_RES_DIR
    sg2d::SGDesktopShell::setInstalledResourceDir(QV_INSTALLED_RES_DIR);
#endif
    return sg2d::SGDesktopShell::run(argc, argv);
}
