/*
 * Shows the story steps as screens. createStoryScreen makes the one for a step type; setStep then
 * stores what the step asks for and initStep builds the picture, so setStep has to come first. The
 * camera works from visit, the others advance in update. The two text screens share TypedLines,
 * which keeps the typing state and calls presentLine when a line starts and whileDone once it is
 * fully shown.
 */
#include "game/world/single/SingleScreens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/GameUtils.h"
#include "game/core/UserData.h"
#include "game/ui/GameMenu.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"
#include "game/world/single/SingleData.h"
#include "game/world/CCellWorld.h"
#include "game/world/CCellWorldLayer.h"
#include "game/world/GameMap.h"
#include "game/world/GameWorld.h"
#include "game/world/Monster.h"
#include "game/world/OwnPlayer.h"
#include "game/world/User.h"
#include "game/world/single/SingleController.h"

namespace quorvel {

namespace {

constexpr float kBandShare = 0.15f;
constexpr float kBoxLift = 0.85f;  // the dialogue box's lower edge, from the top
const int kLeft = 0;

sg2d::SGSize visible() {
    const sg2d::SGSize s = ui::getVisibleSize();
    return sg2d::SGSize(float(int(s.width)), float(int(s.height)));
}

ui::UIContainer* blackBox(float w, float h) {
    ui::UIContainer* c = ui::UIContainer::create(int(w), int(h));
    c->setColor(0, 0, 0);
    return c;
}

void showHud(bool on) {
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->getGameMenu() != nullptr) scene->getGameMenu()->setVisible(on);
}

}  // namespace

SingleCartoon* createStoryScreen(uint8_t type) {
    switch (type) {
    case kStepBlackScreen: return BlackScreen::create();
    case kStepDialog: return DialogScreen::create();
    case kStepWait: return WaitScreen::create();
    case kStepOver: return OverScreen::create();
    case kStepBinfo: return BlackInfoScreen::create();
    case kStepCamera: return CameraScreen::create();
    default: return nullptr;
    }
}

// --- black bands ---

BlackScreen* BlackScreen::create() {
    auto* s = new BlackScreen();
    s->autorelease();
    return s;
}

// The HUD stays hidden for as long as this object lives, not just while the bands slide: it is the
// destructor that shows it again.
BlackScreen::BlackScreen() : SingleCartoon(kStepBlackScreen) { showHud(false); }

BlackScreen::~BlackScreen() { showHud(true); }

void BlackScreen::initStep() {
    const sg2d::SGSize v = visible();
    lowerBar = blackBox(v.width, v.height * kBandShare);
    upperBar = blackBox(v.width, v.height * kBandShare);
    lowerBar->setPosition(sg2d::SGPoint(0, v.height));
    upperBar->setPosition(sg2d::SGPoint(0, 0));
    addChild(lowerBar);
    addChild(upperBar);
    place();
    scheduleUpdate();
}

// Both bars keep their position and move by their anchor. In a view 600 high the bands are 90
// high: at slide 0 they lie just outside, at 0.5 the lower covers 555 to 645 and the upper -45 to
// 45, and at 1 both are fully in.
void BlackScreen::place() {
    lowerBar->setAnchorPoint(sg2d::SGPoint(0, slide));
    upperBar->setAnchorPoint(sg2d::SGPoint(0, 1 - slide));
}

void BlackScreen::update(float) {
    sg2d::SGLogDebug("SingleScreens: anchorPoint=%f", double(slide));
    if (slide < 1.0f) {
        // Ten frames whatever the frame rate.
        slide = std::min(1.0f, slide + 0.1f);
        // Sums of 0.1f are not exact, so a value just short of 1 is taken as 1 rather than costing
        // another frame.
        if (slide > 0.999f) slide = 1.0f;
        place();
    } else {
        finish();
    }
}

// --- typed lines ---

void TypedLines::setStep(TutorialStep* s) {
    SingleCartoon::setStep(s);
    // Points into the step, which keeps ownership and must outlive its use here.
    dialog = s != nullptr ? s->dialog.get() : nullptr;
}

void TypedLines::appendWhite(const std::string& text) {
    if (label != nullptr && !text.empty()) label->appendRuns(text, &ui::kWhite, &kLeft, nullptr);
}

// Starts line i from a clean state. active is dropped first, so that past the last line, or with
// no dialogue, update and advance do nothing more after finish.
void TypedLines::showLine(int i) {
    lineDone = false;
    typeTimer = 0;
    active = false;
    if (dialog == nullptr || i >= int(dialog->lines.size())) {
        finish();
        return;
    }
    lineIndex = i;
    active = true;
    shownBytes = 0;
    waitTime = 0;
    presentLine();
}

