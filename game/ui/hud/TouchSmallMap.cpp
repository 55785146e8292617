/*
 * Builds the minimap strip and keeps its dots in step with the world once per frame. init lays out
 * the pictures, the button and the map name in a y-down layer; update hands the current world to
 * follow, which turns the arrow, has followPlayers match the world's units against the marker
 * lists, and then moves, hides or drops the dots. A marker and its sprite are joined by the child
 * tag alone, so addMarker makes both and removeAt takes both away. Markers store world positions,
 * which toMapPosition converts relative to the own player. Clock messages arrive separately
 * through onReceived.
 */
#include "game/ui/hud/TouchSmallMap.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelAtlas.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "engine/touch/SGTouch.h"
#include "engine/touch/SGTouchDispatcher.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/net/ServerClock.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameFont.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Monster.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

// Set by create and cleared by the destructor; a plain pointer that owns nothing.
TouchSmallMap* s_current = nullptr;

constexpr const char* kFramePicture = "ui_edit/res/big_picture/bui/zjm55.png";
constexpr const char* kMapPicture = "ui_edit/res/big_picture/bui/zjm36.png";
constexpr const char* kArrowPicture = "ui_edit/res/big_picture/bui/zjm68.png";
// Indexed by Dot, so the order here must follow the enum.
constexpr const char* kDotPictures[TouchSmallMap::kDotCount] = {
    "ui_edit/res/big_picture/bui/zjm69.png", "ui_edit/res/big_picture/bui/zjm71.png",
    "ui_edit/res/big_picture/bui/zjm70.png", "ui_edit/res/big_picture/bui/zjm72.png",
    "ui_edit/res/big_picture/bui/zjm67.png"};
constexpr const char* kClockFont = "res://fonts/fps_images.png";
// Layers from back to front: the map picture, then the frame, arrow and dots together, then the
// texts.
constexpr int kZPicture = 0;
constexpr int kZMarker = 2;
constexpr int kZName = 3;
constexpr int kPlayerType = 3;
constexpr int kMapPictureDrop = 20;

// Gives 0 for a missing unit or id. 0 is neither the player type nor a monster type, so callers
// can skip their own null check once the type has matched.
int typeOf(Unit* unit) {
    UnitId* id = unit != nullptr ? unit->getUnitId() : nullptr;
    return id != nullptr ? id->getType() : 0;
}

bool isMonsterType(int type) { return type == 1 || type == 2; }

// Drops the fraction of the tile and returns the middle of its 32-unit square: tile (10.7, 3)
// gives (10 * 32 + 16, 3 * 32 + 16) = (336, 112).
sg2d::SGPoint tileCentre(const sg2d::SGPoint& tile) {
    return sg2d::SGPoint(std::trunc(tile.x) * 32 + 16, std::trunc(tile.y) * 32 + 16);
}

GameWorld* currentWorld() {
    GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getGameWorld() : nullptr;
}

}  // namespace

// Listens from construction on, even before init has run; the destructor undoes it, also for a
// strip whose init failed.
TouchSmallMap::TouchSmallMap() { SendHandler::addListener(kClockType, this); }

TouchSmallMap::~TouchSmallMap() {
    SendHandler::removeListener(kClockType, this);
    // A newer strip may already have taken the place, and its pointer must survive the end of the
    // old one.
    if (s_current == this) s_current = nullptr;
}

// Both current pointers are set after init has succeeded, so a failed strip never becomes the
// target of the world's marker calls.
TouchSmallMap* TouchSmallMap::create() {
    TouchSmallMap* strip = ui::inited(new TouchSmallMap());
    if (strip == nullptr) return nullptr;
    s_current = strip;
    MapMarkers::setCurrent(strip);
    return strip;
}

TouchSmallMap* TouchSmallMap::current() { return s_current; }

const char* TouchSmallMap::dotPicture(Dot dot) { return kDotPictures[dot]; }

