/*
 * Builds the panel that shows the selected unit, in a kind chosen by the unit's type, and keeps it
 * in step with that unit. TargetUI::create loads the shared layout first, then runs the kind's
 * init, which fills the labels and swaps layout boxes for progress bars, and last adds the buff
 * row. Monster and player panels then compare the unit's numbers with the last shown ones in
 * update and redraw only what differs, while NPC and object panels stay as init left them. Buff
 * icons arrive by listener calls from the unit instead. Leaving the scene ends both the listening
 * and the updates, and the destructor gives the unit back.
 */
#include "game/ui/hud/PortraitPicture.h"
#include "game/ui/hud/TargetUI.h"

#include <algorithm>

#include "engine/base/SGArray.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/UserData.h"
#include "game/net/UnitId.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/hud/BufferIcon.h"
#include "game/ui/hud/HudControlRules.h"
#include "game/ui/hud/HudControls.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/SkillButton.h"
#include "game/ui/hud/SoulButton.h"
#include "game/ui/hud/TouchHeroIcon.h"
#include "game/world/GameWorld.h"
#include "game/world/InteractMetiral.h"
#include "game/world/Monster.h"
#include "game/world/Npc.h"
#include "game/world/Player.h"
#include "game/world/State.h"
#include "game/world/UnitSprite.h"

namespace quorvel {

namespace {

constexpr const char* kNoLevel = "N";
constexpr int kBarType = 3;

// Keeps the bits and clamps nothing, so a stored -1 reads as 4294967295.
uint32_t unsignedOf(int32_t v) { return uint32_t(v); }

// Does nothing without a HUD or a soul button, so a panel can call it while the HUD is being built
// or taken down.
void hideSoulHint() {
    if (MainUI* hud = MainUI::getInstance(); hud != nullptr && hud->getSoulButton() != nullptr) {
        hud->getSoulButton()->setHintVisible(false);
    }
}

}  // namespace

// The order matters: init needs the labels and boxes that loadLayout finds, and it runs before
// buffRow exists, so no init may use the row. Gives null for a null unit, a unit without an id, an
// unlisted type, a missing layout or a failed init.
TargetUI* TargetUI::create(Unit* unit) {
    UnitId* id = unit != nullptr ? unit->getUnitId() : nullptr;
    if (id == nullptr) return nullptr;
    TargetUI* panel = nullptr;
    const int16_t type = id->getType();
    switch (type) {
        case 0: panel = new NpcTargetUI(); break;
        case 1: case 2: panel = new MonsterTargetUI(); break;
        case 3: case 25: panel = new PlayerTargetUI(); break;
        case 5: panel = new MaterialTargetUI(); break;
        default: return nullptr;
    }
    // Done before the steps that can fail: on a null return the pool frees the panel, and its
    // destructor releases the unit retained just below.
    panel->autorelease();
    panel->unit = unit;
    unit->retain();
    if (!panel->loadLayout(type == 3 || type == 25) || !panel->init()) return nullptr;
    panel->buffRow = ui::UIComponent::create();
    // Turns the row on both axes around its origin: a child at (10, 0) in the row lands at (kRowX
    // - 10, kRowY) in the holder, which is (82, 77).
    panel->buffRow->setScale(-1);
    panel->buffRow->setPosition(sg2d::SGPoint(kRowX, kRowY));
    panel->buffRow->setAnchorPoint(sg2d::SGPoint(0, 0));
    if (qv_uiedit::UEComponent* holder = panel->find("totalcontainers")) holder->addChild(panel->buffRow);
    // Registered only once the row is in place, because the listener calls put their icons into
    // it. The unit now holds a plain pointer to the panel, which onExit or the destructor must
    // take back.
    if (unit->isCombatUnit()) {
        if (auto* sprite = dynamic_cast<UnitSprite*>(unit)) sprite->setBufferListener(panel);
    }
    // While the main menu is open the panel is built as usual but starts hidden.
    if (MainMenuUI::getInstance() != nullptr) panel->setVisible(false);
    return panel;
}

// Repeats the listener check of onExit for a panel that never entered a scene. A newer panel may
// already listen to the same unit, so the listener is cleared only when it is this one. The
// release comes last because the sprite is the same object as the unit.
TargetUI::~TargetUI() {
    if (auto* sprite = dynamic_cast<UnitSprite*>(unit); sprite != nullptr && sprite->getBufferListener() == this) {
        sprite->clearBufferListener();
    }
    if (unit != nullptr) unit->release();
}

qv_uiedit::UEComponent* TargetUI::find(const std::string& name) const {
    return surface != nullptr ? surface->findComponent(name) : nullptr;
}

// One layout carries two frames, and playerKind picks which names are bound: the name label is
// "mingzi" for a player and "mingzi1" for the rest. The frame not in use is hidden. For other
// kinds the mana fields stay null. Only a missing layout is a failure; a missing label or box
// stays null, and its users check for that.
bool TargetUI::loadLayout(bool playerKind) {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "TargetUI");
    if (surface == nullptr) return false;
    surface->setSwallowTouches(false);
    nameLabel = surface->findLabel(playerKind ? "mingzi" : "mingzi1");
    healthText = surface->findLabel(playerKind ? "xue1" : "xue3");
    manaText = playerKind ? surface->findLabel("lan1") : nullptr;
    levelLabel = surface->findLabel(playerKind ? "dengji" : "dengji1");
    healthBox = find(playerKind ? "xue" : "xue2");
    manaBox = playerKind ? find("lan") : nullptr;
    portraitBox = find(playerKind ? "touxiang1" : "touxiang");
    if (qv_uiedit::UEComponent* tm = find("tm")) tm->setVisible(playerKind);
    if (qv_uiedit::UEComponent* tm1 = find("tm1")) tm1->setVisible(!playerKind);
    return true;
}