// Two calls are needed to leave a line that is still being typed. With 2 of the 5 bytes of "Hello"
// shown, the first call appends "llo" and sets lineDone; the second starts the next line. update
// calls this too once all is typed, and then nothing is left to append.
void TypedLines::advance() {
    if (!active) return;
    if (!lineDone) {
        lineDone = true;
        waitTime = 0;
        const std::string& text = dialog->lines[size_t(lineIndex)].text;
        if (shownBytes < text.size()) appendWhite(text.substr(shownBytes));
        shownBytes = text.size();
        return;
    }
    showLine(lineIndex + 1);
}

void TypedLines::update(float dt) {
    if (!active || finished) return;
    if (lineDone) {
        whileDone(dt);
        return;
    }
    const std::string& text = dialog->lines[size_t(lineIndex)].text;
    if (shownBytes < text.size()) {
        typeTimer += dt;
        if (typeTimer > kTypeTick) {
            // Restarting from 0 drops the surplus and types at most one character an update: with
            // updates of 0.04 s a character comes every 0.12 s, not every 0.1 s.
            typeTimer = 0;
            // One whole character, whatever its UTF-8 length.
            const size_t n = std::min(size_t(utf8Length(uint8_t(text[shownBytes]))), text.size() - shownBytes);
            appendWhite(text.substr(shownBytes, n));
            shownBytes += n;
        }
        return;
    }
    advance();
}

// --- dialogue box ---

DialogScreen* DialogScreen::create() {
    auto* s = new DialogScreen();
    s->autorelease();
    return s;
}

DialogScreen::DialogScreen() : TypedLines(kStepDialog) { fillScreen(false); }

// The other speaker has pictures 2 and 3; another icon falls back to 2. The player's file name has
// gender and nation joined without a separator: 1, 2 and profession 3 give djdh12_3.png.
std::string DialogScreen::portraitPathFor(bool playerSide, int icon, int gender, int nation, int profession) {
    char path[128];
    if (!playerSide) {
        std::snprintf(path, sizeof path, "ui_edit/res/big_picture/djdh%d.png", icon == 2 || icon == 3 ? icon : 2);
    } else {
        std::snprintf(path, sizeof path, "ui_edit/res/big_picture/dialog/djdh%d%d_%d.png", int(int8_t(gender)),
                      int(int8_t(nation)), int(int8_t(profession)));
    }
    return path;
}

void DialogScreen::initStep() {
    scheduleUpdate();
    showLine(0);
}

void DialogScreen::presentLine() {
    const TutorialDialogLine& line = dialog->lines[size_t(lineIndex)];
    const UserData* u = g_userData;
    portraitPath = portraitPathFor(line.playerSide, line.icon, u ? u->role().gender : 0, u ? u->role().nation : 0,
                                   u ? u->role().profession : 0);
    sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(portraitPath.c_str());
    if (picture != nullptr) picture->setScaleY(-1);
    if (box == nullptr) {
        box = ui::UIContainer::createWithImage("ui_edit/res/big_picture/djdh.png");
        if (box == nullptr) box = ui::UIContainer::create(int(visible().width * 0.7f), 120);
        addChild(box);
        const float portraitWidth = picture != nullptr ? picture->getContentSize().width : 0;
        // Created once, with the box, so the text width follows the first line's portrait for the
        // whole dialogue: a box 600 wide and a portrait 200 wide leave 385.
        label = TextShow::create(int(box->getContentSize().width - portraitWidth - 15), 0, nullptr);
        if (label != nullptr) box->addChild(label);
    }
    if (portrait != nullptr) portrait->removeFromParentAndCleanup(true);
    portrait = picture;
    if (portrait != nullptr) box->addChild(portrait);
    if (label != nullptr) label->clear();

    const sg2d::SGSize v = visible();
    const sg2d::SGSize b = box->getContentSize();
    const float pw = portrait != nullptr ? portrait->getContentSize().width : 0;
    // The other speaker's box sits at the right edge, the player's at the left with the text
    // starting after the portrait. In a view 600 high the box's lower edge is at 510 either way.
    if (!line.playerSide) {
        box->setAnchorPoint(sg2d::SGPoint(1, 1));
        box->setPosition(sg2d::SGPoint(v.width, kBoxLift * v.height));
        if (label != nullptr) label->setPosition(sg2d::SGPoint(10, 15));
        if (portrait != nullptr) {
            portrait->setAnchorPoint(sg2d::SGPoint(1, 0));
            portrait->setPosition(sg2d::SGPoint(b.width, b.height));
        }
    } else {
        box->setAnchorPoint(sg2d::SGPoint(0, 1));
        box->setPosition(sg2d::SGPoint(0, kBoxLift * v.height));
        if (label != nullptr) label->setPosition(sg2d::SGPoint(pw + 10, 15));
        if (portrait != nullptr) {
            portrait->setAnchorPoint(sg2d::SGPoint(0, 0));
            portrait->setPosition(sg2d::SGPoint(0, b.height));
        }
    }
}

