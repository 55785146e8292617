// A background layer the layout decoder built outside any surface: it
// carries the layer id under which its pictures were counted, and gives
// them back to the decoder when it dies.
#pragma once

#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "game/ui/UEEditDecode.h"

namespace ui {

class UEEditDecode::UILayerRectUEEx : public qv::UILayerRect {
public:
    UILayerRectUEEx(int style, UEEditDecode* decoder, int layerId);
    ~UILayerRectUEEx() override;
    int getLayerId() const { return m_nLayerId; }

private:
    UEEditDecode* m_pDecoder;
    int m_nLayerId;
};

}  // namespace ui
