// The manor's kill-insects mini-game, a manor panel in place of the own
// manor while it runs. Insects appear one at a time on random free game
// fields, as the server's rules say (how often, how many, how long each
// stays), and the player taps them for their points. When the score passes
// the next formation's threshold, the formation puts insects on a fixed
// pattern of fields and spawning pauses. A kind-2 insect plays a bonus
// effect and is forced after a set number of other spawns. When the rules
// are done and the last insects had their time, the result pop-up shows
// the score and its reward; closing it hands the score to the listener.
//
//   quorvel::ManorGame* g = quorvel::ManorGame::create();
//   g->setRules(reply.rules); g->setInsects(reply.insects); ...
//   g->setGameOverListener(window);
//   g->setup(record, surface, fieldCount, 1000);
//   window->setPanel(g);
//   g->playStartAnimation();        // its end starts the game
//
// The game sends nothing itself. Its destructor empties the insect picture
// cache. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/features/manor/Manor.h"
#include "game/features/manor/TouchFieldListener.h"
#include "game/net/ManorGameMessages.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UiForward.h"

namespace qv {
class IImage;
}

namespace quorvel {

class ManorBaseData;
class ManorFieldGame;
class ManorGameOverListener;

class ManorGame : public Manor, public TouchFieldListener, public ui::ActionListener {
public:
    static constexpr const char* kResultCommand = "gameResult";
    static constexpr const char* kEffectCanvas = "dh11";
    static constexpr const char* kRuleCanvas = "gzztsk";
    static constexpr const char* kScoreLabel = "xxxs";
    static constexpr int kRuleTextTag = 255;
    static constexpr float kFormationDelay = 0.5f;
    static constexpr float kFormationPauseExtra = 0.3f;
    static constexpr float kBonusScale = 4.0f;
    static constexpr size_t kMostCandidates = 100;

    static ManorGame* create();
    ~ManorGame() override;
    // Leaving the window takes the game's rule text off the shared page.
    void onExit() override;

    uint32_t getScore() const { return score; }
    void setScore(uint32_t v) { score = v; }
    uint32_t getPlantLook() const { return plantLook; }
    void setPlantLook(uint32_t v) { plantLook = v; }
    const std::string& getRuleText() const { return ruleText; }
    void setRuleText(const std::string& v) { ruleText = v; }
    uint8_t getForcedThreshold() const { return forcedThreshold; }
    void setForcedThreshold(uint8_t v) { forcedThreshold = v; }
    float getRewardExponent() const { return rewardExponent; }
    void setRewardExponent(float v) { rewardExponent = v; }
    float getRewardCap() const { return rewardCap; }
    void setRewardCap(float v) { rewardCap = v; }
    std::vector<ManorGameRule> getRules() const { return rules; }
    void setRules(const std::vector<ManorGameRule>& v) { rules = v; }
    std::vector<ManorGameSprite> getInsects() const { return insects; }
    void setInsects(const std::vector<ManorGameSprite>& v) { insects = v; }
    std::vector<ManorGameFormation> getFormations() const { return formations; }
    void setFormations(const std::vector<ManorGameFormation>& v) { formations = v; }
    ManorGameOverListener* getGameOverListener() const { return gameOverListener; }
    void setGameOverListener(ManorGameOverListener* l) { gameOverListener = l; }

    // Binds the record and surface, orders the insects, replaces the own
    // fields tagged firstTag ... firstTag + fieldCount - 1 on "zhuangyuan "
    // by game fields, shows the rule text and the score, lays the view out
    // and starts the panel's timer.
    void setup(ManorBaseData* record, ui::UESurfaceNode* surface, int fieldCount, int firstTag);
    void applyLayout() override;

    // The start effect; its end starts the game.
    void playStartAnimation();
    // Holds or resumes the start effect (the new-player guide).
    void setStartAnimationPlaying(bool playing);

    void onKillInsect(const ManorGameSprite& insect) override;
    void onScoreShown() override;
    // "gameResult": the score goes to the listener.
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onResultAction(const std::string& command);

    static qv::IImage* getInsectImage(uint32_t imageId);
    // The reward a score is worth: min(cap, score ^ exponent).
    static double rewardFor(uint32_t score, float exponent, float cap);
    // The result's text.
    std::string resultText() const;

    // The game's steps, also driven by tests.
    void startGame();
    void onGameTick(float dt);
    void spawnInsect(float lifetime);
    int pickSprite();
    int findSpriteOfKind(uint8_t kind) const;
    void spawnFormation();
    void onGameOver();

    bool isGameRunning() const { return running; }
    uint32_t getRuleCursor() const { return ruleCursor; }
    uint32_t getSpawnedInRule() const { return spawnedInRule; }
    float getEndWait() const { return endWait; }
    uint8_t getForcedCounter() const { return forcedCounter; }
    uint8_t getFormationCursor() const { return formationCursor; }
    float getPause() const { return pause; }
    float getFormationDelay() const { return formationDelay; }
    ui::SimpleAnimat* getStartAnimation() const { return startAnimation; }
    ui::SimpleAnimat* getEndAnimation() const { return endAnimation; }
    ui::SimpleAnimat* getBonusAnimation() const { return bonusAnimation; }
    ManorFieldGame* gameField(size_t position) const;
    size_t gameFieldCount() const;

private:
    ManorGame();
    void sortInsects();
    void replaceFields(int fieldCount, int firstTag);
    void showRuleText();
    void removeRuleText();
    void showScore();
    ui::SimpleAnimat* playCentreEffect(const char* file, const char* sprite, void (ManorGame::*end)(ui::SimpleAnimat*));
    void onStartEffectEnd(ui::SimpleAnimat* effect);
    void onBonusEffectEnd(ui::SimpleAnimat* effect);
    void onEndEffectEnd(ui::SimpleAnimat* effect);
    void removeEffect(ui::SimpleAnimat*& effect);
    void showResult();
    void setExtraTouches(bool on);

    uint32_t score = 0;
    uint32_t plantLook = 0;
    std::string ruleText;
    uint8_t forcedThreshold = 0;
    float rewardExponent = 0;
    float rewardCap = 0;
    std::vector<ManorGameRule> rules;
    std::vector<ManorGameSprite> insects;
    std::vector<ManorGameFormation> formations;
    ManorGameOverListener* gameOverListener = nullptr;
    ui::SimpleAnimat* startAnimation = nullptr;
    ui::SimpleAnimat* endAnimation = nullptr;
    ui::SimpleAnimat* bonusAnimation = nullptr;
    uint32_t ruleCursor = 0;
    uint32_t spawnedInRule = 0;
    float spawnTimer = 0;
    float endWait = 0;
    uint8_t forcedCounter = 0;
    uint8_t formationCursor = 0;
    float pause = 0;
    float formationDelay = 0;
    bool running = false;
};

}  // namespace quorvel
