/*
 * Spreads the loading work over numbered steps while a progress bar follows the count. init()
 * picks the background and parses the tips; once the transition has finished, the bar, tip and
 * version are added and update() is scheduled. Each update() advances the counter and lets
 * runStep() do the work tied to that number, many numbers having none. Steps build on earlier ones
 * through singleResources and actorIndex, so their order matters. onExit() drops the parsed list
 * and resets the frame interval.
 */
#include "game/core/LoadingScene.h"
#include "game/ui/GameFont.h"
#include "game/ui/SceneOf.h"
#include "game/ui/SetUpMaker.h"

#include <cstdlib>
#include <ctime>

#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/sprites/SGSprite.h"
#include "engine/textures/SGTextureCache.h"
#include "game/core/MainController.h"
#include "game/core/MyResourceManager.h"
#include "game/core/PublicConst.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/ui/TextShow.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/Player.h"
#include "game/world/WorldMemoryFlag.h"

namespace quorvel {

namespace {

// The value itself is of no interest: initializing it runs the registration, so no other code has
// to call it.
const bool s_registered = [] {
    MainController::registerSceneFactory(MainController::kSceneLoading, &LoadingScene::scene);
    return true;
}();

// The pattern must hold exactly one %s, which receives the number padded to six digits. With
// "z2u/actor/actor_%s/output/actor.bin", id 37 gives "z2u/actor/actor_000037/output/actor.bin". A
// result longer than 127 characters would be cut.
std::string idPath(const char* pattern, int id) {
    char number[16];
    std::snprintf(number, sizeof number, "%06d", id);
    char path[128];
    std::snprintf(path, sizeof path, pattern, number);
    return path;
}

// The role's figure in its class's default look, for the loads below to
// dress; null when it cannot be made.
Player* roleFigure(const UserData& user, int profession) {
    // The profession is a parameter because the two callers number it differently: single play
    // passes the role's value plus one.
    Player* figure = Player::create();
    if (figure == nullptr) {
        return nullptr;
    }
    sg2d::SGLogDebug("LoadingScene: loadUserEquip");
    figure->setGender(user.role().gender);
    figure->setNation(user.role().nation);
    figure->setProfession(static_cast<uint8_t>(profession));
    figure->loadDefaultAppearance(user.role().gender, profession);
    return figure;
}

void loadBody(Player* figure, int hair, int clothes, int pants) {
    sg2d::SGLogDebug("LoadingScene: addHair->%d", hair);
    figure->loadPart3Look(hair, 0, 0);
    sg2d::SGLogDebug("LoadingScene: addClothes->%d", clothes);
    figure->loadPart4Look(clothes, 0, 0);
    sg2d::SGLogDebug("LoadingScene: addPants->%d", pants);
    figure->loadPart5Look(pants, 0, 0);
}

}  // namespace

LoadingScene::LoadingScene() {
    (void)s_registered;
    // The enter time, in seconds, is taken when the scene is built, before any step runs.
    if (g_userData != nullptr) {
        g_userData->setEnterTime(static_cast<int32_t>(std::time(nullptr)));
    }
}

LoadingScene::~LoadingScene() = default;

sg2d::SGScene* LoadingScene::scene() {
    return ui::sceneOrEmpty(create());
}

LoadingScene* LoadingScene::create() {
    return ui::SetUpMaker::setUpOrDrop(new LoadingScene(), &LoadingScene::init);
}

std::string LoadingScene::pickBackgroundPath() {
    return qv::formatPlaceholders("res://fonts/loadingbg0{0%d}.png", qv::randomInt(1, 6));
}

// Works from one "=" to the next and collects neighbouring tips of equal key into a group. Keys in
// the order 7, 7, 8, 7 give two tips under 7 and one under 8; the last tip is dropped, since a
// group for 7 is already stored by then.
LoadingScene::Tips LoadingScene::parseTips(const std::string& text) {
    Tips out;
    // A UTF-8 byte order mark takes three bytes and is skipped. The backward search for digits
    // stops at start too, so it cannot run into the mark or before the text.
    size_t start = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    std::vector<std::string> group;
    int32_t groupKey = 0;
    bool open = false;
    // Closes the current group. It does nothing to the result when no group is open, which covers
    // a text without any "=".
    auto finish = [&] {
        if (open && out.find(groupKey) == out.end()) {
            out[groupKey] = group;
        }
        group.clear();
        open = false;
    };
    for (size_t eq = text.find('=', start); eq != std::string::npos; eq = text.find('=', eq + 1)) {
        size_t digits = eq;
        while (digits > start && text[digits - 1] >= '0' && text[digits - 1] <= '9') {
            --digits;
        }
        // Without digits before the "=" the key is 0, which is also the map type used when there
        // is no user data.
        const int32_t key = digits < eq ? qv::toInt(text.substr(digits, eq - digits)) : 0;
        const size_t lineEnd = text.find('\n', eq + 1);
        const std::string tip = text.substr(eq + 1, lineEnd == std::string::npos ? std::string::npos : lineEnd - eq);
        // A change of key ends the group, so it must be stored before groupKey is overwritten.
        if (open && key != groupKey) {
            finish();
        }
        groupKey = key;
        open = true;
        group.push_back(tip);
    }
    // The loop stores a group only when a different key follows, so the last one is stored here.
    finish();
    return out;
}

bool LoadingScene::init() {
    if (!sg2d::SGLayer::init()) {
        return false;
    }
    const sg2d::SGSize size = ui::getVisibleSize();
    setContentSize(size);
    setPosition(ui::getVisibleOrigin());
    backgroundPath = pickBackgroundPath();
    if (sg2d::SGSprite* background = sg2d::SGSprite::create(backgroundPath.c_str())) {
        background->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        background->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        addChild(background);
    } else {
        // Without its picture the scene still loads; it must not stall.
        sg2d::SGMessageBox("No Loadbg Resource", "");
    }
    int length = 0;
    unsigned char* bytes = qv::loadFileData(kTipsPath, &length);
    // A missing or empty file leaves the tips empty, and the scene then shows no tip line.
    if (bytes != nullptr && length > 0) {
        tips = parseTips(std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length)));
    }
    // The buffer belongs to this method once loaded. Freeing null does nothing, so one call serves
    // both outcomes.
    std::free(bytes);
    return true;
}

