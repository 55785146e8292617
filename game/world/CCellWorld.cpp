/*
 * Copies an editor world definition into its own WorldSet and turns it into nodes: a tile map for
 * the ground, and sprites and images spread over the sub-layers of a CCellWorldLayer. The node's
 * tag ties this together: the create methods store the sub-layer number in it, and addObject,
 * moveObject and removeObject read it back to find the parent. View calls go to both the layer and
 * the map node. loadSceneEffects adds particle effects from a scene file and needs
 * initWithWorldSet to have run, because without a layer addToLayer drops the node.
 */
#include "game/world/CCellWorld.h"


#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/quorvelsoft/cellmap/CCellMapDynamic.h"
#include "engine/quorvelsoft/cellmap/CMapMeta.h"
#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/cellsprite/CCellWorldImage.h"
#include "engine/quorvelsoft/cellsprite/CCellWorldSprite.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/graphics/CCD.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/quorvelsoft/io/SafePath.h"
#include "engine/quorvelsoft/particle/ParticleSystem.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "game/core/MyResourceManager.h"
#include "game/world/CCellWorldLayer.h"

namespace quorvel {

namespace {

constexpr unsigned int kBlendSrc = 770;  // GL_SRC_ALPHA
constexpr unsigned int kBlendDst = 771;  // GL_ONE_MINUS_SRC_ALPHA

// Scene files are small; a larger one is not a scene.
constexpr int kMaxSceneFileBytes = 16 * 1024 * 1024;

const qv::XMLNode* child(const qv::XMLNode* parent, const char* name) {
    return parent ? parent->findChild(name) : nullptr;
}

// A missing element reads as 0, and so does text that does not start with a number.
float floatOf(const qv::XMLNode* parent, const char* name) {
    const qv::XMLNode* e = child(parent, name);
    return e ? std::strtof(e->getText().c_str(), nullptr) : 0.0f;
}

}  // namespace

unsigned char CCellWorld::tileStreaming = 1;

CCellWorld::CCellWorld() = default;

CCellWorld::~CCellWorld() = default;

// Priority -1 gives 2 - 1 = 1 and priority 1 gives 4 + 1 = 5, so editor objects never land in
// sub-layers 2 and 4. Priority 2 gives 6, which CCellWorldLayer::visit leaves undrawn.
int CCellWorld::subLayerForPriority(int priority) {
    if (priority < -2 || priority > 2) return -1;
    if (priority == 0) return 3;
    return priority > 0 ? 4 + priority : 2 + priority;
}

bool CCellWorld::initWithWorldSet(qv::CellResource* res, qv::WorldSet* def) {
    resource = res;
    if (def) {
        world.index = def->index;
        world.name = def->name;
        world.gridXCount = def->gridXCount;
        world.gridYCount = def->gridYCount;
        world.gridW = def->gridW;
        world.gridH = def->gridH;
        world.width = def->width;
        world.height = def->height;
        world.unitSprites = def->unitSprites;
        world.unitMaps = def->unitMaps;
        world.unitImages = def->unitImages;
        world.regions = def->regions;
        world.events = def->events;
        world.data = def->data;
        world.terrain = def->terrain;
        // Links would point into the definition; the world never follows them.
        for (const auto& [key, wp] : def->waypoints) {
            qv::WorldObjectWaypoint copy;
            copy.index = wp.index;
            copy.x = wp.x;
            copy.y = wp.y;
            copy.pathData = wp.pathData;
            world.waypoints.emplace(key, copy);
        }
    }

    // With several map entries, the first one whose meta is found supplies the ground tiles and
    // the last one found bounds the camera; with a single map both are the same. Entries without a
    // meta are skipped, and with none the camera has no limits.
    qv::CMapMeta* cameraMeta = nullptr;
    qv::CMapMeta* firstMeta = nullptr;
    if (resource) {
        for (const auto& [key, entry] : world.unitMaps) {
            qv::CMapMeta* meta = resource->getMapMeta(entry.images, entry.id);
            if (!meta) continue;
            if (!firstMeta) firstMeta = meta;
            cameraMeta = meta;
        }
    }

    // The layer must exist before the objects are created below, since addObject looks up its
    // sub-layers. It is only autoreleased at this point; the addChild at the end of this method is
    // what keeps it alive.
    layer = new CCellWorldLayer(this, cameraMeta);
    layer->autorelease();

    if (firstMeta) {
        mapNode = qv::CCellMapDynamic::create(firstMeta, float(world.width), float(world.height));
        if (mapNode) {
            mapNode->setAutoLoad(tileStreaming != 0);
            addChild(mapNode, 0, 0);
        }
    }

    for (const auto& [key, entry] : world.unitSprites) addObject(createSprite(entry));
    for (const auto& [key, entry] : world.unitImages) addObject(createImage(entry));
    for (const auto& [key, entry] : world.waypoints) addObject(createWaypoint(entry));
    for (const auto& [key, entry] : world.regions) addObject(createRegion(entry));

    addChild(layer);
    return true;
}

sg2d::SGNode* CCellWorld::createSprite(const qv::WorldObjectSprite& entry) {
    if (!resource) return nullptr;
    qv::CSpriteMeta* meta = resource->getSpriteMeta(entry.images, entry.id);
    if (!meta) return nullptr;
    auto* sprite = new qv::CCellWorldSprite(meta, entry);
    sprite->blendSrc = kBlendSrc;
    sprite->blendDst = kBlendDst;
    // A priority outside -2 to 2 stores tag -1 here, for which getSubLayer returns null, so
    // addObject drops the sprite and only the autorelease pool still holds it.
    sprite->setTag(subLayerForPriority(entry.priority));
    sprite->autorelease();
    sg2d::SGLog("CCellWorld: x=%f,y=%f,tag=%d", double(sprite->getPositionX()), double(sprite->getPositionY()),
                entry.priority);
    qv::CCD box;
    meta->getBounds(box);
    // The box holds two corners while the bounds want origin and size: corners (-20, -60) and (20,
    // 0) become origin (-20, -60), size 40 x 60. The layer culls by this rectangle, relative to
    // the node's position.
    sprite->setBounds(sg2d::SGRect(box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1));
    return sprite;
}

sg2d::SGNode* CCellWorld::createImage(const qv::WorldObjectImage& entry) {
    if (!resource) return nullptr;
    qv::ITiles* tiles = resource->getImages(entry.id);
    if (!tiles) return nullptr;
    auto* image = new qv::CCellWorldImage(tiles, entry);
    if (!image->hasClip()) {
        // Not yet autoreleased, so the reference from new has to be given back by hand.
        image->release();
        return nullptr;
    }
    image->setTag(subLayerForPriority(entry.priority));
    image->autorelease();
    sg2d::SGLog("CCellWorld: x=%f,y=%f,tag=%d", double(image->getPositionX()), double(image->getPositionY()), entry.priority);
    return image;
}

sg2d::SGNode* CCellWorld::createWaypoint(const qv::WorldObjectWaypoint&) { return nullptr; }

sg2d::SGNode* CCellWorld::createRegion(const qv::WorldObjectRegion&) { return nullptr; }

void CCellWorld::visit() {
    sg2d::sgGLBlendFunc(kBlendSrc, kBlendDst);
    qv::QVNode::visit();
}

// The child's tag is overwritten with the sub-layer number. moveObject and removeObject rely on it
// later, so a node's tag must stay unchanged while it is in the world.
void CCellWorld::addToLayer(sg2d::SGNode* node, int z, int subLayer) {
    if (!node || !layer) return;
    sg2d::SGNode* sub = layer->getSubLayer(subLayer);
    if (!sub) return;
    sub->addChild(node, z, subLayer);
}

void CCellWorld::addObject(sg2d::SGNode* node) {
    if (!node) return;
    addToLayer(node, int(node->getPosition().y), node->getTag());
}

// The position changes in every case, but the depth only when the node sits in the sub-layer its
// tag names. A y of 120.7 sorts as 120.
void CCellWorld::moveObject(sg2d::SGNode* node, const sg2d::SGPoint& point) {
    if (!node) return;
    node->setPosition(point);
    if (!layer) return;
    sg2d::SGNode* sub = layer->getSubLayer(node->getTag());
    if (!sub || node->getParent() != sub) return;
    sub->reorderChild(node, int(point.y));
    // Sorted at once, because CCellWorldLayer::visit walks the child arrays as they stand and does
    // no sorting itself.
    sub->sortAllChildren();
}

void CCellWorld::removeObject(sg2d::SGNode* node) {
    if (!node || !layer) return;
    sg2d::SGNode* sub = layer->getSubLayer(node->getTag());
    if (!sub) return;
    sub->removeChild(node, true);
}

void CCellWorld::setViewSize(float width, float height) {
    if (layer) layer->setViewSize(width, height);
    if (mapNode) mapNode->setViewSize(width, height);
}

// Both nodes get the requested position, not the layer's clamped one. The layer clamps with the
// view size it has stored, so a new size should be set before the position.
void CCellWorld::setViewPosition(float x, float y) {
    if (layer) layer->setViewPosition(x, y);
    if (mapNode) mapNode->setViewPosition(x, y);
}

bool CCellWorld::isBlocked(int cellX, int cellY) const {
    if (cellX < 0 || cellY < 0 || cellX >= world.gridXCount || cellY >= world.gridYCount) return true;
    // The declared grid counts need not match the terrain data, so each column is checked as well.
    // Terrain is indexed by x first, then y; a cell without data counts as blocked.
    if (size_t(cellX) >= world.terrain.size() || size_t(cellY) >= world.terrain[size_t(cellX)].size()) return true;
    // A cell value of 0x00010000 blocks, while 0x0000FFFF does not.
    return (world.terrain[size_t(cellX)][size_t(cellY)] & 0x00FF0000) != 0;
}

void CCellWorld::loadSceneEffects(const std::string& sceneId) {
    MyResourceManager* rm = MyResourceManager::getInstance(1);
    const std::string name = rm->getSceneName(sceneId);
    if (name.empty()) return;
    std::string path;
    if (!qv::safeJoinPath(rm->getRoot() + "/project.z2u.save/scenes/", name, path)) {
        sg2d::SGLog("CCellWorld: refused scene file name \"%s\"", name.c_str());
        return;
    }
    // The comparison is case-sensitive, so a name ending in "XML" is ignored.
    if (path.size() < 3 || path.compare(path.size() - 3, 3, "xml") != 0) return;

    int size = 0;
    unsigned char* bytes = qv::loadFileData(path.c_str(), &size);
    if (!bytes) return;
    if (size <= 0 || size > kMaxSceneFileBytes) {
        std::free(bytes);
        return;
    }
    // The copy gives the parser terminated text of exactly the size read, and lets the raw buffer
    // be freed before any of the later returns.
    std::string text(reinterpret_cast<const char*>(bytes), size_t(size));
    std::free(bytes);
    // A downloaded scene file is outside input: the guarded reader refuses
    // one nested deep enough to exhaust the stack.
    std::string why;
    std::unique_ptr<qv::XMLNode> doc(qv::XMLNode::parseDocument(text.c_str(), true, &why));
    if (!doc) {
        sg2d::SGLogWarning("CCellWorld: scene file %s is not XML (%s)", path.c_str(), why.c_str());
        return;
    }
    // child accepts a null parent, so a missing root element falls through to the single null
    // check below.
    const qv::XMLNode* units = child(child(doc.get(), "com.cell.rpg.scene.Scene"), "scene__units");
    if (!units) return;
    for (const qv::XMLNode* e : units->children) {
        if (e->getName() != "com.cell.rpg.scene.Effect") continue;
        float x = floatOf(e, "x");
        float y = floatOf(e, "y");
        float z = floatOf(e, "z");
        const qv::XMLNode* idElement = child(e, "template__effect__id");
        int templateId = idElement ? std::atoi(idElement->getText().c_str()) : 0;
        qv::ParticleSystem* effect = rm->createParticleSystem(templateId);
        if (!effect) continue;
        effect->setPosition(x, y);
        // Height lifts the drawing without changing the sort depth. With y = 200 and z = 30 the
        // effect stays at y 200 and sorts at 200, its height offset is -30, and its bounds move up
        // by 30 so that culling matches what is drawn.
        effect->setHeightOffset(-z);
        if (z != 0.0f) sg2d::SGLogDebug("CCellWorld: need set");
        sg2d::SGRect b = effect->getBounds();
        b.origin.y -= z;
        effect->setBounds(b);
        addToLayer(effect, int(y), 3);
    }
    sg2d::SGLogDebug("CCellWorld: reading the scene's XML");
}

}  // namespace quorvel
