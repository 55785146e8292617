/*
 * Builds one map from its scene resource and answers the geometry questions of walking on it. load
 * waits for the images, makes the cell world, derives the path finder from the world's terrain and
 * places the teleport markers last, so setTeleports has to come before it. Moves can pass through
 * two filters, clampMove for walls and borders and keepClearOfControls for the buttons over the
 * map; the latter uses the same camera rule as centerViewOn. The text lookup and the control boxes
 * are static and shared by every map.
 */
#include "game/world/GameMap.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/base/QVNode.h"
#include "engine/quorvelsoft/cell/WorldSet.h"
#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/thread/TaskManager.h"
#include "game/core/MyResInfo.h"
#include "game/core/MyResourceManager.h"
#include "game/ui/GameFont.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/A_Star.h"
#include "game/world/CCellWorld.h"
#include "game/world/SpriteExt1.h"

namespace quorvel {

namespace {

const char* const kTeleportEffectKey = "txtimg/telepot/output/effect.xml";

// Held in a function-local static, which is built on first use, so setControlBoxes may be called
// before any map exists or during static initialisation.
GameMap::ControlBoxes& controlBoxes() {
    static GameMap::ControlBoxes boxes;
    return boxes;
}

// The area two boxes share (0 when they do not meet).
float sharedArea(const sg2d::SGRect& a, const sg2d::SGRect& b) {
    // A negative width or height is a gap, and both are tested because two negatives would
    // multiply to a positive area. Spans 0 to 10 and 6 to 20 share 4.
    const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return w > 0 && h > 0 ? w * h : 0.0f;
}

GameMap::TextLookup& textLookup() {
    static GameMap::TextLookup lookup;
    return lookup;
}

std::string textOf(int table, int index) {
    const GameMap::TextLookup& lookup = textLookup();
    return lookup ? lookup(table, index) : std::string();
}

// The whole window in design units: the map reaches past the design
// screen into the letterbox margins, as the HUD over it does.
sg2d::SGSize visibleSize() { return ui::getVisibleSize(); }

sg2d::SGLabelTTF* markerLabel(const std::string& text, uint32_t colour) {
    sg2d::SGLabelTTF* label =
        sg2d::SGLabelTTF::createWithStringFontStyle(text.c_str(), ui::kGameFont, 18.0f, 8, colour, 0);
    if (!label) return nullptr;
    // The map is flipped with a y scale of -1; the label is flipped back so that its text stands
    // upright.
    label->setScaleY(-1.0f);
    label->setAnchorPoint(sg2d::SGPoint(0.5f, 0.0f));
    return label;
}

constexpr float kEdgeMargin = 16.0f;

// One pass of clampMove along one axis, in 32-pixel steps towards target.
float clampAxis(float start, float target, const std::function<bool(int cell)>& blocked) {
    float v = start;
    if (v == target) return v;
    const bool up = target > v;
    while (v != target) {
        // A step is at most one cell long, so no cell between start and target is skipped. From 40
        // to 100 the walk tests cell 2 at 72 and cell 3 at 100.
        v = up ? (v + 32.0f > target ? target : v + 32.0f) : (v - 32.0f < target ? target : v - 32.0f);
        int c = int(v / 32.0f);
        // The result lies in the cell before the blocked one: towards higher values a blocked cell
        // 3 gives 95, and towards lower values a blocked cell 1 gives 65.
        if (blocked(c)) return up ? float(c * 32 - 1) : float((c + 1) * 32 + 1);
    }
    return target;
}

}  // namespace

int GameMap::loadTimeLimitSeconds = 10;

void GameMap::setTextLookup(TextLookup lookup) { textLookup() = std::move(lookup); }

void GameMap::setControlBoxes(ControlBoxes boxes) { controlBoxes() = std::move(boxes); }

GameMap::GameMap() = default;

GameMap::~GameMap() {
    sg2d::SGLog("GameMap: release GameMap");
    delete pathFinder;
}

GameMap* GameMap::create() {
    auto* map = new GameMap();
    map->init();
    map->autorelease();
    return map;
}

void GameMap::setTeleports(const std::vector<Teleport>& records, int type) {
    teleports = records;
    mapType = type;
}

void GameMap::load(int sceneId, int worldId) {
    char id6[32];
    std::snprintf(id6, sizeof id6, "%06d", sceneId);
    scenePath = std::string("z2u/scene/scene_") + id6 + "/output/scene.xml";
    scaleImagePath = std::string("z2u/scene/scene_") + id6 + "/output/scale.png";

    // Flipped at the window's top-left corner, so the map's first row is
    // the window's top whatever margins the design leaves.
    setScaleY(-1.0f);
    const sg2d::SGPoint corner = ui::getVisibleOrigin();
    setPosition(sg2d::SGPoint(corner.x, corner.y + visibleSize().height));

    MyResourceManager* rm = MyResourceManager::getInstance(1);
    qv::CellResource* resource = rm->getResource(scenePath, 0);
    if (!resource) {
        sg2d::SGLog("GameMap: no scene resource %s", scenePath.c_str());
        return;
    }
    // The images load on the task queue; a resource that never finishes
    // must not hold the game forever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(loadTimeLimitSeconds);
    // The wait runs on the calling thread and is measured on the steady clock, so a change of the
    // system time neither shortens nor lengthens it.
    while (resource->isUnloaded()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            sg2d::SGLog("GameMap: scene resource %s did not finish loading within %d s", scenePath.c_str(),
                        loadTimeLimitSeconds);
            return;
        }
        qv::TaskManager::getInstance()->sleep(1000);
    }
    if (auto* info = dynamic_cast<ui::MyResInfo*>(resource)) info->keep = true;

