/*
 * Shows a title, a caption, a running clock and a tile map that pans back and forth. init makes
 * the labels, which are required, and then tries the map, which is optional: m_pMap stays null if
 * it fails, and update then only advances the clock. The scene keeps the map's tiles and
 * definition alive in m_pTiles and m_pMeta for as long as the node uses them.
 */
#include "game/core/ShowcaseScene.h"
#include "game/ui/SetUpMaker.h"

#include <cstdio>

#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cell/XMLOutputLoader.h"
#include "engine/quorvelsoft/cellmap/CCellMapDynamic.h"
#include "engine/quorvelsoft/cellmap/CMapMeta.h"
#include "engine/quorvelsoft/graphics/ITiles.h"
#include "engine/quorvelsoft/text/XMLNode.h"

namespace quorvel {

namespace {

constexpr const char* kFont = "Arial";

sg2d::SGLabelTTF* makeLabel(const char* text, float size, const sg2d::SGPoint& at) {
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(text, kFont, size);
    if (label != nullptr) {
        label->setPosition(at);
    }
    return label;
}

}  // namespace

// m_nShownTenths starts at -1, which no elapsed time gives, so the first update writes the clock.
ShowcaseScene::ShowcaseScene()
    : m_pTitle(nullptr), m_pCaption(nullptr), m_pClock(nullptr), m_pMap(nullptr),
      m_fPanDirection(1.0f), m_fElapsed(0.0f), m_nShownTenths(-1) {}

ShowcaseScene::~ShowcaseScene() {
    // The node borrows the definition and its tiles: it goes first.
    if (m_pMap != nullptr) {
        removeChild(m_pMap, true);
        m_pMap = nullptr;
    }
}

ShowcaseScene* ShowcaseScene::create() {
    return ui::SetUpMaker::setUpOrDrop(new ShowcaseScene(), &ShowcaseScene::init);
}

bool ShowcaseScene::init() {
    if (!sg2d::SGShowcaseScene::init()) {
        return false;
    }
    const sg2d::SGSize win = sg2d::SGDirector::sharedDirector()->getWinSize();
    // Falls back to 1024 by 768 when the director reports no size, so the relative positions stay
    // usable: the title then sits at x 512.
    const float w = win.width > 0 ? win.width : 1024.0f;
    const float h = win.height > 0 ? win.height : 768.0f;

    m_pTitle = makeLabel(kTitle, 30.0f, sg2d::SGPoint(w * 0.5f, h * 0.94f));
    m_pCaption = makeLabel(kCaption, 16.0f, sg2d::SGPoint(w * 0.5f, h * 0.05f));
    m_pClock = makeLabel("0.0 s", 18.0f, sg2d::SGPoint(w * 0.92f, h * 0.94f));
    if (m_pTitle == nullptr || m_pCaption == nullptr || m_pClock == nullptr) {
        sg2d::SGLog("ShowcaseScene: a label could not be made");
        return false;
    }
    m_pTitle->setColor(sg2d::sgc3(255, 220, 120));
    m_pClock->setColor(sg2d::sgc3(150, 220, 255));
    addChild(m_pTitle, 3);
    addChild(m_pCaption, 3);
    addChild(m_pClock, 3);
    if (!addTileMap(w * 0.08f, h * 0.66f)) {
        sg2d::SGLog("ShowcaseScene: showing no tile map");
    }
    return true;
}

// Builds in order of dependence: file, loader, tiles, definition, node. Each failure after the
// tiles are made releases what was built, definition before tiles, so the members are either all
// set or all null.
bool ShowcaseScene::addTileMap(float x, float y) {
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::loadFromFile(kMapPath));
    if (!root) {
        sg2d::SGLog("ShowcaseScene: cannot read %s", kMapPath);
        return false;
    }
    // The loader is given a bare pointer to the tree; root is declared first and is therefore
    // destroyed after it.
    qv::XMLOutputLoader loader(root.get(), kMapPath);
    if (!loader.isValid()) {
        return false;
    }
    auto images = loader.images.find(kMapImages);
    auto group = loader.maps.find(kMapImages);
    // The map name is checked here because operator[] below would insert an empty entry for an
    // unknown name, which would then be dereferenced.
    if (images == loader.images.end() || group == loader.maps.end() ||
        group->second.count(kMapName) == 0) {
        sg2d::SGLog("ShowcaseScene: %s holds no map %s over %s", kMapPath, kMapName, kMapImages);
        return false;
    }
    m_pTiles.reset(loader.createImages(images->second, 0, false));
    if (!m_pTiles || m_pTiles->getCount() == 0) {
        sg2d::SGLog("ShowcaseScene: no tiles for %s", kMapImages);
        m_pTiles.reset();
        return false;
    }
    m_pMeta.reset(qv::CMapMeta::createFromMapSet(*group->second[kMapName], m_pTiles.get()));
    if (!m_pMeta) {
        m_pTiles.reset();
        return false;
    }
    m_pMap = qv::CCellMapDynamic::create(m_pMeta.get(), kMapViewWidth, kMapViewHeight);
    if (m_pMap == nullptr) {
        m_pMeta.reset();
        m_pTiles.reset();
        return false;
    }
    // The map draws y downwards; this scene's y grows upwards, so the node
    // is turned over and placed by its top edge.
    m_pMap->setScaleY(-1.0f);
    m_pMap->setPosition(x, y);
    addChild(m_pMap, 0);
    return true;
}

void ShowcaseScene::update(float dt) {
    sg2d::SGShowcaseScene::update(dt);
    m_fElapsed += dt;
    if (m_pMap != nullptr) {
        // Pan to one end of the map, then back.
        const qv::Rectangle2D& view = m_pMap->getView();
        // The furthest left edge the view may have: a map 2000 wide under a view 800 wide leaves
        // 1200.
        const float room = static_cast<float>(m_pMeta->getWidth()) - view.width;
        float nx = view.x + m_fPanDirection * kPanSpeed * dt;
        // The position is clamped as the direction turns, so a long frame cannot carry the view
        // past either end.
        if (nx >= room) {
            nx = room;
            m_fPanDirection = -1.0f;
        } else if (nx <= 0.0f) {
            nx = 0.0f;
            m_fPanDirection = 1.0f;
        }
        m_pMap->setViewPosition(nx, view.y);
    }
    // The label renders again only when the shown tenth changes.
    const int tenths = static_cast<int>(m_fElapsed * 10.0f);
    if (tenths != m_nShownTenths && m_pClock != nullptr) {
        m_nShownTenths = tenths;
        char text[32];
        // Whole tenths are cut, not rounded: 12.38 seconds gives 123 and shows "12.3 s".
        std::snprintf(text, sizeof(text), "%d.%d s", tenths / 10, tenths % 10);
        m_pClock->setString(text);
    }
}

}  // namespace quorvel
