// Plays the single-player prologue: one step after another, each step's
// screen as a child (a black screen at z 1, the others at z 0), the steps
// without a screen acted on directly, one per frame. When the last step
// is done it leaves single mode once: with a character made at login it
// asks to enter the game and resets to the login after 15 s unanswered;
// otherwise it goes back to the login.
//
//   auto* c = quorvel::SingleController::create();
//   rootLayer->addChild(c, quorvel::SingleController::kZOrder);
//   c->onSceneEnter(); ... c->start();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/ui/UIComponent.h"
#include "game/world/single/SingleData.h"

namespace qv {
class XMLNode;
}

namespace quorvel {

class SingleCartoon;
class SingleMonster;

class SingleController : public ui::UIComponent {
public:
    static constexpr int kZOrder = 2;
    static constexpr float kEnterGameWait = 15.0f;

    static SingleController* create();
    ~SingleController() override;

    void onSceneEnter();
    // Sizes and places the frame on the visible screen, reads the script
    // (`root`, else the account data's) and starts the per-frame update.
    void start(qv::XMLNode* root = nullptr);

    void update(float dt) override;
    bool isTouchInside(const qv::TouchEvent* event) override;

    SingleData* getData() const { return data.get(); }
    // The scripted monster of mlist position n (1-based); null outside the
    // list or where the position built none.
    SingleMonster* getMonster(int number) const;
    bool isWaiting() const { return waiting; }
    bool isBlocking() const { return blocking; }
    bool isEnded() const { return ended; }
    int getStepIndex() const { return stepIndex; }
    float getCountdown() const { return countdown; }
    SingleCartoon* getCurrentScreen() const { return currentScreen; }

    void overSingleMode();
    bool endSingleMode();

    // Called by a scripted monster when it dies, with its mlist number;
    // kept in order and handed to the listener (one; null removes it).
    void onMonsterDied(int number);
    using MonsterDiedListener = std::function<void(int number)>;
    void setMonsterDiedListener(MonsterDiedListener listener) { monsterDied = std::move(listener); }
    const std::vector<int>& getDeadMonsters() const { return deadMonsters; }

    // The running controller (null when none): the guide's monster lookup.
    static SingleController* getInstance();

private:
    SingleController();
    SingleCartoon* createStepScreen(TutorialStep* step);
    // The script's monsters into the running world, hidden until spawned.
    void buildMonsters();
    // The script's NPCs into the running world, standing at their cells.
    void buildNpcs();

    bool ended = false;
    std::unique_ptr<SingleData> data;
    int stepIndex = 0;
    bool waiting = false;
    bool blocking = false;
    SingleCartoon* currentScreen = nullptr;
    float countdown = 0;
    bool overDone = false;
    std::vector<int> deadMonsters;
    MonsterDiedListener monsterDied;
};

}  // namespace quorvel
