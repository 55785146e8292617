/*
 * Drives one round of the insect game through a chain of callbacks. The start effect's end calls
 * startGame, the scheduled tick then spawns by rule, and onGameOver leads through the end effect
 * to the pop-up and the listener. If the start or end effect can't be made, the next step is
 * called directly. Kills come back from the fields into onKillInsect, which raises the score and
 * arms a formation for the tick to place. Insects, rule text and plant look must be set before
 * setup, which reads them. The start effect comes after it, because applyLayout hides the effects'
 * canvas.
 */
#include "game/features/manor/ManorGame.h"

#include <algorithm>
#include <cmath>

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/MyResourceManager.h"
#include "game/core/SoundController.h"
#include "game/features/manor/ManorFieldGame.h"
#include "game/features/manor/ManorGameOverListener.h"
#include "game/net/ManorFieldRecords.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameMenu.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

constexpr int kResultText = 23, kNoScoreText = 24;
constexpr const char* kKillSound = "killInsect";

struct CentreEffect {
    const char* file;
    const char* sprite;
};
constexpr CentreEffect kStartEffect{"uieffect/manor/game/kaishi.xml", "gif"};
constexpr CentreEffect kBonusEffect{"uieffect/manor/game/effect.xml", "000257"};
constexpr CentreEffect kEndEffect{"uieffect/manor/game/youxijieshu.xml", "gif"};

// What the game's view hides and shows; widgets the layout lacks are skipped.
constexpr const char* kHidden[] = {"button1", "button2", "button3", "back", "zcz",  "hyname", "hylevel",
                                   "jtsj",    "csxs1",   "dh11",    "hykb", "hfsj1", "yj1"};
constexpr const char* kShown[] = {"zck", "zckb", "xxxs", "xxxsts"};

}  // namespace

ManorGame::ManorGame() = default;

ManorGame* ManorGame::create() {
    auto* g = new ManorGame();
    g->autorelease();
    return g;
}

ManorGame::~ManorGame() {
    // The insect boxes are the layout's: they must not keep pictures the
    // cache is about to free.
    for (size_t i = 0; i < gameFieldCount(); ++i) {
        if (ManorFieldGame* f = gameField(i)) {
            f->dropInsectPicture();
            // The canvas holds the fields too, so they can outlive the game; a tap must not reach
            // a destroyed listener.
            f->setTouchListener(nullptr);
        }
    }
    ManorFieldGame::clearInsectImages();
    unschedule(schedule_selector(ManorGame::onGameTick));
    setExtraTouches(false);
    removeRuleText();
    removeEffect(startAnimation);
    removeEffect(endAnimation);
    removeEffect(bonusAnimation);
    // An open result pop-up has this object as its listener and would otherwise report to it after
    // it is gone.
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
}

void ManorGame::onExit() {
    removeRuleText();
    Manor::onExit();
}

void ManorGame::removeRuleText() {
    // The rules belong to the game's view: the manor's own page goes back
    // without them.
    if (surface == nullptr) return;
    if (ui::UEPCanvas* canvas = surface->findCanvas(kRuleCanvas)) canvas->removeChildByTag(kRuleTextTag, true);
}

qv::IImage* ManorGame::getInsectImage(uint32_t imageId) { return ManorFieldGame::insectImage(imageId); }

// The position is an index into the panel's field list, not a field's tag or own index. Returns
// null past the end and for an entry that is not a game field, so callers check each result.
ManorFieldGame* ManorGame::gameField(size_t position) const {
    sg2d::SGArray* list = getFields();
    if (list == nullptr || position >= list->count()) return nullptr;
    return dynamic_cast<ManorFieldGame*>(list->objectAtIndex(uint32_t(position)));
}

size_t ManorGame::gameFieldCount() const {
    sg2d::SGArray* list = getFields();
    return list != nullptr ? list->count() : 0;
}

// ---- Setup