void DialogScreen::whileDone(float dt) {
    waitTime += dt;
    if (waitTime >= kLineWait) advance();
}

// A touch does what advance does: the first completes a line still being typed, the next skips the
// rest of kLineWait.
void DialogScreen::onTouchEnded(const qv::TouchEvent*) { advance(); }

// --- black info ---

BlackInfoScreen* BlackInfoScreen::create() {
    auto* s = new BlackInfoScreen();
    s->autorelease();
    return s;
}

BlackInfoScreen::BlackInfoScreen() : TypedLines(kStepBinfo) {
    const sg2d::SGSize v = visible();
    background = blackBox(v.width, v.height);
    addChild(background);
}

void BlackInfoScreen::initStep() {
    scheduleUpdate();
    // Made before showLine, whose presentLine writes into it. Without a label the lines still run
    // through their timing, just unseen.
    label = TextShow::create(450, 0, nullptr);
    if (label != nullptr) {
        const sg2d::SGSize b = background->getContentSize();
        label->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
        label->setPosition(sg2d::SGPoint(b.width * 0.5f, b.height * 0.3f));
        background->addChild(label);
    }
    showLine(0);
}

void BlackInfoScreen::presentLine() {
    if (label != nullptr) label->appendText("\n", &ui::kWhite, &kLeft, nullptr);
}

void BlackInfoScreen::whileDone(float dt) {
    // Only the last line waits for kLastLineWait; an earlier one moves on at the first update
    // after it is complete.
    if (lineIndex + 1 < int(dialog->lines.size())) {
        advance();
        return;
    }
    waitTime += dt;
    if (waitTime >= kLastLineWait) advance();
}

// --- camera ---

namespace {

GameMap* mapOfScene() {
    GameWorld* w = worldscene::currentWorld();
    return w != nullptr ? w->getGameMap() : nullptr;
}

bool samePoint(const sg2d::SGPoint& a, const sg2d::SGPoint& b) {
    return std::fabs(a.x - b.x) < 1.1920929e-7f && std::fabs(a.y - b.y) < 1.1920929e-7f;
}

}  // namespace

CameraScreen* CameraScreen::create() {
    auto* s = new CameraScreen();
    s->autorelease();
    return s;
}

// Removal sets the view on the focus once more, even when the move was still under way, then turns
// following back on, which initStep turned off. focusPoint reads the step's camera data, so the
// step must still exist here.
CameraScreen::~CameraScreen() {
    if (GameMap* map = mapOfScene()) {
        const sg2d::SGPoint f = focusPoint();
        if (!(f.x == -1 && f.y == -1)) map->centerViewOn(f);
    }
    if (GameWorld* w = worldscene::currentWorld()) w->setCameraFollow(1);
}

void CameraScreen::setStep(TutorialStep* s) {
    SingleCartoon::setStep(s);
    unscheduleUpdate();
    camera = s != nullptr ? s->camera.get() : nullptr;
}

// Target 0 is the own player, a positive one a monster number, a negative one the given point. In
// that point -1 on an axis takes the player's coordinate: (-1, 300) with the player at (500, 120)
// gives (500, 300). A missing or hidden monster gives none, and the callers then leave the view
// alone.
sg2d::SGPoint CameraScreen::focusPoint() const {
    const sg2d::SGPoint none(-1, -1);
    if (camera == nullptr) return none;
    GameWorld* w = worldscene::currentWorld();
    User* user = w != nullptr ? w->getUser() : nullptr;
    const sg2d::SGPoint own = user != nullptr ? user->getPosition() : sg2d::SGPoint(0, 0);
    if (camera->target == 0) return own;
    if (camera->target < 0) {
        const float x = camera->point.x == -1 ? own.x : float(int(camera->point.x));
        const float y = camera->point.y == -1 ? own.y : float(int(camera->point.y));
        return sg2d::SGPoint(x, y);
    }
    SingleData* data = controller != nullptr ? controller->getData() : nullptr;
    Monster* m = data != nullptr ? data->getMonster(camera->target) : nullptr;
    if (m == nullptr || !m->isVisible()) return none;
    return m->getPosition();
}