// Fails without the map picture, because its size sets the centre and the touch area. The frame,
// arrow and name are optional, and later code checks the arrow and the label for null.
bool TouchSmallMap::init() {
    if (!sg2d::SGLayer::init()) return false;
    // Flipped about its top-left corner, where MainUI places it.
    setAnchorPoint(sg2d::SGPoint(0, 0));
    screenSize = ui::getVisibleSize();
    mapViewSize = sg2d::SGSize(kMapViewSize, kMapViewSize);
    const float w = screenSize.width;
    sg2d::SGSize frameSize;
    if (sg2d::SGSprite* frame = ui::UIResourcesManage::createSprite(kFramePicture)) {
        const sg2d::SGSize f = frame->getContentSize();
        frameSize = f;
        frame->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        frame->setPosition(sg2d::SGPoint(w - f.width / 2, f.height / 2));
        // The layer is flipped vertically, so each upright child is flipped back by its own
        // negative y scale.
        frame->setScaleY(-1);
        addChild(frame, kZMarker);
    }
    mapPicture = ui::UIResourcesManage::createSprite(kMapPicture);
    if (mapPicture == nullptr) {
        sg2d::SGLogWarning("TouchSmallMap: no picture %s", kMapPicture);
        return false;
    }
    const sg2d::SGSize p = mapPicture->getContentSize();
    // The picture hugs the right edge and hangs a little below the top: with a width of 960 and an
    // 80 by 80 picture the centre is (920, 60). The arrow shares this point, which makes it the
    // origin for every dot.
    const sg2d::SGPoint centre(w - p.width / 2, p.height / 2 + kMapPictureDrop);
    mapPicture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    mapPicture->setPosition(centre);
    mapPicture->setScaleY(-1);
    addChild(mapPicture, kZPicture);
    arrow = ui::UIResourcesManage::createSprite(kArrowPicture);
    if (arrow != nullptr) {
        arrow->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        arrow->setPosition(centre);
        arrow->setScaleY(-1);
        addChild(arrow, kZMarker);
    }
    touchArea = sg2d::SGRect(w - p.width, 0, p.width, p.height);
    // The map's own button: what the guide points at and fires. Touches
    // are the layer's own (below), so the button takes none.
    ui::UIComponent* button = ui::UIComponent::create(int(p.width), int(p.height));
    button->setAction(kCommand, this);
    button->setTouchEnabled(false);
    button->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    button->setPosition(centre);
    addChild(button, kZPicture, kTouchButtonTag);

    const std::string name = g_userData != nullptr ? g_userData->scene().mapName : std::string();
    nameLabel = sg2d::SGLabelTTF::create(name.c_str(), ui::kGameFont, SdkChannel::isTw() != 0 ? 18.0f : 20.0f);
    if (nameLabel != nullptr) {
        nameLabel->setPosition(sg2d::SGPoint(w - frameSize.width / 2 + 7, 12));
        nameLabel->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        nameLabel->setScaleY(-1);
        const bool fighting = g_userData != nullptr && g_userData->sceneFlags().pkMapAllowed != 0;
        nameLabel->setColor(fighting ? sg2d::sgColor3B{255, 0, 0} : sg2d::sgColor3B{0, 255, 0});
        addChild(nameLabel, kZName);
    }
    // Each kind of marker counts up from its own start, since getChildByTag and removeChildByTag
    // search all children of the layer together. A tag is not handed out again when its marker
    // goes.
    nextNpcTag = kFirstNpcTag;
    nextMonsterTag = kFirstMonsterTag;
    nextPlayerTag = kFirstPlayerTag;
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void TouchSmallMap::onEnter() {
    sg2d::SGLayer::onEnter();
    setTouchEnabled(true);
}

void TouchSmallMap::registerWithTouchDispatcher() {
    if (sg2d::SGTouchDispatcher* d = sg2d::SGDirector::sharedDirector()->getTouchDispatcher()) {
        d->addTargetedDelegate(this, kTouchPriority, true);
    }
}

// Acts when the finger goes down, not when it lifts. A touch in the area is claimed even if
// openWorldMap then declines to open anything, as in single mode.
bool TouchSmallMap::sgTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent*) {
    if (touch == nullptr || !isVisible()) return false;
    const sg2d::SGPoint p = convertToNodeSpace(touch->getLocation());
    if (!touchArea.containsPoint(p)) return false;
    openWorldMap();
    return true;
}

