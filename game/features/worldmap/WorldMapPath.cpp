/*
 * Draws the own player's walk over the map picture and turns a finished tap into travel. draw()
 * refreshes the points through rebuild() each time it shows the line, so the line follows the
 * walk. Touches take their own way, from began to ended, through worldmap::tapToCell() and on to
 * the manager. The owner supplies the shown map, its size and the point conversion, so without one
 * no line is drawn and a tap does nothing.
 */
#include "game/features/worldmap/WorldMapPath.h"

#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "game/features/worldmap/WorldMap.h"
#include "game/features/worldmap/WorldMapManager.h"
#include "game/features/worldmap/WorldMapRules.h"
#include "game/ui/SetUpMaker.h"
#include "game/world/ActPack.h"
#include "game/world/FollowTarget.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

}  // namespace

WorldMapPath* WorldMapPath::create(WorldMapManager* manager) {
    WorldMapPath* overlay = ui::inited(new WorldMapPath(manager));
    if (overlay != nullptr) overlay->setTouchEnabled(true);
    return overlay;
}

WorldMapPath::~WorldMapPath() = default;

// A walk counts only while the pending command still has steps, so a path has at least two points:
// three steps give four points, the player's position first.
void WorldMapPath::rebuild() {
    path = 0;
    User* me = worldscene::ownPlayer();
    FollowTarget* walk = me != nullptr ? me->getPendingCommand() : nullptr;
    if (owner == nullptr || walk == nullptr || walk->getSteps().empty()) {
        // A walk that ended leaves no line behind.
        points.clear();
        return;
    }
    path = 1;
    points.clear();
    points.push_back(owner->toMapPoint(int(me->getPosition().x), int(me->getPosition().y)));
    for (const ActPack* step : walk->getSteps()) {
        points.push_back(owner->toMapPoint(int(step->point.x), int(step->point.y)));
    }
}

void WorldMapPath::draw() {
    ui::UIComponent::draw();
    // The walk lies on the current map, so it is not drawn over another map's picture; points and
    // path then keep their last values.
    if (drawEnabled == 0 || owner == nullptr || !owner->isShowingCurrentMap()) return;
    rebuild();
    if (points.size() < 2) return;
    qv::Graphics2D* g = qv::Graphics2D::getInstance();
    g->setColor(0, 1, 0, 1);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        g->drawLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
    }
}

void WorldMapPath::onTouchBegan(const qv::TouchEvent*) { pressed = 1; }

void WorldMapPath::onTouchCancelled(const qv::TouchEvent*) { pressed = 0; }

void WorldMapPath::onTouchEnded(const qv::TouchEvent* event) {
    // Only a press that began here and was not cancelled counts. The flag is cleared before the
    // later checks, so a tap that leads nowhere is used up too.
    if (pressed == 0 || event == nullptr) return;
    pressed = 0;
    if (owner == nullptr || manager == nullptr) return;
    int cellX = 0, cellY = 0;
    const sg2d::SGSize size{float(getWidth()), float(getHeight())};
    // The shown map's own size, as its points are drawn with.
    if (!worldmap::tapToCell(size, owner->getMapSizeCells(), event->localPoint.x, event->localPoint.y, &cellX,
                             &cellY)) {
        return;
    }
    manager->goToPoint(owner->getShownMapId(), cellX, cellY);
}

}  // namespace quorvel