    char world6[32];
    std::snprintf(world6, sizeof world6, "%06d", worldId);
    qv::WorldSet* def = resource->getWorldSet(world6);
    if (!def) {
        sg2d::SGLog("GameMap: scene resource %s has no world %s", scenePath.c_str(), world6);
        return;
    }

    world = new CCellWorld();
    world->init();
    world->initWithWorldSet(resource, def);
    sg2d::SGLogDebug("GameMap: init world complete 0:\n");
    addChild(world);
    world->autorelease();

    world->loadSceneEffects(id6);
    sg2d::SGLogDebug("GameMap: init world complete 1:\n");

    const sg2d::SGSize vs = visibleSize();
    world->setViewSize(vs.width, vs.height);
    sg2d::SGLogDebug("GameMap: init world complete 2:\n");

    const qv::WorldSet& w = world->getWorldSet();
    pathFinder = new A_Star(int16_t(w.gridXCount), int16_t(w.gridYCount), w.terrain);
    sg2d::SGLogDebug("GameMap: a star initialized");

    // Needs the world made above, which placeTeleports uses without a null test; every early
    // return of load comes before this call.
    placeTeleports();
}

void GameMap::placeTeleports() {
    for (const Teleport& t : teleports) {
        for (const auto& [cx, cy] : t.points) {
            qv::QVNode* marker = qv::QVNode::create();
            SpriteExt1* effect = SpriteExt1::create(nullptr);
            effect->blendSrc = 770;
            effect->blendDst = 771;
            effect->loadResource(kTeleportEffectKey, "telepot", 0, 1, 100.0f);
            effect->setAnimation(0, 1);
            effect->frameStepInterval = 0.05f;
            marker->addChild(effect);
            marker->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            const float x = cx * 32.0f + 16.0f;
            const float y = cy * 32.0f + 16.0f;
            marker->setPosition(x, y);
            marker->setBounds(sg2d::SGRect(-340, -283, 680, 566));
            sg2d::SGLabelTTF* kindLabel = nullptr;
            if (mapType != 1) {
                // Kind 1 reads text 189 in green, while another kind, such as 2, reads 188 in red.
                kindLabel = markerLabel(textOf(1, 190 - int(t.kind)), t.kind == 1 ? 0x00FF00u : 0xFF0000u);
                if (kindLabel) {
                    kindLabel->setPosition(sg2d::SGPoint(0.0f, -141.0f));
                    marker->addChild(kindLabel);
                }
            }
            if (sg2d::SGLabelTTF* nameLabel = markerLabel(t.name, 0x00FFFFu)) {
                // The name goes above the kind label by that label's height: a label 20 pixels
                // high puts it at -161. Without a kind label it takes the place at -141.
                const float below = kindLabel ? float(int(kindLabel->getContentSize().height)) : 0.0f;
                nameLabel->setPosition(sg2d::SGPoint(0.0f, -141.0f - below));
                marker->addChild(nameLabel);
            }
            // The z is the marker's y less 30, so a node that addNodeAtY puts at the same height
            // in this sub-layer gets the higher z.
            world->addToLayer(marker, int(y - 30.0f), 3);
        }
    }
}

float GameMap::pixelWidth() const { return world ? float(world->getWorldSet().width) : 0.0f; }

float GameMap::pixelHeight() const { return world ? float(world->getWorldSet().height) : 0.0f; }

void GameMap::addToLayer(sg2d::SGNode* node, int z, int layer) {
    if (world) world->addToLayer(node, z, layer + 3);
}

bool GameMap::addNodeAtY(sg2d::SGNode* node, int subLayer) {
    if (!world || !node) return false;
    world->addToLayer(node, int(node->getPosition().y), subLayer);
    return node->getParent() != nullptr;
}

