// The client's stand-in first scene while there is no game controller: the
// engine showcase (sprites, a sprite batch, progress timers, a particle
// emitter, from res://showcase/), a tile map from the editor's XML cell
// resource res://showcase/map.xml whose view pans slowly across the map,
// and labels naming what is shown with a running clock. Without the map
// file the scene still comes up, without the map (logged).
//
//   director->runWithScene(quorvel::ShowcaseScene::create());
#pragma once

#include <memory>

#include "engine/misc_nodes/SGShowcaseScene.h"
#include "game/ui/UiForward.h"

namespace qv {
class CCellMapDynamic;
class CMapMeta;
class ITiles;
}

namespace quorvel {

class ShowcaseScene : public sg2d::SGShowcaseScene {
public:
    ShowcaseScene();
    ~ShowcaseScene() override;

    // Null when the showcase cannot be built (logged).
    static ShowcaseScene* create();

    bool init() override;
    void update(float dt) override;

    sg2d::SGLabelTTF* getTitleLabel() const { return m_pTitle; }
    sg2d::SGLabelTTF* getCaptionLabel() const { return m_pCaption; }
    sg2d::SGLabelTTF* getClockLabel() const { return m_pClock; }
    // Null when the map could not be loaded.
    qv::CCellMapDynamic* getMapNode() const { return m_pMap; }

    static constexpr const char* kTitle = "Quorvel engine showcase";
    static constexpr const char* kCaption =
        "sprites  |  sprite batch  |  progress timers  |  particles  |  tile map";
    static constexpr const char* kMapPath = "res://showcase/map.xml";
    static constexpr const char* kMapImages = "terrain";
    static constexpr const char* kMapName = "meadow";
    // The part of the map shown at a time, in map pixels.
    static constexpr float kMapViewWidth = 384.0f;
    static constexpr float kMapViewHeight = 160.0f;
    // Map pixels per second the view pans.
    static constexpr float kPanSpeed = 40.0f;

private:
    bool addTileMap(float x, float y);

    // Children of the scene, not retained.
    sg2d::SGLabelTTF* m_pTitle;
    sg2d::SGLabelTTF* m_pCaption;
    sg2d::SGLabelTTF* m_pClock;
    // The map's tile group and definition outlive its node (removed first).
    std::unique_ptr<qv::ITiles> m_pTiles;
    std::unique_ptr<qv::CMapMeta> m_pMeta;
    qv::CCellMapDynamic* m_pMap;  // a child, not retained
    float m_fPanDirection;
    float m_fElapsed;
    int m_nShownTenths;
};

}  // namespace quorvel