void ManorGame::setup(ManorBaseData* recordOf, ui::UESurfaceNode* surfaceOf, int fieldCount, int firstTag) {
    // The later steps all work through the bound surface, so this comes first.
    bind(recordOf, surfaceOf);
    // The result is dropped: the call is made to load each picture before play needs it.
    for (const ManorGameSprite& insect : insects) getInsectImage(insect.imageId);
    // pickSprite needs ascending chances, and entry 0 becomes its fallback insect.
    sortInsects();
    replaceFields(fieldCount, firstTag);
    showRuleText();
    showScore();
    applyLayout();
    startTimer();
}

void ManorGame::sortInsects() {
    // A bubble sort that swaps only on a strictly smaller chance keeps the
    // order of equal chances.
    for (size_t pass = 0; pass + 1 < insects.size(); ++pass) {
        for (size_t j = 0; j + 1 < insects.size() - pass; ++j) {
            if (insects[j + 1].chance < insects[j].chance) std::swap(insects[j], insects[j + 1]);
        }
    }
}

// Walks the tags in order, so firstTag 1000 with 6 fields visits 1000 to 1005. The new fields join
// the list in that order, and the bits of a formation's mask count positions in this list.
void ManorGame::replaceFields(int fieldCount, int firstTag) {
    if (surface == nullptr || fieldCount < 1) return;
    ui::UEPCanvas* canvas = surface->findCanvas(kFieldCanvas);
    sg2d::SGArray* list = getFields();
    if (canvas == nullptr || list == nullptr) return;
    for (int t = firstTag; t < firstTag + fieldCount; ++t) {
        auto* old = dynamic_cast<ManorField*>(canvas->getChildByTag(t));
        // A tag with no manor field, or with one whose index is not a valid field index, keeps
        // what it has.
        if (old == nullptr || !ManorFieldRecords::isFieldIndex(old->getIndex())) continue;
        ManorFieldGame* field = ManorFieldGame::create(old->getIndex());
        field->setTag(t);
        field->setPlantLook(plantLook);
        field->attachToSurface(surface);
        field->refreshView();
        field->setTouchListener(this);
        list->addObject(field);
        // The old field goes only after its index has been read; the new one has taken over its
        // tag, so lookups by tag still work.
        canvas->removeChild(old, true);
        canvas->addChild(field);
    }
}

void ManorGame::showRuleText() {
    ui::UEPCanvas* canvas = surface != nullptr ? surface->findCanvas(kRuleCanvas) : nullptr;
    if (canvas == nullptr) return;
    const int alignment = 0;
    auto* text = dynamic_cast<TextShow*>(canvas->getChildByTag(kRuleTextTag));
    if (text == nullptr) {
        const float width = canvas->getContentSize().width;
        text = TextShow::create(int(width), 0, nullptr);
        if (text == nullptr) return;
        // The rule text is the server's own markup.
        text->appendXml(ruleText.c_str(), &alignment);
        // Anchored at the middle of its bottom edge: on a canvas 400 wide the text is centred at x
        // 200, with its lower edge at y 20.
        text->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
        text->setPosition(sg2d::SGPoint(width / 2, 20.0f));
        canvas->addChild(text, 0, kRuleTextTag);
    } else {
        // appendXml adds to what is there, so a reused node is emptied first.
        text->clear();
        text->appendXml(ruleText.c_str(), &alignment);
    }
}

void ManorGame::showScore() {
    ui::UESurfaceNode::setLabelText(surface, kScoreLabel, qv::formatPlaceholders("{0%d}", int64_t(score)));
}

void ManorGame::applyLayout() {
    if (surface == nullptr) return;
    // The hidden names include kEffectCanvas; playCentreEffect shows it again when an effect
    // begins.
    for (const char* name : kHidden) show(name, false);
    for (const char* name : kShown) show(name, true);
}

// ---- Effects