// Puts a progress bar where the box was and returns it. On success the box leaves its parent and
// the caller's pointer becomes null, so nothing can reach the removed node through it. If the box,
// its parent or the picture is missing, the result is null and the box stays as it was.
sg2d::SGProgressTimer* TargetUI::replaceBox(qv_uiedit::UEComponent*& box, const char* picture,
                                            const sg2d::SGPoint& shift) {
    if (box == nullptr || box->getParent() == nullptr) return nullptr;
    sg2d::SGSprite* s = ui::UIResourcesManage::createSprite(picture);
    if (s == nullptr) {
        sg2d::SGLogWarning("TargetUI: no picture %s", picture);
        return nullptr;
    }
    sg2d::SGProgressTimer* bar = sg2d::SGProgressTimer::create(s);
    bar->setType(kBarType);
    // With the midpoint at the right edge and a change rate in x only, the bar keeps its height
    // and its right end while its left end moves.
    bar->setMidpoint(sg2d::SGPoint(1, 0));
    bar->setBarChangeRate(sg2d::SGPoint(1, 0));
    // The anchor on the top edge together with the y flip makes the bar cover y to y + height in
    // its parent, so it starts at the same corner as the box in a y-down layout.
    bar->setAnchorPoint(sg2d::SGPoint(0, 1));
    bar->setScaleY(-1);
    // A box at (100, 20) with a shift of (1, 1) gives a bar at (99, 19). The position has to be
    // read before the box is removed below.
    bar->setPosition(sg2d::SGPoint(box->getPositionX() - shift.x, box->getPositionY() - shift.y));
    box->getParent()->addChild(bar, -1);
    box->removeFromParentAndCleanup(true);
    box = nullptr;
    return bar;
}

// Centres the picture in the portrait box, so a 60 by 60 box puts it at (30, 30). A negative scale
// also turns it on both axes. The caller may keep the returned sprite to remove it later; null
// means there is no box or no picture.
sg2d::SGSprite* TargetUI::addPortrait(const char* picture, float scale) {
    if (portraitBox == nullptr) return nullptr;
    sg2d::SGSprite* s = ui::UIResourcesManage::createSprite(picture);
    if (s == nullptr) {
        sg2d::SGLogWarning("TargetUI: no picture %s", picture);
        return nullptr;
    }
    s->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    const sg2d::SGSize size = portraitBox->getContentSize();
    s->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    s->setScale(scale);
    portraitBox->addChild(s);
    return s;
}

// The listener goes here and not only in the destructor, because a reference held elsewhere can
// keep the panel alive after it has left the scene.
void TargetUI::onExit() {
    if (auto* sprite = dynamic_cast<UnitSprite*>(unit);
        sprite != nullptr && sprite->getUnitId() != nullptr && unit->isCombatUnit() &&
        sprite->getBufferListener() == this) {
        sprite->clearBufferListener();
    }
    unscheduleUpdate();
    sg2d::SGNode::onExit();
}

