/*
 * Runs the role creation screen: the player picks a race, turns a carousel of eight profession and
 * gender pairs, enters a name and sends the request. The members race, profession and gender hold
 * the choice, and the preview figure, portrait, background and shadows are redrawn from them. They
 * are first filled by the server's race suggestion, which init asks for, so the screen has no
 * figure until that answer arrives. Clicks and drags change the choice, the update tick animates
 * the arrows and the figure, and onReceived handles the server's answers up to entering the game.
 */
#include "game/core/CreateRolesScene.h"
#include "game/ui/SetUpMaker.h"

#include <cstdlib>

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGFadeIn.h"
#include "engine/actions/SGFadeOut.h"
#include "engine/actions/SGMoveBy.h"
#include "engine/actions/SGMoveTo.h"
#include "engine/actions/SGRepeatForever.h"
#include "engine/actions/SGSequence.h"
#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGTime.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/SGTextFieldTTFExt.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/uiedit/UETextInput.h"
#include "engine/sprites/SGSprite.h"
#include "engine/textures/SGTextureCache.h"
#include "game/core/LoginReplies.h"
#include "game/core/LoginRules.h"
#include "game/core/LoginScene.h"
#include "game/core/MyResourceManager.h"
#include "game/core/PublicConst.h"
#include "game/core/RoleSelectScene.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/net/LoginInfo.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPTableControl.h"
#include "game/ui/UEPTextBox.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/Player.h"

