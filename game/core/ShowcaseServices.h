// The application's game services until the game controller and the
// foundation services exist: the showcase scene first, the build number
// kept here, memory figures from the resource services' stand-in, music on
// and no layout resources to purge.
#pragma once

#include "game/core/AppDelegate.h"

namespace quorvel {

class ShowcaseServices : public AppDelegate::GameServices {
public:
    sg2d::SGScene* createFirstScene() override;
    void setSvn(int number) override { m_svn = number; }
    int getFreeMemoryMB() override;
    int getUsedMemoryMB() override;
    bool isMusicOn() override { return true; }
    void purgeLayoutResources() override {}

    int getSvn() const { return m_svn; }

private:
    int m_svn = 0;
};

}  // namespace quorvel