// Changes the track only when the scene's music id differs from the current one, so calling it
// again for the same map does not restart the music. onEnter() calls it, and step 14 calls it
// again in single play.
void LoadingScene::startMapMusic() {
    SoundController* sound = SoundController::getInstance(1);
    if (sound == nullptr || g_userData == nullptr) {
        return;
    }
    if (sound->getMusicId() != g_userData->scene().musicId) {
        sound->stopMusic();
        sound->preloadMusic(g_userData->scene().musicId);
        sound->playMusic();
    }
}

void LoadingScene::onEnter() {
    sg2d::SGLayer::onEnter();
    startMapMusic();
    // The comparison is strict: a budget of 160 sets the flag, 161 clears it.
    worldSmallMemoryFlag = PublicConst::getInstance()->getBudgetMB() < kSmallMemoryMB ? 1 : 0;
}

void LoadingScene::onEnterTransitionDidFinish() {
    // A 0.01 second interval allows up to about 100 frames a second. As each frame runs one step,
    // this shortens the steps that have nothing to do; onExit() sets 1/30 again.
    sg2d::SGDirector::sharedDirector()->setAnimationInterval(kLoadingInterval);
    sg2d::SGLayer::onEnterTransitionDidFinish();
    const sg2d::SGSize size = getContentSize();
    // The fill and the overlay are children of the frame and use its coordinates, so without the
    // frame neither is shown. progressBar then stays null, which update() checks for.
    if (sg2d::SGSprite* frame = sg2d::SGSprite::create("res://fonts/20.png")) {
        frame->setPosition(sg2d::SGPoint(size.width / 2, 51));
        addChild(frame);
        if (sg2d::SGSprite* fill = sg2d::SGSprite::create("res://fonts/21.png")) {
            progressBar = sg2d::SGProgressTimer::create(fill);
            if (progressBar != nullptr) {
                progressBar->setType(2);
                progressBar->setPercentage(0);
                progressBar->setAnchorPoint(sg2d::SGPoint(0, 0));
                progressBar->setPosition(sg2d::SGPoint(0, 0));
                frame->addChild(progressBar);
            }
        }
        if (sg2d::SGSprite* overlay = sg2d::SGSprite::create("res://fonts/22.png")) {
            overlay->setAnchorPoint(sg2d::SGPoint(0, 0));
            frame->addChild(overlay);
        }
    }
    const int32_t mapType = g_userData != nullptr ? g_userData->scene().sceneKind : 0;
    auto group = tips.find(mapType);
    // The group must not be empty, because its size is the divisor below: a random 17 with 5 tips
    // picks index 2.
    if (group != tips.end() && !group->second.empty()) {
        const std::string& tip = group->second[static_cast<size_t>(std::rand()) % group->second.size()];
        const float black[4] = {0, 0, 0, 1};
        if (TextShow* line = TextShow::create(480, 4, black)) {
            const int centred = 1;
            // The inner call turns the colour into the text FFFFFFFF. The tip is escaped so that
            // characters such as "<" in it are shown and not parsed as markup.
            const std::string markup = qv::formatPlaceholders("<f color=\"{0%s}\" size = \"{1%d}\">{2%s}</f>",
                                                              qv::formatPlaceholders("{0%X}", 0xFFFFFFFFu), 20,
                                                              qv::escapeMarkup(tip));
            line->appendXml(markup.c_str(), &centred);
            line->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
            // The line is mirrored vertically around its anchor at the bottom edge, so it extends
            // downwards from its position. That is why the height is added below: for a height of
            // 24, y is 51 + 24 + 10 + 10 = 95 and the line covers 71 to 95, clear of the bar.
            line->setScaleY(-1);
            const float barHalf = 20;
            line->setPosition(sg2d::SGPoint(
                ui::getVisibleSize().width / 2,
                51 + line->getContentSize().height + static_cast<float>(static_cast<int>(barHalf / 2)) + 10));
            addChild(line);
        }
    }
    const std::string version = PublicConst::getInstance()->getShowVersion();
    if (sg2d::SGLabelTTF* label =
            sg2d::SGLabelTTF::createWithStringFontStyle(version.c_str(), ui::kGameFont, 16, 8, 0x0033FFFFu, 0)) {
        // The layer already stands at the visible origin: its own corner is the
        // screen's, also when the window letterboxes the design.
        label->setAnchorPoint(sg2d::SGPoint(1, 0));
        label->setPosition(sg2d::SGPoint(size.width, 0));
        addChild(label);
    }
    // Scheduled last, so no step runs before the transition is over and the bar has been set up.
    // The delay is shorter than the frame interval, so an update is due on every frame.
    schedule(schedule_selector(LoadingScene::update), 0.001f);
}

