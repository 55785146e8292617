// Process entry of the desktop client: the one application object exists
// before main; the shell opens the GL host, launches it and runs the frames.
#include "engine/platform/linux/AppController.h"
#include "engine/platform/linux/SGDesktopShell.h"
#include "game/core/AppDelegate.h"

namespace {
AppDelegate s_sharedApplication;
}  // namespace

int main(int argc, char** argv) {
    sg2d::AppController::setMemoryWarningHandler([] { s_sharedApplication.setPurgePending(true); });
    return sg2d::SGDesktopShell::run(argc, argv);
}