namespace quorvel {

namespace {

constexpr uint16_t kNameCheckReply = msg::kRoleNameCheckReply;
constexpr uint16_t kRandomNameReply = msg::kRandomNameReply;
constexpr uint16_t kRaceReply = msg::kRaceReply;
// Marks the refusal text inside its box, so that clearNameCheck can find and remove it without
// touching the box's other children.
constexpr int kMessageTag = 1;

struct Pair {
    uint8_t profession;
    uint8_t gender;
};
// The order matters twice. A pair's position is the second number in the shadow picture's file
// name, and half of it is the family's position in kFamilies: pair 5, {31, 1}, belongs to family
// 2. A change here must be matched in both places.
constexpr Pair kPairs[CreateRolesScene::kPairCount] = {{1, 0},  {1, 1},  {11, 0}, {11, 1},
                                                        {31, 0}, {31, 1}, {21, 0}, {21, 1}};

// What the preview shows for one profession. effects is indexed by effectStep, one entry for each
// step of the cycle, while weapon and weaponKind are put on the figure by showPreview.
struct Family {
    uint8_t profession;
    int weapon;
    int effects[4];
    int sounds[2];  // of steps 1 and 3
    int16_t weaponKind;
};
constexpr Family kFamilies[4] = {{1, 11, {4, 6, 9, 10}, {13, 5}, 2},
                                 {11, 4, {11, 19, 14, 25}, {9, 12}, 3},
                                 {31, 16, {28, 36, 30, 35}, {16, 15}, 7},
                                 {21, 8, {39, 46, 41, 48}, {236, 237}, 5}};

// Position of a profession among the portrait families (1, 11, 31, 21).
int familyOf(uint8_t profession) {
    for (int f = 0; f < 4; ++f) {
        if (kFamilies[f].profession == profession) {
            return f;
        }
    }
    return -1;
}

// Gives null when the surface is missing, the name is unknown or the component is no text input,
// so callers need a single test. Layouts may lack a field without breaking the scene.
qv::SimpleTextInput* inputOf(ui::UESurfaceNode* surface, const char* name) {
    auto* field = surface != nullptr ? dynamic_cast<qv_uiedit::UETextInput*>(surface->findComponent(name)) : nullptr;
    return field != nullptr ? field->getTextInput() : nullptr;
}

sg2d::SGNode* pictureOrPlaceholder(const std::string& path) {
    if (ui::UIContainer* picture = ui::UIContainer::createWithImage(path.c_str())) {
        return picture;
    }
    // A missing shadow keeps its place in the carousel.
    return sg2d::SGNode::create();
}

void purgeUnused() {
    if (MyResourceManager* resources = MyResourceManager::getInstance(1)) {
        resources->releaseUnusedResources(100);
    }
}

}  // namespace

// An unknown pair, such as the one before the race answer arrives, gives kPairCount, which is no
// valid index. Callers must replace it before they read kPairs; here they fall back to 0.
int CreateRolesScene::pairIndexOf(uint8_t p, uint8_t g) {
    for (int k = 0; k < kPairCount; ++k) {
        if (kPairs[k].profession == p && kPairs[k].gender == g) {
            return k;
        }
    }
    return kPairCount;
}

// The double remainder also wraps negative positions, since % keeps the sign in C++: -1 becomes
// (-1 + 8) % 8 = 7, which is profession 21.
uint8_t CreateRolesScene::professionOfPair(int k) { return kPairs[((k % kPairCount) + kPairCount) % kPairCount].profession; }

uint8_t CreateRolesScene::genderOfPair(int k) { return kPairs[((k % kPairCount) + kPairCount) % kPairCount].gender; }

std::string CreateRolesScene::portraitPath(uint8_t r, uint8_t p, uint8_t g) {
    const int family = familyOf(p);
    // Each family has two numbers in a row, one for each race: race 2 with profession 31 is 2 * 2
    // + 2 = 6, and races 1 and 2 over the four families cover 1 to 8. An unknown profession takes
    // picture 1.
    const int n = family < 0 ? 1 : 2 * family + r;
    return qv::formatPlaceholders(g == 0 ? "ui_edit/res/big_picture/create/create{0%d}a.png"
                                         : "ui_edit/res/big_picture/create/create{0%d}b.png",
                                  n);
}

// Registers for the four answers that onReceived handles. The listener is this bare object, so the
// destructor has to take it out again before the memory goes.
CreateRolesScene::CreateRolesScene() {
    for (uint16_t type : {msg::kCreateRoleReply, kNameCheckReply, kRandomNameReply, kRaceReply}) {
        SendHandler::addListener(type, this);
    }
}

CreateRolesScene::~CreateRolesScene() {
    SendHandler::removeListenerFromAll(this);
    unscheduleAllSelectors();
    // The inputs hold this scene as a listener too. They are reached through the surface, which
    // inputOf accepts as null when the layout did not load.
    for (const char* name : {"kuang", "nkk1"}) {
        if (qv::SimpleTextInput* input = inputOf(surface, name)) {
            input->removeIMEListener(this);
        }
    }
    // Balances the retain in showPreview.
    if (preview != nullptr) {
        preview->release();
    }
}

CreateRolesScene* CreateRolesScene::create() {
    return ui::SetUpMaker::setUpOrDrop(new CreateRolesScene(), &CreateRolesScene::init);
}

bool CreateRolesScene::hasCodeInput() const {
    return SdkChannel::isTw() || SdkChannel::isDefaultApp() || SdkChannel::isAppStore();
}

void CreateRolesScene::setShown(const char* name, bool visible) {
    ui::UESurfaceNode::setShown(surface, name, visible);
}

bool CreateRolesScene::init() {
    schedule(schedule_selector(CreateRolesScene::update), kTickSeconds);
    effectWait = 3;
    if (!sg2d::SGLayer::init()) {
        return false;
    }
    // The layer is mirrored vertically. Pictures and labels put into it in this code get a scale
    // of -1 themselves, which cancels the mirroring and leaves them upright.
    setScaleY(-1);
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    surface = decoder->loadSurface(kLayout);
    if (surface == nullptr) {
        sg2d::SGLog("CreateRolesScene: no layout %s", kLayout);
        return false;
    }
    addChild(surface);
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    const sg2d::SGSize win = sg2d::SGDirector::sharedDirector()->getWinSize();
    if (origin.x != 0 || origin.y != 0 || (win.width == 800 && win.height == 480)) {
        surface->setModalBackground(true);
    }
    decoder->bindCurrentSurface(this);
    arrowPhase = 1;
    for (const char* name : {"jiaose", "framebody", "yuanhua"}) {
        if (qv_uiedit::UEComponent* c = surface->findComponent(name)) {
            c->setTouchEnabled(false);
        }
    }
    if (ui::UEPScrollPan* strip = surface->findScrollPan("huadong")) {
        strip->setElasticity(false);
        // Drags reach onScrollTouchMoved only when the strip is a table control with an extended
        // scroll view. With another kind of strip the carousel can still be turned by the two
        // arrow buttons.
        auto* table = dynamic_cast<ui::UEPTableControl*>(strip);
        ui::UIScrollViewExt* ext = table != nullptr ? table->getScrollViewExt() : nullptr;
        if (ext != nullptr) {
            ext->setListener(this);
            ext->dragThreshold = kNoDragThreshold;
        }
    }
    if (qv::SimpleTextInput* name = inputOf(surface, "kuang")) {
        name->setMaxLength(kNameLimit);
        name->addIMEListener(this);
    }
    setShown("nicheng2", false);
    if (ui::UEPTextInput* box = surface->findTextInput("kuang")) {
        nameHint = ui::UIResourcesManage::createSprite("ui_edit/res/big_picture/a69.png");
        if (nameHint != nullptr) {
            const sg2d::SGSize size = box->getContentSize();
            nameHint->setScaleY(-1);
            nameHint->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
            // The hint picture lies on the name box itself, centred in it. stopHint hides it
            // rather than removing it, so nameHint can be shown again when the name is left empty.
            box->addChild(nameHint);
            startHint();
        }
    }
    if (hasCodeInput()) {
        if (qv::SimpleTextInput* code = inputOf(surface, "nkk1")) {
            code->setMaxLength(kCodeLimit);
            code->addIMEListener(this);
        }
    }
    // Nothing is chosen yet at this point: the answer sets race, profession and gender and then
    // builds the carousel, portrait and preview.
    requestRecommendedRace();
    if (SdkChannel::isAppStore() || SdkChannel::isChannel1614() || SdkChannel::isTw() ||
        SdkChannel::isAltTitleChannel()) {
        // The three code components are hidden together or not at all: if the layout lacks one of
        // them, the others stay as they are.
        if (surface->findComponent("nkk1") && surface->findComponent("mmhhgg1") && surface->findComponent("mjjjh")) {
            setShown("nkk1", false);
            setShown("mmhhgg1", false);
            setShown("mjjjh", false);
        }
    }
    return true;
}

// Closing the screen unschedules update while the object lives on, so whoever shows it again has
// to call this, or the arrows and the preview's effects stand still.
void CreateRolesScene::resumeUpdate() { schedule(schedule_selector(CreateRolesScene::update), kTickSeconds); }

void CreateRolesScene::requestRecommendedRace() {
    notice::startWaiting();
    SendHandler::sendRaceSuggestionQuery();
}

void CreateRolesScene::startHint() {
    if (nameHint == nullptr) {
        return;
    }
    nameHint->setVisible(true);
    // Stops the earlier fade before a new one starts, so repeated calls do not stack actions on
    // the sprite. One full blink takes 1.5 + 1.5 = 3 seconds.
    nameHint->stopAllActions();
    nameHint->runAction(sg2d::SGRepeatForever::create(
        sg2d::SGSequence::create(sg2d::SGFadeOut::create(1.5f), sg2d::SGFadeIn::create(1.5f), nullptr)));
}

void CreateRolesScene::stopHint() {
    if (nameHint == nullptr) {
        return;
    }
    nameHint->setVisible(false);
    nameHint->stopAllActions();
}

void CreateRolesScene::update(float dt) {
    (void)dt;
    // The two arrows move 3 units in opposite directions and back on the next tick, so after two
    // ticks both stand where they began and do not drift.
    const float d = arrowPhase == 1 ? 3.0f : -3.0f;
    arrowPhase = arrowPhase == 1 ? 0 : 1;
    if (surface != nullptr) {
        if (qv_uiedit::UEComponent* left = surface->findComponent("button")) {
            left->setPositionX(left->getPositionX() + d);
        }
        if (qv_uiedit::UEComponent* right = surface->findComponent("button2")) {
            right->setPositionX(right->getPositionX() - d);
        }
    }
    if (preview == nullptr) {
        return;
    }
    // Counts ticks between effects. With effectWait 3, three ticks only count and the fourth
    // plays; the wait then becomes 1, so the next effect comes two ticks later. The gaps therefore
    // alternate between four and two ticks.
    if (effectTicks < effectWait) {
        ++effectTicks;
        return;
    }
    effectTicks = 0;
    playNextEffect();
    effectWait = effectWait == 3 ? 1 : 3;
}

void CreateRolesScene::playNextEffect() {
    // The masks keep both indexes within 0 to 3, the size of the tables. The preview is used
    // without a test because update returns before this call when there is none.
    const Family& family = kFamilies[familyIndex & 3];
    const int e = family.effects[effectStep & 3];
    // Only steps 1 and 3 have a sound; 0 is passed for the others. For profession 11, step 1 plays
    // effect 19 with sound 9, and step 3 plays effect 25 with sound 12.
    const int sound = effectStep == 1 ? family.sounds[0] : effectStep == 3 ? family.sounds[1] : 0;
    sg2d::SGLogDebug("CreateRolesScene: the preview plays effect %d", e);
    preview->playEffectOnce(e, 2, sound);
    // Effect 4, the first step of family 0, goes with walking and the rest of that family with
    // standing idle. The other families fire a skill at each step.
    if (e == 0 || e == 4) {
        preview->playWalk();
    } else if (familyIndex == 0) {
        preview->playIdle();
    } else {
        preview->fireSkill(0);
    }
    effectStep = static_cast<uint8_t>(effectStep >= 3 ? 0 : effectStep + 1);
}

void CreateRolesScene::showPreview() {
    qv_uiedit::UEComponent* stage = surface != nullptr ? surface->findComponent("jiaose") : nullptr;
    if (stage == nullptr) {
        return;
    }
    // The stage lets go of the old figure first, and then the scene gives up its own reference.
    // The pointer is cleared because create may fail below, and update takes null as no preview.
    stage->removeAllChildrenWithCleanup(true);
    if (preview != nullptr) {
        preview->release();
        preview = nullptr;
    }
    Player* figure = Player::create();
    if (figure == nullptr) {
        return;
    }
    // The scene keeps its own reference next to the stage's, so emptying the stage cannot leave
    // preview dangling. It is given back on the next showPreview or in the destructor.
    figure->retain();
    preview = figure;
    // Shown outside the map: full pictures, no simplified looks.
    figure->setFullQuality(1);
    figure->setGender(gender);
    figure->setNation(race);
    figure->setProfession(profession);
    // A new figure starts its cycle from the first effect with the long wait, instead of going on
    // from the step the previous profession had reached.
    effectStep = 0;
    effectWait = 3;
    figure->loadDefaultAppearance(gender, profession);
    figure->resetAppearance();
    const int family = familyOf(profession);
    if (family >= 0) {
        // The preview's family follows the class table's order (1, 11, 31, 21).
        // Rebuilding the avatar puts back the default weapon and kind 0, so
        // the family's weapon comes after it.
        familyIndex = static_cast<uint8_t>(family);
        figure->setWeaponKind(kFamilies[family].weaponKind);
        figure->setWeapon(kFamilies[family].weapon);
    }
    const sg2d::SGSize size = stage->getContentSize();
    figure->setAnchorPoint(sg2d::SGPoint(0.5f, 1));
    figure->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2 + 118));
    stage->addChild(figure);
    stage->setVisible(true);
    effectTicks = 0;
    // The class is named as the role list and the character sheet name it.
    if (PublicConst* constants = PublicConst::getInstance()) {
        surface->setLabelText("zhiye", constants->getProfessionName(profession));
    }
}

