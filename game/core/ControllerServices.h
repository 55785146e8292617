// The application's game services once the game controller runs the game:
// the controller gives the first scene, the update scene, which has the
// resource updater fetch, mount and register the packs. The
// build number goes to the game constants, memory figures come from the
// resource services, the music switch from the local settings, and a purge
// drops the layout decoder's unused resources.
//
//   quorvel::ControllerServices services;
//   AppDelegate app(&services);
#pragma once

#include "game/core/AppDelegate.h"

namespace quorvel {

class ControllerServices : public AppDelegate::GameServices {
public:
    // The sample tree's pack (every name read without a scheme: layouts,
    // their pictures, string tables), served by the download stand-in.
    static constexpr const char* kPackName = "quorvel.pak";

    sg2d::SGScene* createFirstScene() override;
    void setSvn(int number) override;
    int getFreeMemoryMB() override;
    int getUsedMemoryMB() override;
    bool isMusicOn() override;
    void purgeLayoutResources() override;
};

}  // namespace quorvel