void GameMap::moveNode(sg2d::SGNode* node, const sg2d::SGPoint& point) {
    if (world) world->moveObject(node, point);
}

sg2d::SGPoint GameMap::getViewPositionFor(const sg2d::SGPoint& p) {
    if (!world) return sg2d::SGPoint(0, 0);
    const sg2d::SGSize vs = visibleSize();
    const int w = int(viewScaleX * vs.width);
    const int h = int(viewScaleY * vs.height);
    // Centres the view, then holds it inside the map. With a view 960 wide on a map of 3200, x
    // 1000 gives 520, x 100 gives 0 and x 3000 gives 2240, the last full view.
    int x = int(p.x - float(w / 2));
    if (x < 0) {
        x = 0;
    } else if (float(x + w) > pixelWidth()) {
        x = int(pixelWidth()) - w;
    }
    int y = int(p.y - float(h / 2));
    if (y < 0) {
        y = 0;
    } else if (float(y + h) > pixelHeight()) {
        y = int(pixelHeight()) - h;
    }
    return sg2d::SGPoint(float(x), float(y));
}

void GameMap::centerViewOn(const sg2d::SGPoint& point) {
    if (!world) return;
    const sg2d::SGPoint v = getViewPositionFor(point);
    world->setViewPosition(v.x, v.y);
}

bool GameMap::isBlocked(int cellX, int cellY) { return world ? world->isBlocked(cellX, cellY) : true; }

sg2d::SGPoint GameMap::clampMove(const sg2d::SGPoint& from, const sg2d::SGPoint& to, float headRoom, float sideRoom) {
    if (!world) return from;
    const float width = pixelWidth();
    const float height = pixelHeight();
    // Walkers keep to the middles of the border cells: a figure standing on
    // the map's very edge would hang half out of the map and the window.
    // Above the feet the whole figure stays on the map, or at the north
    // edge its head would be out of the window the camera cannot follow;
    // beside them, at the east and west edges, its width and its name.
    const float top = std::max(kEdgeMargin, headRoom);
    const float side = std::max(kEdgeMargin, sideRoom);
    // std::clamp needs its lower bound not above its upper one, which the half width ensures on
    // small maps. Width 3200 and side 40 give 40 to 3160; width 64 gives 32 to 32.
    const float tx = std::clamp(to.x, std::min(side, width / 2), std::max(width - side, width / 2));
    const float ty = std::clamp(to.y, std::min(top, height / 2), std::max(height - kEdgeMargin, height / 2));
    const int row = int(from.y / 32.0f);
    // x moves first along the starting row, then y in the column just reached, so a diagonal step
    // against a wall keeps the part along it and is not let into a blocked corner cell.
    const float x = clampAxis(from.x, tx, [&](int c) { return world->isBlocked(c, row); });
    const int column = int(x / 32.0f);
    const float y = clampAxis(from.y, ty, [&](int r) { return world->isBlocked(column, r); });
    return sg2d::SGPoint(x, y);
}

sg2d::SGRect GameMap::figureInWindow(const sg2d::SGPoint& feet, const sg2d::SGRect& figure, float lift) {
    const sg2d::SGPoint view = getViewPositionFor(sg2d::SGPoint(feet.x, feet.y - lift));
    // The camera follows the lifted picture while the box is given relative to the feet, so lift
    // enters both terms. With feet at x 1000, the view at 520 and a box starting at -40, the
    // result starts at 440.
    return sg2d::SGRect(feet.x - view.x + figure.origin.x, feet.y - view.y + figure.origin.y - lift, figure.size.width,
                        figure.size.height);
}

sg2d::SGPoint GameMap::keepClearOfControls(const sg2d::SGPoint& from, const sg2d::SGPoint& to,
                                           const sg2d::SGRect& figure, float lift) {
    const ControlBoxes& source = controlBoxes();
    if (!world || !source) return to;
    const std::vector<sg2d::SGRect> boxes = source();
    if (boxes.empty()) return to;
    auto covered = [&](const sg2d::SGPoint& feet) {
        const sg2d::SGRect box = figureInWindow(feet, figure, lift);
        float area = 0.0f;
        for (const sg2d::SGRect& b : boxes) area += sharedArea(box, b);
        return area;
    };
    const float now = covered(from);
    // The whole step is tried first, then its x part, then its y part.
    for (const sg2d::SGPoint& p : {to, sg2d::SGPoint(to.x, from.y), sg2d::SGPoint(from.x, to.y)}) {
        const float then = covered(p);
        // A clear position is accepted at once. A figure already covered may also keep or reduce
        // its cover, so it can leave: from 200 to 150 passes, from 0 to 150 does not.
        if (then == 0.0f || (now > 0.0f && then <= now)) return p;
    }
    return from;
}

}  // namespace quorvel