void CreateRolesScene::showBackground() {
    // For a race other than 1 or 2 both backgrounds stay as they are.
    if (race == 2) {
        setShown("beijing2", true);
        setShown("beijing1", false);
    } else if (race == 1) {
        setShown("beijing1", true);
        setShown("beijing2", false);
    }
}

void CreateRolesScene::setRaceToggles() {
    // The chosen race's toggle is the unchecked one.
    if (surface == nullptr) {
        return;
    }
    if (ui::UEPToggleButton* human = surface->findToggleButton("renzu")) {
        human->setChecked(race != 1);
    }
    if (ui::UEPToggleButton* demon = surface->findToggleButton("mozu")) {
        demon->setChecked(race == 1);
    }
}

void CreateRolesScene::buildCarousel() {
    ui::UEPScrollPan* strip = surface != nullptr ? surface->findScrollPan("huadong") : nullptr;
    if (strip == nullptr) {
        return;
    }
    // The carousel node is made once and kept in the strip; later builds only empty it and fill it
    // again, so its pointer stays valid between them.
    if (carousel == nullptr) {
        carousel = sg2d::SGNode::create();
        carousel->setPosition(sg2d::SGPoint(0, 210));
        strip->addChild(carousel);
    } else {
        carousel->removeAllChildrenWithCleanup(true);
    }
    shadows.clear();
    // The pictures start at the current pair, so shadow 0 is the chosen one and shadow i is i
    // pairs further on. With race 2 and pair {11, 0}, k is 2: shadow 0 shows 12.png and shadow 7,
    // wrapping round, 11.png.
    int k = pairIndexOf(profession, gender);
    if (k >= kPairCount) {
        k = 0;
    }
    for (int i = 0; i < kPairCount; ++i) {
        sg2d::SGNode* shadow = pictureOrPlaceholder(qv::formatPlaceholders(
            "ui_edit/res/big_picture/roleshadow/{0%d}{1%d}.png", race - 1, (k + i) % kPairCount));
        shadow->setScaleY(-1);
        shadows.push_back(shadow);
        carousel->addChild(shadow);
    }
    placeShadows();
}