// Stays empty for the NPC and object panels, which never schedule updates.
void TargetUI::update(float) {}

// Adds to the row without clearing it first.
void TargetUI::showAll(sg2d::SGArray* states) {
    if (buffRow == nullptr || states == nullptr) return;
    for (unsigned i = 0; i < states->count(); ++i) stateAdded(dynamic_cast<State*>(states->objectAtIndex(i)));
}

void TargetUI::stateAdded(State* state) { hud::addBuffIcon(buffRow, state, true); }

void TargetUI::stateRemoved(const UnitId* id) { hud::removeBuffIcon(buffRow, id); }

// Only "tm" reacts, and loadLayout shows that frame for players alone. Without a world the click
// is dropped.
void TargetUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name != "tm") return;
    if (GameWorld* world = hud::world()) world->onAttack(1);
}

// The middle of the container's lower edge in y-down terms: a container at (0, 0) of 200 by 80
// gives (100, 80). Without the container it is the zero point.
sg2d::SGPoint TargetUI::getMenuAnchor() {
    qv_uiedit::UEComponent* total = find("totalcontainers");
    if (total == nullptr) return sg2d::SGPoint();
    return sg2d::SGPoint(total->getPositionX() + total->getContentSize().width * 0.5f,
                         total->getPositionY() + total->getContentSize().height);
}

// ---- NPCs and objects

bool NpcTargetUI::init() {
    // A unit that is no Npc keeps the layout's name text and still gets its panel, whereas the
    // monster and player kinds fail on a wrong class.
    if (auto* npc = dynamic_cast<Npc*>(unit); npc != nullptr && nameLabel != nullptr) nameLabel->setText(npc->getName());
    if (levelLabel != nullptr) levelLabel->setText(kNoLevel);
    addPortrait("ui_edit/res/big_picture/bui/zjm64.png", -1);
    return true;
}

bool MaterialTargetUI::init() {
    if (auto* object = dynamic_cast<InteractMetiral*>(unit); object != nullptr && nameLabel != nullptr) {
        nameLabel->setText(object->getName());
    }
    if (levelLabel != nullptr) levelLabel->setText(kNoLevel);
    addPortrait("ui_edit/res/big_picture/bui/zjm73.png", -1);
    return true;
}

// ---- Monsters

void MonsterTargetUI::onExit() {
    // Only a panel that lit the hint puts it out. Resetting the flag keeps a second exit from
    // hiding a hint that another panel has lit since.
    if (soulShown) hideSoulHint();
    soulShown = false;
    TargetUI::onExit();
}

// Health is not written here: the shown values start at 0, so the first update that reads anything
// else fills the bar and the text.
bool MonsterTargetUI::init() {
    auto* monster = dynamic_cast<Monster*>(unit);
    if (monster == nullptr) return false;
    if (nameLabel != nullptr) nameLabel->setText(monster->getName());
    healthBar = replaceBox(healthBox, kHealthPicture, sg2d::SGPoint(1, 1));
    showPortrait(monster, offersSoul(monster));
    if (levelLabel != nullptr) levelLabel->setText(std::to_string(monster->getLevel()));
    scheduleUpdate();
    return true;
}

bool MonsterTargetUI::offersSoul(Monster* monster) {
    return g_userData != nullptr && g_userData->canAbsorbSoulOf(monster->getSoulId(), monster->getSoulLevel());
}

// Replaces the portrait and sets the soul button's hint to match. soulShown is stored first, since
// update compares against it and onExit relies on it to clear the hint.
void MonsterTargetUI::showPortrait(Monster* monster, bool soul) {
    soulShown = soul;
    if (portrait != nullptr) portrait->removeFromParentAndCleanup(true);
    portrait = nullptr;
    if (soulShown) {
        if (MainUI* hud = MainUI::getInstance(); hud != nullptr && hud->getSoulButton() != nullptr) {
            hud->getSoulButton()->setHintVisible(true);
        }
        const std::string icon = qv::formatPlaceholders(kSoulIcon, int(monster->getSoulIcon()));
        // kSoulScale is about -1.29: an icon 45 wide is drawn 58 wide and turned on both axes.
        portrait = addPortrait(icon.c_str(), kSoulScale);
        return;
    }
    hideSoulHint();
    portrait = addPortrait(monster->getGrade() == 3 ? "ui_edit/res/big_picture/bui/zjm62.png"
                                                    : "ui_edit/res/big_picture/bui/zjm63.png",
                           -1);
}