ui::SimpleAnimat* ManorGame::playCentreEffect(const char* file, const char* sprite,
                                              void (ManorGame::*end)(ui::SimpleAnimat*)) {
    // Returns null when the canvas or the animation is missing. The caller must retain a returned
    // effect before storing it for later, since removeEffect releases it.
    ui::UEPCanvas* canvas = surface != nullptr ? surface->findCanvas(kEffectCanvas) : nullptr;
    if (canvas == nullptr) return nullptr;
    ui::SimpleAnimat* a = ui::SimpleAnimat::create(MyResourceManager::getInstance(1), file, sprite);
    if (a == nullptr) {
        sg2d::SGLogWarning("ManorGame: no animation %s in %s", sprite, file);
        return nullptr;
    }
    const sg2d::SGSize size = canvas->getContentSize();
    a->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    a->setLoopCallback(this, static_cast<ui::SEL_SimpleAnimatCallback>(end));
    a->play(true);
    canvas->setVisible(true);
    canvas->addChild(a);
    return a;
}

// Expects a pointer that was retained by its owner. The member is cleared first, so a nested call
// finds nothing to remove, and the callback is cut before the stop, so the end handler can't run
// for a removed effect. The release comes last and keeps the object alive until then.
void ManorGame::removeEffect(ui::SimpleAnimat*& effect) {
    if (effect == nullptr) return;
    ui::SimpleAnimat* a = effect;
    effect = nullptr;
    a->setLoopCallback(nullptr, nullptr);
    a->stop();
    a->removeFromParentAndCleanup(true);
    a->release();
}

void ManorGame::playStartAnimation() {
    removeEffect(startAnimation);
    startAnimation = playCentreEffect(kStartEffect.file, kStartEffect.sprite, &ManorGame::onStartEffectEnd);
    if (startAnimation == nullptr) {
        // Without its effect the game still starts.
        startGame();
        return;
    }
    startAnimation->retain();
}

void ManorGame::setStartAnimationPlaying(bool playing) {
    ui::UEPCanvas* canvas = surface != nullptr ? surface->findCanvas(kEffectCanvas) : nullptr;
    // Once the start effect has ended its pointer is null, so a late call from the guide does
    // nothing.
    if (canvas == nullptr || !canvas->isVisible() || startAnimation == nullptr) return;
    if (playing && !startAnimation->isPlaying()) startAnimation->play(false);
    if (!playing && startAnimation->isPlaying()) startAnimation->stop();
}

void ManorGame::onStartEffectEnd(ui::SimpleAnimat*) {
    removeEffect(startAnimation);
    if (surface != nullptr) {
        if (ui::UEPCanvas* canvas = surface->findCanvas(kEffectCanvas)) canvas->setVisible(false);
    }
    startGame();
}

void ManorGame::onBonusEffectEnd(ui::SimpleAnimat*) {
    removeEffect(bonusAnimation);
    if (surface != nullptr) {
        if (ui::UEPCanvas* canvas = surface->findCanvas(kEffectCanvas)) canvas->setVisible(false);
    }
}

void ManorGame::onEndEffectEnd(ui::SimpleAnimat*) {
    removeEffect(endAnimation);
    if (surface != nullptr) {
        if (ui::UEPCanvas* canvas = surface->findCanvas(kEffectCanvas)) canvas->setVisible(false);
    }
    showResult();
}

// ---- The game

void ManorGame::setExtraTouches(bool on) {
    if (surface != nullptr) surface->setAcceptsExtraTouches(on);
}

void ManorGame::startGame() {
    // Without rules there is nothing to spawn: no tick is scheduled and no result follows.
    if (rules.empty()) return;
    // The rules were read before play; the fields need the page now.
    removeRuleText();
    // Only the progress through the rules is reset here; score, formation cursor and forced
    // counter keep their values.
    ruleCursor = 0;
    spawnedInRule = 0;
    spawnTimer = 0;
    setExtraTouches(true);
    running = true;
    schedule(schedule_selector(ManorGame::onGameTick));
}