void CreateRolesScene::placeShadows() {
    for (int i = 0; i < static_cast<int>(shadows.size()); ++i) {
        // Puts the shadow whose index equals carouselIndex into slot 4. With index 0, shadow 0
        // gets 12 % 8 = 4 and x = 134 * 4 - 56 = 480, shadow 1 gets slot 3 at x = 346, and shadow
        // 7 gets slot 5 at x = 614.
        const int slot = ((carouselIndex - i + 12) % kPairCount + kPairCount) % kPairCount;
        shadows[static_cast<size_t>(i)]->setPosition(sg2d::SGPoint(134.0f * slot - 56, 120));
        // The preview stands in the centre slot.
        shadows[static_cast<size_t>(i)]->setVisible(slot != 4);
    }
}

void CreateRolesScene::classStep(int dir) {
    // Each step loads pictures for another figure, so unused ones are dropped on every third step:
    // two calls raise the counter to 2 and the third purges and resets it.
    if (purgeCounter < 2) {
        ++purgeCounter;
    } else {
        purgeCounter = 0;
        purgeUnused();
        sg2d::SGTextureCache::sharedTextureCache()->removeUnusedTextures();
    }
    int k = pairIndexOf(profession, gender);
    if (k >= kPairCount) {
        k = 0;
    }
    // Adding kPairCount keeps the sum from going negative: a step of -1 from pair 0 gives 7.
    k = (k + dir + kPairCount) % kPairCount;
    profession = kPairs[k].profession;
    gender = kPairs[k].gender;
    showPreview();
}