void LoadingScene::onExit() {
    // Frees the parsed single-play list, which steps 49 and 59 are the last to read.
    singleResources.reset();
    sg2d::SGDirector::sharedDirector()->setAnimationInterval(1.0 / 30);
    sg2d::SGLayer::onExit();
}

void LoadingScene::obtainResource(const std::string& path, int flag) {
    if (MyResourceManager* resources = MyResourceManager::getInstance(1)) {
        resources->getResource(path, flag);
    }
}

void LoadingScene::askForGameScene() { MainController::getInstance()->changeScene(MainController::kSceneGame); }

void LoadingScene::update(float dt) {
    (void)dt;
    // A negative step marks the sequence as finished; updates that still arrive before the scene
    // changes do nothing.
    if (step < 0) {
        return;
    }
    const int s = step;
    // The counter moves on before the step runs. The first update runs step 0 and shows 1 percent;
    // the hundredth runs step 99, shows 100, sets -1 and asks for the game scene, so that request
    // is made once.
    step = static_cast<int16_t>(s + 1);
    runStep(s);
    if (progressBar != nullptr) {
        progressBar->setPercentage(step);
    }
    if (step >= kLastStep) {
        step = -1;
        askForGameScene();
    }
}

// Loads the actor at actorIndex and moves on. Past the end of the list, or without user data, it
// does nothing, so it may be called more often than there are actors.
void LoadingScene::preloadNextActor() {
    if (g_userData == nullptr || actorIndex >= static_cast<int32_t>(g_userData->scene().preloadActors.size())) {
        return;
    }
    obtainResource(idPath("z2u/actor/actor_%s/output/actor.bin",
                          g_userData->scene().preloadActors[static_cast<size_t>(actorIndex)]),
                   0);
    ++actorIndex;
}

