// The director's on-screen statistics: frame rate, seconds per frame and
// draw calls as character-map labels (12 x 32 cells from '.'), plus the
// game's extra statistics line as an outlined system-font label. The
// numbers start as "00.0", "0.000" and "000" and change only when the
// director refreshes its frame rate (at most twice a second).
//
//   SGDirectorStatsLabels::install();   // once the director has its view
#pragma once

#include <cstdint>

#include "engine/base/SGDirector.h"

namespace sg2d {

class SGLabelAtlas;
class SGLabelTTF;
class SGTexture2D;

class SGDirectorStatsLabels : public SGDirectorStatsDrawer {
public:
    SGDirectorStatsLabels();
    ~SGDirectorStatsLabels() override;

    // Makes the process-wide drawer and hands it to the director.
    static SGDirectorStatsLabels* install();
    // The glyph cells ('.', '/', '0'-'9'), cached under "sg_fps_images".
    static SGTexture2D* glyphTexture();

    void drawStats(float framesPerSecond, float secondsPerFrame, uint32_t drawCalls) override;

    SGLabelAtlas* getFPSLabel() const { return m_pFPSLabel; }
    SGLabelAtlas* getSPFLabel() const { return m_pSPFLabel; }
    SGLabelAtlas* getDrawsLabel() const { return m_pDrawsLabel; }
    SGLabelTTF* getExtraLabel() const { return m_pExtraLabel; }

private:
    bool createLabels();

    SGLabelAtlas* m_pFPSLabel;
    SGLabelAtlas* m_pSPFLabel;
    SGLabelAtlas* m_pDrawsLabel;
    SGLabelTTF* m_pExtraLabel;
    float m_fLastFrameRate;
};

}  // namespace sg2d