void ManorGame::onGameTick(float dt) {
    // The waits are served one at a time, in this order. A threshold crossed during a pause
    // therefore brings its formation without waiting for the rest of that pause.
    if (formationDelay > 0) {
        formationDelay -= dt;
        if (formationDelay <= 0) spawnFormation();
        return;
    }
    if (pause > 0) {
        pause -= dt;
        return;
    }
    // Reached only when no formation is due or on show, so a formation earned after the last rule
    // still gets its full time before the game ends.
    if (ruleCursor >= rules.size()) {
        endWait -= dt;
        if (endWait <= 0) onGameOver();
        return;
    }
    const ManorGameRule rule = rules[ruleCursor];
    spawnTimer += dt;
    if (spawnTimer < rule.interval) return;
    // Starts again from 0 and drops the excess, so a tick spawns at most one insect. With an
    // interval of 0.5 and ticks of 0.2, the spawn comes at 0.6 and the next count begins at 0.
    spawnTimer = 0;
    spawnInsect(rule.lifetime);
    // Counts the attempt even if no insect appeared, so a rule ends on a full field too.
    spawnedInRule += 1;
    if (spawnedInRule >= rule.count) {
        spawnedInRule = 0;
        // Gives the rule's last insect its whole lifetime; the value left by the final rule is the
        // one that counts down.
        endWait = rule.lifetime;
        ruleCursor += 1;
    }
}

void ManorGame::spawnInsect(float lifetime) {
    const size_t n = std::min(gameFieldCount(), kMostCandidates);
    if (n == 0) return;
    std::vector<size_t> candidates(n);
    for (size_t i = 0; i < n; ++i) candidates[i] = i;
    ManorFieldGame* field = nullptr;
    // Draws without repeating: a busy field's slot takes the last candidate and the list shrinks.
    // From 0, 1, 2, 3 a busy draw at slot 1 leaves 0, 3, 2. The loop thus ends after at most n
    // draws.
    while (!candidates.empty()) {
        const size_t at = size_t(qv::randomInt(0, int(candidates.size())));
        ManorFieldGame* f = gameField(candidates[at]);
        if (f != nullptr && !f->hasInsect()) {
            field = f;
            break;
        }
        candidates[at] = candidates.back();
        candidates.pop_back();
    }
    if (field == nullptr) return;
    // Picked only once a free field is found, because pickSprite moves the forced counter. A
    // result of -1 means no insect this time.
    const int kind = pickSprite();
    if (kind < 0 || size_t(kind) >= insects.size()) return;
    field->showInsect(insects[size_t(kind)], lifetime);
}

int ManorGame::findSpriteOfKind(uint8_t kind) const {
    // Starts at 1 because entry 0 is the fallback; a kind found only there gives -1.
    for (size_t i = 1; i < insects.size(); ++i) {
        if (insects[i].kind == kind) return int(i);
    }
    return -1;
}

int ManorGame::pickSprite() {
    int chosen = 0;
    // With a threshold of 3, three other insects raise the counter to 3 and the fourth pick is
    // forced. A threshold of 0 forces each pick. The test runs before the counter grows, so it
    // can't wrap past 255.
    if (forcedCounter >= forcedThreshold) {
        forcedCounter = 0;
        chosen = findSpriteOfKind(ManorGameSprite::kBonusKind);
    } else {
        const int r = qv::randomInt(0, 100);
        // A rule of count 0 still spawns once: its progress is 0, not 0/0.
        double progress = 0;
        if (ruleCursor < rules.size() && rules[ruleCursor].count != 0) {
            progress = double(spawnedInRule) / double(rules[ruleCursor].count);
        }
        // Chances grow with the rule's progress. With chances 0.2 and 0.6 at 5 of 10 spawned, a
        // roll below 10 takes the first, 10 to 29 the second, and the rest entry 0. Rarer insects
        // must come first, or a larger bound would swallow theirs. At progress 0 the bounds are 0,
        // so entry 0 is taken.
        for (size_t i = 1; i < insects.size(); ++i) {
            if (r < int(double(insects[i].chance) * progress * 100.0)) {
                chosen = int(i);
                break;
            }
        }
    }
    if (chosen < 0 || size_t(chosen) >= insects.size()) return chosen;
    if (insects[size_t(chosen)].kind == ManorGameSprite::kBonusKind) {
        forcedCounter = 0;
        // While a bonus effect plays, no further bonus insect appears; this turn stays empty and
        // the counter is already back at 0.
        if (bonusAnimation != nullptr) return -1;
    } else {
        forcedCounter = uint8_t(forcedCounter + 1);
    }
    return chosen;
}