void CreateRolesScene::moveCarousel(float dx) {
    // A drag reports its distance repeatedly, and swipeHandled lets it turn the carousel only once
    // until the touch ends. The distances are compared as whole numbers, and the arrow buttons' 50
    // must stay above kSwipeDistance or their clicks do nothing.
    if (!(std::abs(static_cast<int>(dx)) > static_cast<int>(kSwipeDistance)) || swipeHandled != 0) {
        return;
    }
    // Set before the rotating test, so a drag that passes the limit during a turn is used up and
    // does not start another turn when that one ends.
    swipeHandled = 1;
    if (rotating == 1) {
        return;
    }
    rotating = 1;
    effectTicks = 0;
    if (dx > kSwipeDistance) {
        classStep(+1);
    } else if (dx < -kSwipeDistance) {
        classStep(-1);
    }
    // Brings back the shadow that was hidden behind the preview, as it is about to leave the
    // centre. It must run before carouselIndex changes, while the index still names that shadow.
    if (carouselIndex >= 0 && carouselIndex < static_cast<int>(shadows.size())) {
        shadows[static_cast<size_t>(carouselIndex)]->setVisible(true);
    }
    // Must come after classStep, because showPreview makes the stage visible; the new figure stays
    // hidden until the turn ends.
    setShown("jiaose", false);
    const float by = dx <= 0 ? -130.0f : 130.0f;
    // Adding 7 is one step back modulo 8, so index 0 goes to 7. The index moves the same way as
    // classStep moved the pair, which keeps the centre shadow and the preview on the same pair.
    carouselIndex = dx <= 0 ? (carouselIndex + 7) % kPairCount : (carouselIndex + 1) % kPairCount;
    if (carousel != nullptr) {
        carousel->runAction(sg2d::SGSequence::create(
            sg2d::SGMoveBy::create(0.3f, sg2d::SGPoint(by, 0)),
            sg2d::SGCallFunc::create(this, callfunc_selector(CreateRolesScene::onCarouselMoved)), nullptr));
    } else {
        // Without a carousel there is no action to wait for, so the turn is finished at once;
        // otherwise rotating would stay 1 and block later turns.
        onCarouselMoved();
    }
    if (qv_uiedit::UEComponent* art = surface != nullptr ? surface->findComponent("yuanhua") : nullptr) {
        // The portrait slides out to the left, is exchanged in onPortraitAway while it is away,
        // and slides back in, 0.2 seconds each way.
        art->runAction(sg2d::SGSequence::create(
            sg2d::SGMoveTo::create(0.2f, portraitPlace(-500)),
            sg2d::SGCallFunc::create(this, callfunc_selector(CreateRolesScene::onPortraitAway)), nullptr));
    }
}