// The way in for the button's command, ending in the same call as a direct touch.
void TouchSmallMap::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action != nullptr && action->getCommand() == kCommand) openWorldMap();
}

void TouchSmallMap::openWorldMap() {
    if (g_userData != nullptr && g_userData->isSingleMode()) return;
    GameScene* scene = GameScene::getInstance();
    GameMenu* hud = scene != nullptr ? scene->getGameMenu() : nullptr;
    MenuOpeners::open(hud != nullptr ? hud->getMenuManage() : nullptr, MenuOpeners::kWorldMap);
}

// Leaves a gap where the colon label goes: 11100 seconds is 3 hours and 300 seconds over, giving
// "03 05".
std::string TouchSmallMap::clockText(uint32_t seconds) {
    return qv::formatPlaceholders("{0%02d} {1%02d}", int(seconds / 3600), int(seconds % 3600 / 60));
}

// The first good clock message creates the labels and later ones just replace the text. If the
// label cannot be created, clock stays null and the next message tries again.
void TouchSmallMap::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != kClockType) return;
    ServerClock reply;
    if (!reply.decode(packet)) {
        sg2d::SGLogWarning("TouchSmallMap: clock message 0x%04x is short", unsigned(kClockType));
        return;
    }
    const std::string text = clockText(reply.seconds);
    if (clock != nullptr) {
        clock->setString(text.c_str());
        return;
    }
    clock = sg2d::SGLabelAtlas::create(text.c_str(), kClockFont, 16, 24, '.');
    if (clock == nullptr) return;
    const float x = screenSize.width - kMapViewSize * 0.5f - 12;
    clock->setScale(0.6f);
    clock->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    clock->setPosition(sg2d::SGPoint(x, kMapViewSize + 55));
    // Must follow setScale, which sets both axes and would undo the flip.
    clock->setScaleY(-0.6f);
    addChild(clock, kZName);
    // Made once, along with the clock, and not kept in a field: its text and place do not change.
    if (sg2d::SGLabelTTF* colon = sg2d::SGLabelTTF::create(":", ui::kGameFont, 15)) {
        colon->setPosition(sg2d::SGPoint(x, kMapViewSize + 57));
        colon->setScaleY(-1);
        addChild(colon, kZName);
    }
}

// Offsets the arrow's position by an eighth of the distance to the own player: a unit 80 to the
// right of the player lands 10 to the right of the arrow. Without a player the distance counts as
// zero, so the point falls on the arrow itself. During follow the followed world is used,
// otherwise the scene's.
sg2d::SGPoint TouchSmallMap::toMapPosition(const sg2d::SGPoint& p) const {
    GameWorld* world = followed != nullptr ? followed : currentWorld();
    User* user = world != nullptr ? world->getUser() : nullptr;
    const sg2d::SGPoint q = user != nullptr ? user->getPosition() : p;
    const sg2d::SGPoint a = arrow != nullptr ? arrow->getPosition() : sg2d::SGPoint();
    return sg2d::SGPoint(a.x - (q.x - p.x) * kScale, a.y - (q.y - p.y) * kScale);
}