void ManorGame::spawnFormation() {
    if (formationCursor >= formations.size()) return;
    const ManorGameFormation f = formations[formationCursor];
    if (!insects.empty()) {
        const int found = findSpriteOfKind(ManorGameSprite::kFormationKind);
        // Entry 0 stands in when no later entry has the formation kind.
        const ManorGameSprite insect = insects[size_t(found >= 0 ? found : 0)];
        for (size_t i = 0; i < gameFieldCount(); ++i) {
            ManorFieldGame* field = gameField(i);
            if (field == nullptr) continue;
            // Each game field is emptied, also those outside the pattern, so only the formation is
            // left.
            field->clearInsect();
            // Bit i stands for list position i: a mask of 5 fills positions 0 and 2. Positions
            // from 16 on stay empty.
            if (i < 16 && (f.fieldMask >> i & 1u) != 0) field->showInsect(insect, f.lifetime);
        }
    }
    // A formation lifetime of 2 seconds stops normal spawning for 2.3.
    pause = f.lifetime + kFormationPauseExtra;
    formationCursor = uint8_t(formationCursor + 1);
}

void ManorGame::onKillInsect(const ManorGameSprite& insect) {
    score += insect.score;
    if (SoundController* sound = SoundController::getInstance(1)) sound->playEffect(kKillSound, false);
    // Tested after the score is raised, so this kill counts. The tick places the formation later;
    // another kill during the delay starts the delay again. Thresholds are looked at only here, so
    // each formation needs a kill to set it off.
    if (formationCursor < formations.size() && score >= formations[formationCursor].threshold) {
        formationDelay = kFormationDelay;
    }
    if (insect.kind == ManorGameSprite::kBonusKind) {
        removeEffect(bonusAnimation);
        bonusAnimation = playCentreEffect(kBonusEffect.file, kBonusEffect.sprite, &ManorGame::onBonusEffectEnd);
        if (bonusAnimation != nullptr) {
            bonusAnimation->retain();
            bonusAnimation->setScale(kBonusScale);
        }
    }
}

void ManorGame::onScoreShown() { showScore(); }

void ManorGame::onGameOver() {
    running = false;
    // endWait stays at or below 0, so a further tick would end the game a second time.
    unschedule(schedule_selector(ManorGame::onGameTick));
    setExtraTouches(false);
    removeEffect(endAnimation);
    endAnimation = playCentreEffect(kEndEffect.file, kEndEffect.sprite, &ManorGame::onEndEffectEnd);
    if (endAnimation == nullptr) {
        showResult();
        return;
    }
    endAnimation->retain();
}

// ---- Result

double ManorGame::rewardFor(uint32_t value, float exponent, float cap) {
    // With exponent 0.5 and cap 50, a score of 100 gives 10, and 10000 gives 50 instead of 100.
    return std::min(double(cap), std::pow(double(value), double(exponent)));
}

std::string ManorGame::resultText() const {
    // A score of 0 has its own text and skips the reward, where pow(0, 0) would give 1.
    if (score == 0) return UITextLookup::get(UITextLookup::kManor, kNoScoreText);
    return qv::formatPlaceholders(UITextLookup::get(UITextLookup::kManor, kResultText), int64_t(score),
                                  rewardFor(score, rewardExponent, rewardCap));
}

void ManorGame::showResult() {
    PopUpNode* node = GameScene::currentPopUps();
    if (node == nullptr) {
        sg2d::SGLogWarning("ManorGame: no pop-up node for the result");
        return;
    }
    // The command comes back through actionPerformed, which is how the score reaches the listener.
    PopUpNode::addPopUp(node, kResultCommand, "", resultText(), this, 0, 0, 0, 0, false, 0xFFFFFF);
}

void ManorGame::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    if (event == nullptr || event->getAction() == nullptr) return;
    onResultAction(event->getAction()->getCommand());
}

void ManorGame::onResultAction(const std::string& command) {
    // Actions with other commands are ignored.
    if (command != kResultCommand) return;
    if (gameOverListener != nullptr) gameOverListener->onGameFinished(int(score));
}

}  // namespace quorvel
