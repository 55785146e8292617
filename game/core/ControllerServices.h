// The application's game services once the game controller runs the game:
// the pack of the resource tree is mounted, then the controller gives the
// first scene (the login scene while no update scene is registered). The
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
    // The pack of the resource tree that holds every name read without a
    // scheme (layouts, their pictures, string tables).
    static constexpr const char* kPackName = "quorvel.pak";

    sg2d::SGScene* createFirstScene() override;
    void setSvn(int number) override;
    int getFreeMemoryMB() override;
    int getUsedMemoryMB() override;
    bool isMusicOn() override;
    void purgeLayoutResources() override;
};

}  // namespace quorvel