void MonsterTargetUI::update(float) {
    auto* monster = dynamic_cast<Monster*>(unit);
    if (monster == nullptr) return;
    // An absorbed soul (or a new limit) changes what the portrait offers.
    const bool soul = offersSoul(monster);
    // Checked ahead of the health test, whose early return would skip it for as long as the
    // monster's health stands still.
    if (soul != soulShown) showPortrait(monster, soul);
    const uint32_t hp = unsignedOf(monster->getHp());
    const uint32_t maxHp = unsignedOf(monster->getMaxHp());
    // The maximum is compared too, because a new maximum changes the bar even when the health
    // itself does not.
    if (hp == shownHealth && maxHp == shownMaxHealth) return;
    shownHealth = hp;
    shownMaxHealth = maxHp;
    if (healthBar != nullptr) healthBar->setPercentage(hud::barPercent(hp, maxHp));
    if (healthText != nullptr) healthText->setText(hud::pairText(hp, maxHp));
}

// ---- Players

bool PlayerTargetUI::init() {
    // A plain pointer to the same object as unit, kept alive by the reference taken in create.
    player = dynamic_cast<Player*>(unit);
    if (player == nullptr) return false;
    if (nameLabel != nullptr) nameLabel->setText(player->getName());
    healthBar = replaceBox(healthBox, kHealthPicture, sg2d::SGPoint());
    // Unlike the monster panel, both bars and texts are written at once, so update has nothing to
    // redraw until a value changes.
    shownHealth = unsignedOf(player->getHp());
    shownMaxHealth = unsignedOf(player->getMaxHp());
    if (healthBar != nullptr) healthBar->setPercentage(hud::barPercent(shownHealth, shownMaxHealth));
    writeHealth();
    manaBar = replaceBox(manaBox, kManaPicture, sg2d::SGPoint());
    shownMana = unsignedOf(player->getMp());
    shownMaxMana = unsignedOf(player->getMaxMp());
    if (manaBar != nullptr) manaBar->setPercentage(hud::barPercent(shownMana, shownMaxMana));
    if (manaText != nullptr) manaText->setText(hud::pairText(shownMana, shownMaxMana));
    if (levelLabel != nullptr) levelLabel->setText(std::to_string(player->getLevel()));
    if (portraitBox != nullptr) hud::putPortrait(portraitBox, player->getNation(), player->getGender());
    scheduleUpdate();
    return true;
}

// In a snow battle the health text is a percentage instead of the two numbers. The mode is asked
// at each write, and after init a write comes only with a change of health.
void PlayerTargetUI::writeHealth() {
    if (healthText == nullptr) return;
    healthText->setText(hud::isSnowBattle() ? hud::snowBattlePercentText(shownHealth, shownMaxHealth)
                                            : hud::pairText(shownHealth, shownMaxHealth));
}

void PlayerTargetUI::update(float) {
    if (player == nullptr) return;
    const uint32_t hp = unsignedOf(player->getHp());
    const uint32_t maxHp = unsignedOf(player->getMaxHp());
    if (hp != shownHealth || maxHp != shownMaxHealth) {
        shownHealth = hp;
        shownMaxHealth = maxHp;
        if (healthBar != nullptr) healthBar->setPercentage(hud::barPercent(hp, maxHp));
        writeHealth();
    }
    const uint32_t mp = unsignedOf(player->getMp());
    const uint32_t maxMp = unsignedOf(player->getMaxMp());
    if (mp != shownMana || maxMp != shownMaxMana) {
        shownMana = mp;
        shownMaxMana = maxMp;
        if (manaBar != nullptr) manaBar->setPercentage(hud::barPercent(mp, maxMp));
        if (manaText != nullptr) manaText->setText(hud::pairText(mp, maxMp));
    }
    // Set every frame without a comparison, so a level gained while the panel stands appears at
    // once.
    if (levelLabel != nullptr) levelLabel->setText(std::to_string(player->getLevel()));
}

}  // namespace quorvel