// Step numbers without a case do no work. Both cache clearings, at steps 4 and 8, come before the
// first resource load at step 19, so they cannot discard what is preloaded here.
void LoadingScene::runStep(int s) {
    const bool single = g_userData != nullptr && g_userData->isSingleMode();
    sg2d::SGTextureCache* cache = sg2d::SGTextureCache::sharedTextureCache();
    switch (s) {
        case 4:
            if (MyResourceManager* resources = MyResourceManager::getInstance(1)) {
                resources->destroyAllResources();
            }
            cache->removeUnusedTextures();
            cache->removeUnusedTextures();
            cache->removeAllTextures();
            break;
        case 8: cache->removeUnusedTextures(); break;
        case 14:
            if (single && g_userData != nullptr) {
                g_userData->loadSingleConfig();
                // The configuration has just been loaded, so the music id is compared again; if it
                // is unchanged, the track plays on.
                startMapMusic();
            }
            break;
        case 19:
            if (g_userData != nullptr) {
                // The scene the map stands on: maps of one ground share it
                // under their own numbers, and the game map loads this one.
                obtainResource(idPath("z2u/scene/scene_%s/output/scene.xml", g_userData->scene().mapResourceId), 0);
            }
            break;
        case 29: makeThrowAwayFigures(); break;
        // The list parsed here feeds steps 49 and 59, so it has to come first. If the file is
        // missing or cannot be parsed, singleResources stays null and both are skipped.
        case 39:
            if (single) {
                int length = 0;
                unsigned char* bytes = qv::loadFileData(kSingleResources, &length);
                if (bytes != nullptr && length > 0) {
                    singleResources.reset(qv::XMLNode::parseString(
                        std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length))));
                }
                std::free(bytes);
            }
            break;
        case 49:
            if (single && singleResources != nullptr) {
                preloadList(singleResources->findChild("all"));
            }
            break;
        case 59:
            if (single && singleResources != nullptr && g_userData != nullptr) {
                // The node is named after the profession number: profession 3 reads "pro3".
                preloadList(singleResources->findChild(qv::formatPlaceholders("pro{0%d}", g_userData->role().profession)));
            }
            break;
        case 69:
            if (single) {
                preloadSingleRoleAppearance();
            } else {
                preloadRoleAppearance();
            }
            // Sampled after the role's look has been requested, so that load comes before the
            // measurement.
            PublicConst::getInstance()->sampleMemoryUse();
            PublicConst::getInstance()->setMemoryCorrection();
            break;
        default:
            // Fifteen steps, 79 to 93, take one actor each, and step 94 takes whatever is left.
            // With 20 actors, the last five load together in step 94; with 10, the later steps
            // find nothing to do.
            if (s >= 79 && s <= 93) {
                preloadNextActor();
            } else if (s == 94) {
                // Uses the same bound as preloadNextActor(), which raises actorIndex on each pass,
                // so the loop ends.
                while (g_userData != nullptr && actorIndex < static_cast<int32_t>(g_userData->scene().preloadActors.size())) {
                    preloadNextActor();
                }
            }
            break;
    }
}

// Makes one figure for each pairing of nation and gender and attaches none of them to the scene;
// only the look loads matter. Part 3 is loaded for all four, parts 4 and 5 just for nation 0,
// which makes eight loads.
void LoadingScene::makeThrowAwayFigures() {
    for (uint8_t nation : {0, 1}) {
        for (uint8_t gender : {0, 1}) {
            Player* figure = Player::create();
            if (figure == nullptr) {
                continue;
            }
            figure->setGender(gender);
            figure->setNation(nation);
            figure->loadPart3Look(0, 0, 1);
            if (nation == 0) {
                figure->loadPart4Look(0, 0, 1);
                figure->loadPart5Look(0, 0, 1);
            }
        }
    }
}

// Dresses a figure in what the role is wearing so that those resources are requested before the
// game scene. The figure is not added to the scene.
void LoadingScene::preloadRoleAppearance() {
    if (g_userData == nullptr) {
        return;
    }
    const UserData& user = *g_userData;
    Player* figure = roleFigure(user, user.role().profession);
    if (figure == nullptr) {
        return;
    }
    const int32_t* defaults = figure->getAppearance();
    auto equip = [&user](int i) { return static_cast<int>(user.role().appearance[i]); };
    // What the role wears, else its class's default.
    auto worn = [&](int slot, int standard) { return equip(slot) != 0 ? equip(slot) : defaults[standard]; };
    // The role's slots and the figure's default list are numbered differently: 13, 15 and 16 fall
    // back to defaults 3, 4 and 5. With appearance[13] at 0, the hair is taken from defaults[3].
    loadBody(figure, worn(13, 3), worn(15, 4), worn(16, 5));
    // Slots 14 and 17 have no default to fall back on: 0 means there is nothing to load.
    if (equip(14) != 0) {
        sg2d::SGLog("LoadingScene: addFace->%d", equip(14));
        figure->loadPart14Look(equip(14));
    }
    if (equip(17) != 0) {
        sg2d::SGLog("LoadingScene: addRoleBack->%d", equip(17));
        figure->loadPart17Look(equip(17));
    }
    const int weapon = worn(1, 1);
    sg2d::SGLogDebug("LoadingScene: setWeapon->%d", weapon);
    figure->setWeapon(static_cast<int16_t>(weapon));
    if (user.role().horseId != 0) {
        sg2d::SGLog("LoadingScene: addHorse->%d", user.role().horseId);
        figure->loadHorse(user.role().horseId, 0, 0);
    }
}