// Tests whether a point lies within half a screen of the own player on both axes, edges excluded:
// on a 960 by 640 screen, less than 480 across and 320 up or down. Without a player nothing is
// near.
bool TouchSmallMap::isNear(const sg2d::SGPoint& p) const {
    GameWorld* world = followed != nullptr ? followed : currentWorld();
    User* user = world != nullptr ? world->getUser() : nullptr;
    if (user == nullptr) return false;
    const sg2d::SGPoint q = user->getPosition();
    const float hw = screenSize.width / 2;
    const float hh = screenSize.height / 2;
    return q.x - hw < p.x && p.x < q.x + hw && q.y - hh < p.y && p.y < q.y + hh;
}

// Compares the horizontal distance from the arrow alone, which must stay under 40 map units, or
// 320 world units. The vertical limit comes from isNear, so callers test both.
bool TouchSmallMap::isInsideMap(const sg2d::SGPoint& m) const {
    const float a = arrow != nullptr ? arrow->getPositionX() : 0;
    return std::abs(int(a - m.x)) < kMapViewSize * 0.5f;
}

// The caller sets the tag and position first. The entry is stored only once its sprite exists, so
// a missing picture leaves the list unchanged and returns false.
bool TouchSmallMap::addMarker(std::vector<Marker>& list, Marker marker, Dot dot) {
    sg2d::SGSprite* node = ui::UIResourcesManage::createSprite(kDotPictures[dot]);
    if (node == nullptr) return false;
    node->setPosition(toMapPosition(marker.position));
    addChild(node, kZMarker, marker.tag);
    list.push_back(marker);
    return true;
}

// Reads the tag before the entry is erased. Later entries move down by one, so a caller must stop
// or look at the same index again.
void TouchSmallMap::removeAt(std::vector<Marker>& list, size_t index) {
    removeChildByTag(list[index].tag, true);
    list.erase(list.begin() + long(index));
}

// NPC markers have no unit behind them: follow hides those out of reach and shows them again,
// rather than removing them.
void TouchSmallMap::addNpcMarker(const sg2d::SGPoint& tile) {
    Marker m;
    m.position = tileCentre(tile);
    m.tag = nextNpcTag++;
    addMarker(npcMarkers, m, kNpcDot);
}

// Players are matched by role id and monsters by unit id; a unit of another type, or without a
// marker, is ignored.
void TouchSmallMap::removeMarker(Unit* unit) {
    const int type = typeOf(unit);
    if (type == kPlayerType) {
        auto* player = dynamic_cast<Player*>(unit);
        if (player == nullptr) return;
        for (size_t i = 0; i < playerMarkers.size(); ++i) {
            if (playerMarkers[i].roleId == uint32_t(player->getRoleId())) {
                removeAt(playerMarkers, i);
                return;
            }
        }
    } else if (isMonsterType(type)) {
        for (size_t i = 0; i < monsterMarkers.size(); ++i) {
            if (monsterMarkers[i].monster.equals(unit->getUnitId())) {
                removeAt(monsterMarkers, i);
                return;
            }
        }
    }
}