void CreateRolesScene::onCarouselMoved() {
    setShown("jiaose", true);
    // The slide moved the whole node by 130, a little less than the 134 between slots. Giving each
    // shadow its exact new slot and setting the node back to its start in the same call keeps such
    // differences from adding up.
    placeShadows();
    rotating = 0;
    if (carousel != nullptr) {
        carousel->setPosition(sg2d::SGPoint(0, 210));
    }
}

// The portrait's places are the design screen's; a layout grown to a larger
// screen moved its children by the design's corner, and the portrait with them.
sg2d::SGPoint CreateRolesScene::portraitPlace(float x) const {
    const sg2d::SGPoint origin = surface != nullptr ? surface->getDesignOrigin() : sg2d::SGPoint(0, 0);
    return sg2d::SGPoint(origin.x + x, origin.y + 15);
}

void CreateRolesScene::onPortraitAway() {
    drawPortrait();
    if (qv_uiedit::UEComponent* art = surface != nullptr ? surface->findComponent("yuanhua") : nullptr) {
        art->runAction(sg2d::SGMoveTo::create(0.2f, portraitPlace(0)));
    }
}

void CreateRolesScene::drawPortrait() {
    portrait = portraitPath(race, profession, gender);
    qv_uiedit::UEComponent* art = surface != nullptr ? surface->findComponent("yuanhua") : nullptr;
    if (art == nullptr) {
        return;
    }
    art->removeAllChildrenWithCleanup(true);
    if (ui::UIContainer* picture = ui::UIContainer::createWithImage(portrait.c_str())) {
        picture->setScaleY(-1);
        picture->setPosition(sg2d::SGPoint(0, picture->getContentSize().height));
        art->addChild(picture);
    }
}

void CreateRolesScene::onScrollTouchMoved(ui::UIScrollViewExt* view, const sg2d::SGPoint& delta) {
    (void)view;
    moveCarousel(delta.x);
}

void CreateRolesScene::onScrollTouchEnded(ui::UIScrollViewExt* view, const sg2d::SGPoint& delta) {
    (void)view;
    (void)delta;
    // The touch is over, so the next drag may turn the carousel again.
    swipeHandled = 0;
}

std::string CreateRolesScene::nameText() {
    qv::SimpleTextInput* name = inputOf(surface, "kuang");
    return name != nullptr ? name->getText() : std::string();
}

void CreateRolesScene::onIMEAttached(qv::UICompoment* input) {
    if (hasCodeInput() || SdkChannel::isAltTitleChannel()) {
        if (input != nullptr && input == inputOf(surface, "nkk1")) {
            setShown("mmhhgg1", false);
        }
    }
    stopHint();
    // Editing has begun, so the name no longer counts as the server's random one when createRole
    // sends it.
    nameFromServer = 0;
}

void CreateRolesScene::onIMEDetached(qv::UICompoment* input) {
    (void)input;
    if (nameText().empty()) {
        startHint();
        // An empty name is not sent for checking. The old result is cleared from the scheduler on
        // a later tick, not inside the input's own callback.
        scheduleOnce(schedule_selector(CreateRolesScene::clearNameCheckLater), 0);
        return;
    }
    checkName();
}

void CreateRolesScene::clearNameCheckLater(float dt) {
    (void)dt;
    clearNameCheck();
}