void CameraScreen::lock() {
    finished = true;
    // The zero goes into the step's own data, and visit takes it as the order to centre on the
    // focus each frame.
    if (camera != nullptr) camera->speed = 0;  // from now on it stays on the focus
}

void CameraScreen::initStep() {
    fillScreen(false);
    lastView = sg2d::SGPoint(0, 0);
    if (GameWorld* w = worldscene::currentWorld()) w->setCameraFollow(0);
    if (camera == nullptr || camera->speed == 0) {
        const sg2d::SGPoint f = focusPoint();
        if (GameMap* map = mapOfScene(); map != nullptr && !(f.x == -1 && f.y == -1)) map->centerViewOn(f);
        lock();
        return;
    }
    if (camera->noWait) finished = true;  // the driver goes on while it moves
}

void CameraScreen::visit() {
    SingleCartoon::visit();
    GameMap* map = mapOfScene();
    const sg2d::SGPoint f = focusPoint();
    if (map == nullptr || map->getCellWorld() == nullptr || (f.x == -1 && f.y == -1) || camera == nullptr) return;
    if (camera->speed == 0) {
        map->centerViewOn(f);
        return;
    }
    CCellWorldLayer* layer = map->getCellWorld()->getLayer();
    if (layer == nullptr) return;
    const sg2d::SGPoint desired = map->getViewPositionFor(f);
    const sg2d::SGPoint current = layer->getViewPosition();
    if (samePoint(current, lastView)) {
        lock();  // it did not move since the last frame: the map's edge
        return;
    }
    // The view before this frame's step. If the next frame reads the same value, the step had no
    // effect, which is how the map's edge is noticed.
    lastView = current;
    if (samePoint(current, desired)) {
        lock();
        return;
    }
    const float speed = float(camera->speed);
    // Moves by speed and lands on d instead of passing it: with speed 8 toward 130, 100 becomes
    // 108 and 125 becomes 130. The axes run separately, so the one with less to go arrives first.
    auto step = [speed](float c, float d) { return c - d > speed ? c - speed : (c - d < -speed ? c + speed : d); };
    map->getCellWorld()->setViewPosition(step(current.x, desired.x), step(current.y, desired.y));
}

// --- pause and fade ---

WaitScreen* WaitScreen::create() {
    auto* s = new WaitScreen();
    s->autorelease();
    return s;
}

void WaitScreen::setStep(TutorialStep* s) {
    SingleCartoon::setStep(s);
    timeLeft = s != nullptr ? s->time : 0;
}

void WaitScreen::initStep() {
    fillScreen(true);
    // Written as a negation so that a NaN time ends the step as well.
    if (!(timeLeft > 0)) {
        // Would never end: the script asked for no time at all.
        sg2d::SGLogWarning("WaitScreen: a wait of %g s ends at once", double(timeLeft));
        finish();
        return;
    }
    scheduleUpdate();
}

void WaitScreen::update(float dt) {
    if (!(timeLeft > 0)) return;
    timeLeft -= dt;
    if (timeLeft <= 0) {
        finish();
    }
}

OverScreen* OverScreen::create() {
    auto* s = new OverScreen();
    s->autorelease();
    return s;
}

void OverScreen::setStep(TutorialStep* s) {
    SingleCartoon::setStep(s);
    stepSize = int8_t(s != nullptr ? s->value : 0);
}

void OverScreen::initStep() {
    fillScreen(true);
    const sg2d::SGSize v = visible();
    fade = blackBox(v.width, v.height);
    fade->setOpacity(alpha);
    addChild(fade);
    if (stepSize <= 0) {
        // Would never reach black: a step of 0, or 128..255 read negative.
        sg2d::SGLogWarning("OverScreen: a fade step of %d ends at once", int(stepSize));
        finish();
        return;
    }
    scheduleUpdate();
}

void OverScreen::update(float) {
    // Adds only while the sum stays below 255, so alpha cannot wrap. With a step of 10 it climbs
    // to 250 in 25 updates and the 26th calls finish.
    if (alpha < 255 - stepSize) {
        alpha = uint8_t(alpha + stepSize);
        fade->setOpacity(alpha);
    } else {
        finish();
    }
}

}  // namespace quorvel
