// The loading scene (scene code 2): a background picture, a progress bar,
// one tip for the type of the map being entered and the client's version,
// while it frees caches and preloads the map's and the role's resources,
// one step per frame. On the update on which the step count reaches 100 it
// asks the game controller for the game scene (code 3). It handles no
// server message: dispatch stays off until the game scene turns it on.
//
//   MainController::registerSceneFactory(MainController::kSceneLoading, &LoadingScene::scene);
//
// A missing background shows its alert once and loading goes on without
// it. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/layers_scenes/SGLayer.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/UiForward.h"

namespace qv {
class XMLNode;
}
namespace sg2d {
class SGScene;
}  // namespace sg2d

namespace quorvel {

class LoadingScene : public sg2d::SGLayer, public NetPackageListener {
public:
    using Tips = std::map<int32_t, std::vector<std::string>>;
    static constexpr int kLastStep = 100;
    static constexpr double kLoadingInterval = 0.01;
    static constexpr const char* kTipsPath = "res://txt/tips.txt";
    static constexpr const char* kSingleResources = "new_player/singleres.xml";
    // A memory budget below this builds the world for small memory.
    static constexpr uint64_t kSmallMemoryMB = 161;

    ~LoadingScene() override;
    static sg2d::SGScene* scene();
    static LoadingScene* create();
    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onReceived(NetPackage*) override {}

    // Tips by map type: every "=" starts a tip keyed by the digits right
    // before it; the first group of a key wins.
    static Tips parseTips(const std::string& text);
    // "res://fonts/loadingbg0N.png", N from 1 to 5.
    static std::string pickBackgroundPath();

    int16_t getStep() const { return step; }
    int32_t getActorIndex() const { return actorIndex; }
    const Tips& getTips() const { return tips; }
    const std::string& getBackgroundPath() const { return backgroundPath; }

protected:
    LoadingScene();
    // One resource of the editor's resource manager (flag 0: load now).
    virtual void obtainResource(const std::string& path, int flag);
    virtual void askForGameScene();
    void runStep(int s);

private:
    void startMapMusic();
    void makeThrowAwayFigures();
    void preloadRoleAppearance();
    // Single play: the chosen class's look from the single-play configuration.
    void preloadSingleRoleAppearance();
    void preloadList(qv::XMLNode* list);
    void preloadNextActor();

    sg2d::SGProgressTimer* progressBar = nullptr;
    std::unique_ptr<qv::XMLNode> singleResources;
    int16_t step = 0;
    int32_t actorIndex = 0;
    Tips tips;
    std::string backgroundPath;
};

}  // namespace quorvel