void CreateRolesScene::checkName() {
    const std::string name = nameText();
    if (!name.empty()) {
        SendHandler::sendCheckRoleName(name);
    }
}

void CreateRolesScene::clearNameCheck() {
    if (surface == nullptr) {
        return;
    }
    if (qv_uiedit::UEComponent* icon = surface->findComponent("canvas1")) {
        icon->removeAllChildrenWithCleanup(true);
    }
    if (ui::UEPTextBox* message = surface->findTextBox("text1")) {
        // removeChildByTag takes out one child at a time, so the loop runs until no message is
        // left.
        while (message->getChildByTag(kMessageTag) != nullptr) {
            message->removeChildByTag(kMessageTag, true);
        }
    }
}

void CreateRolesScene::putIcon(const char* path) {
    qv_uiedit::UEComponent* icon = surface != nullptr ? surface->findComponent("canvas1") : nullptr;
    if (icon == nullptr) {
        return;
    }
    icon->removeAllChildrenWithCleanup(true);
    if (ui::UIContainer* picture = ui::UIContainer::createWithImage(path)) {
        picture->setScaleY(-1);
        picture->setPosition(sg2d::SGPoint(0, picture->getContentSize().height));
        icon->addChild(picture);
    }
}

void CreateRolesScene::chooseRace(uint8_t chosen) {
    purgeUnused();
    race = chosen;
    setRaceToggles();
    showBackground();
    showPreview();
    drawPortrait();
    // buildCarousel puts the current pair at shadow 0 and places the shadows by carouselIndex, so
    // the index has to be 0 before that call. Profession and gender are kept when the race
    // changes.
    carouselIndex = 0;
    effectTicks = 0;
    buildCarousel();
}

void CreateRolesScene::createRole() {
    // Race and profession are 0 until the server has suggested a race, so an early click ends here
    // with a notice. Returning before startWaiting matters, since only an answer takes the waiting
    // state away.
    if (g_loginInfo == nullptr || g_loginInfo->serverId == 0 || nameText().empty() || race == 0 ||
        profession == 0) {
        notice::red(6, 136);
        return;
    }
    notice::startWaiting();
    qv::SimpleTextInput* code = inputOf(surface, "nkk1");
    SendHandler::CreateRole(g_loginInfo->serverId, SdkChannel::isTw() ? g_loginInfo->twUserName : g_loginInfo->account,
                            nameText(), race, profession, gender, nameFromServer, hasCodeInput(),
                            code != nullptr ? code->getText() : std::string());
}

void CreateRolesScene::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    (void)component;
    LoginScene* login = LoginScene::getInstance();
    if (name == "button1") {
        createRole();
    } else if (name == "close") {
        auto* selection =
            login != nullptr ? dynamic_cast<RoleSelectScene*>(login->getChildByTag(LoginScene::kTagRoleSelect))
                             : nullptr;
        // With no role to go back to, the way out depends on the login type: 0 opens the server
        // list and 1 starts the login again. Otherwise the first role is selected and the role
        // list is shown.
        if (selection == nullptr || selection->getRoleCount() == 0) {
            if (login != nullptr) {
                const int32_t loginType = PublicConst::getInstance()->getLoginType();
                if (loginType == 0) {
                    login->openServerList();
                } else if (loginType == 1) {
                    notice::startWaiting();
                    login->startLogin(quorvel::login::kDeriveAccountType);
                }
            }
        } else {
            selection->setSelectedIndex(0);
            selection->showSelectedRole();
            selection->setVisible(true);
        }
        // The screen is hidden, not destroyed, so its tick and the figure's actions are stopped by
        // hand.
        setVisible(false);
        unschedule(schedule_selector(CreateRolesScene::update));
        if (preview != nullptr) {
            preview->stopAllActions();
        }
    } else if (name == "suiji") {
        notice::startWaiting();
        SendHandler::sendRandomRoleNameQuery();
    } else if (name == "mozu") {
        chooseRace(2);
    } else if (name == "renzu") {
        chooseRace(1);
    } else if (name == "button") {
        // The latch may still be set from an earlier turn, and it would make moveCarousel ignore
        // this click.
        swipeHandled = 0;
        moveCarousel(-50);
    } else if (name == "button2") {
        swipeHandled = 0;
        moveCarousel(50);
    }
}