// The body uses the class defaults; the weapon and horse come from the single-play configuration.
// The body is loaded before the configuration is checked, so a missing configuration costs only
// the other two.
void LoadingScene::preloadSingleRoleAppearance() {
    if (g_userData == nullptr) {
        return;
    }
    const UserData& user = *g_userData;
    Player* figure = roleFigure(user, user.role().profession + 1);
    if (figure == nullptr) {
        return;
    }
    const int32_t* defaults = figure->getAppearance();
    loadBody(figure, defaults[3], defaults[4], defaults[5]);
    qv::XMLNode* config = user.getSingleConfig();
    if (config == nullptr) {
        return;
    }
    // The weapon is the "anim" number of the class's node under "procfg", for example "p2" for
    // profession 2. Without that node no weapon is set.
    qv::XMLNode* classes = config->findChild("procfg");
    qv::XMLNode* ownClass =
        classes != nullptr ? classes->findChild(qv::formatPlaceholders("p{0%d}", static_cast<int>(user.role().profession)))
                           : nullptr;
    if (ownClass != nullptr) {
        const int weapon = ownClass->getAttributeInt("anim");
        sg2d::SGLogDebug("LoadingScene: setWeapon->%d", weapon);
        figure->setWeapon(static_cast<int16_t>(weapon));
    }
    qv::XMLNode* own = config->findChild("user");
    qv::XMLNode* horses = own != nullptr ? own->findChild("horse") : nullptr;
    // Nation 1 reads "n1"; any other value reads "n2". A node missing anywhere along this chain
    // ends in horse id 0, which loads no horse.
    qv::XMLNode* horse = horses != nullptr ? horses->findChild(user.role().nation == 1 ? "n1" : "n2") : nullptr;
    const int horseId = horse != nullptr ? horse->getAttributeInt("horse") : 0;
    if (horseId != 0) {
        sg2d::SGLog("LoadingScene: addHorse->%d", horseId);
        figure->loadHorse(horseId, 0, 0);
    }
}

// Walks a list two levels deep: each group's name gives the kind, and its items name the
// resources. Null is accepted, so callers can pass a findChild() result straight in. Groups of an
// unknown kind are passed over.
void LoadingScene::preloadList(qv::XMLNode* list) {
    if (list == nullptr) {
        return;
    }
    for (qv::XMLNode* group : list->children) {
        const std::string kind = group->getName();
        for (qv::XMLNode* item : group->children) {
            if (kind == "actor") {
                // Actors, effects and avatars carry a numeric id that idPath() turns into a path,
                // so actor 12 becomes "actor_000012".
                obtainResource(idPath("z2u/actor/actor_%s/output/actor.bin", item->getAttributeInt("id")), 1);
            } else if (kind == "effect") {
                obtainResource(idPath("z2u/effect/effect_%s/output/effect.bin", item->getAttributeInt("id")), 1);
            } else if (kind == "avatar") {
                obtainResource(idPath("z2u/avatar/item_%s/output/item.bin", item->getAttributeInt("id")), 1);
            } else if (kind == "otherpng") {
                // For "otherpng" and "otherxml" the id attribute is itself the path and is used as
                // text.
                sg2d::SGTextureCache::sharedTextureCache()->addImage(item->getAttribute("id").c_str());
            } else if (kind == "otherxml") {
                obtainResource(item->getAttribute("id"), 1);
            } else if (kind == "soundxml") {
                if (SoundController* sound = SoundController::getInstance(1)) {
                    sound->preloadTone(item->getAttributeInt("id"));
                }
            } else if (kind == "oggsoundxml") {
                if (SoundController* sound = SoundController::getInstance(1)) {
                    sound->preloadEffect(item->getAttribute("id"));
                }
            }
        }
    }
}

}  // namespace quorvel