// Brings the monster and player lists up to date with the world's units. Every seen flag is
// cleared first and set again for units still listed, which tells refreshMarkers what to drop.
// Without a unit list it returns before clearing, so the existing dots keep their flags.
void TouchSmallMap::followPlayers(GameWorld* world) {
    User* user = world->getUser();
    sg2d::SGMutableArray<Unit>* units = world->getUnits();
    if (units == nullptr) return;
    for (Marker& m : monsterMarkers) m.seen = false;
    for (Marker& m : playerMarkers) m.seen = false;
    for (size_t i = 0; i < units->count(); ++i) {
        Unit* unit = units->objectAtIndex(i);
        const int type = typeOf(unit);
        if (type == kPlayerType) {
            auto* player = dynamic_cast<Player*>(unit);
            if (player == nullptr || player == user) continue;
            const uint32_t role = uint32_t(player->getRoleId());
            const uint8_t mate = player->isTeamMate() != 0 ? 1 : 0;
            // An index equal to the list's size means not found.
            size_t found = playerMarkers.size();
            for (size_t k = 0; k < playerMarkers.size(); ++k) {
                if (playerMarkers[k].roleId == role) found = k;
            }
            if (found < playerMarkers.size() && playerMarkers[found].mate != mate) {
                // A joining or leaving mate comes back with its new dot next frame.
                removeAt(playerMarkers, found);
                continue;
            }
            // A known player is updated at whatever distance; refreshMarkers decides whether the
            // dot stays. A new one must be near to get a dot.
            if (found < playerMarkers.size()) {
                playerMarkers[found].position = player->getPosition();
                playerMarkers[found].seen = true;
            } else if (isNear(player->getPosition())) {
                Marker m;
                m.position = player->getPosition();
                m.roleId = role;
                m.mate = mate;
                m.tag = nextPlayerTag++;
                m.seen = true;
                const bool ownNation = user != nullptr && user->getNation() == player->getNation();
                // Being a team mate comes before nation, so a mate from another nation still gets
                // the mate dot.
                addMarker(playerMarkers, m, mate ? kMateDot : ownNation ? kNationDot : kForeignDot);
            }
        } else if (isMonsterType(type) && unit->getUnitId() != nullptr) {
            size_t found = monsterMarkers.size();
            for (size_t k = 0; k < monsterMarkers.size(); ++k) {
                if (monsterMarkers[k].monster.equals(unit->getUnitId())) found = k;
            }
            if (found == monsterMarkers.size()) {
                if (!isNear(unit->getPosition())) continue;
                Marker m;
                m.monster = *unit->getUnitId();
                m.tag = nextMonsterTag++;
                m.position = unit->getPosition();
                // Without a sprite there is no entry, and the index taken below would point at the
                // wrong marker.
                if (!addMarker(monsterMarkers, m, kMonsterDot)) continue;
                found = monsterMarkers.size() - 1;
            }
            monsterMarkers[found].position = unit->getPosition();
            monsterMarkers[found].seen = true;
        }
    }
}

void TouchSmallMap::refreshMarkers(std::vector<Marker>& list) {
    // The index advances only when a marker is kept, because removeAt moves the next one into the
    // current place.
    for (size_t i = 0; i < list.size();) {
        const Marker& m = list[i];
        const sg2d::SGPoint at = toMapPosition(m.position);
        // A unit no longer in the world's list takes its dot with it.
        if (m.seen && isNear(m.position) && isInsideMap(at)) {
            if (sg2d::SGNode* node = getChildByTag(m.tag)) node->setPosition(at);
            ++i;
        } else {
            removeAt(list, i);
        }
    }
}

void TouchSmallMap::update(float) { follow(currentWorld()); }

// Does nothing without an own player, leaving the dots where they are. followPlayers must run
// before refreshMarkers, which relies on the new positions and seen flags.
void TouchSmallMap::follow(GameWorld* world) {
    User* user = world != nullptr ? world->getUser() : nullptr;
    if (user == nullptr) return;
    // Kept for this frame only: the world is not held across frames.
    followed = world;
    if (arrow != nullptr) {
        const int direction = user->getDirection();
        // Directions 0 to 3 are quarter turns, so 2 gives 180 degrees; other values keep the
        // arrow's last rotation.
        if (direction >= 0 && direction <= 3) arrow->setRotation(90.0f * float(direction));
    }
    followPlayers(world);
    for (const Marker& m : npcMarkers) {
        sg2d::SGNode* node = getChildByTag(m.tag);
        if (node == nullptr) continue;
        const sg2d::SGPoint at = toMapPosition(m.position);
        const bool shown = isNear(m.position) && isInsideMap(at);
        node->setVisible(shown);
        if (shown) node->setPosition(at);
    }
    refreshMarkers(monsterMarkers);
    refreshMarkers(playerMarkers);
    // Cleared after the last conversion, so that calls between frames, such as addNpcMarker, look
    // up the scene's world afresh.
    followed = nullptr;
}

}  // namespace quorvel