void CreateRolesScene::onReceived(NetPackage* packet) {
    if (packet == nullptr) {
        return;
    }
    const bool ok = packet->getFlag() == 0;
    switch (packet->getType()) {
        case msg::kCreateRoleReply: {
            notice::stopWaiting();
            if (!ok) {
                return;  // the login scene shows the server's text
            }
            uint32_t roleId = 0;
            if (!login::readNewRoleId(*packet, roleId)) {
                sg2d::SGLog("CreateRolesScene: creation answer too short");
                return;
            }
            if (g_userData != nullptr) {
                g_userData->setRoleId(roleId);
            }
            LoginScene* login = LoginScene::getInstance();
            // When entry is deferred, the new id has been put into g_userData but no enter request
            // is sent from here.
            if (login != nullptr && login->isEntryAfterCreateDeferred()) {
                return;
            }
            if (g_loginInfo == nullptr) {
                return;
            }
            g_loginInfo->roleId = roleId;
            PublicConst* constants = PublicConst::getInstance();
            SendHandler::sendEnterGame(SdkChannel::isTw() ? g_loginInfo->twUserName : g_loginInfo->account,
                                       g_loginInfo->serverTicket, g_loginInfo->serverId, PlatformHelper::getDeviceId(),
                                       static_cast<uint32_t>(constants->getOsType()),
                                       static_cast<uint32_t>(constants->getChannelId()));
            break;
        }
        case kNameCheckReply: {
            // The old icon and message go first, so a refused name followed by an accepted one
            // leaves no red text behind.
            clearNameCheck();
            if (ok) {
                putIcon("ui_edit/res/small_picture/a16.png");
                return;
            }
            putIcon("ui_edit/res/small_picture/a17.png");
            std::string message;
            if (!login::readReplyText(*packet, message)) {
                sg2d::SGLog("CreateRolesScene: name check answer too short");
                return;
            }
            ui::UEPTextBox* box = surface != nullptr ? surface->findTextBox("text1") : nullptr;
            sg2d::SGLabelTTF* label =
                sg2d::SGLabelTTF::createWithStringFontStyle(message.c_str(), "song", 18.0f, 8, 0xFFFF0000u, 0xFF000000u);
            if (box != nullptr && label != nullptr) {
                const sg2d::SGSize size = box->getContentSize();
                label->setScaleY(-1);
                label->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
                box->addChild(label, 0, kMessageTag);
            }
            break;
        }
        case kRandomNameReply: {
            notice::stopWaiting();
            std::string text;
            // The text is read before ok is tested because both outcomes carry one: the name on
            // success, the server's reason on refusal.
            if (!login::readReplyText(*packet, text)) {
                sg2d::SGLog("CreateRolesScene: random name answer too short");
                return;
            }
            if (!ok) {
                notice::redServer(text);
                return;
            }
            stopHint();
            if (qv::SimpleTextInput* name = inputOf(surface, "kuang")) {
                name->getTextField()->setString(text.c_str());
            }
            // Set after stopHint and the new text; createRole passes it on with the name. The
            // accepted icon is shown directly, without a separate name check.
            nameFromServer = 1;
            clearNameCheck();
            putIcon("ui_edit/res/small_picture/a16.png");
            break;
        }
        case kRaceReply: {
            notice::stopWaiting();
            if (!ok) {
                std::string text;
                if (login::readReplyText(*packet, text)) {
                    notice::redServer(text);
                }
                return;
            }
            uint8_t suggested = 0;
            if (!login::readSuggestedRace(*packet, suggested)) {
                sg2d::SGLog("CreateRolesScene: race answer too short");
                return;
            }
            race = suggested;
            setRaceToggles();
            // The engine's clock: the system's time in a window, the frames
            // drawn headless, so the same steps make the same pick there.
            std::srand(static_cast<unsigned>(sg2d::SGTime::nowSeconds()));
            profession = kPairs[std::rand() % kPairCount].profession;
            // The gender is drawn anew and replaces the pair's own, so the profession comes from
            // one draw and the gender from another.
            gender = static_cast<uint8_t>(std::rand() & 1);
            carouselIndex = 0;
            buildCarousel();
            drawPortrait();
            showBackground();
            showPreview();
            break;
        }
        default: break;
    }
}

}  // namespace quorvel
