// A tile picture the layout decoder made outside any surface: it owns the
// tile's picture, carries the layer id under which the tile was counted,
// and gives the tile back to the decoder when it dies.
#pragma once

#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "game/ui/UEEditDecode.h"

namespace ui {

class UEEditDecode::UILayerImageUEEx : public qv::UILayerImage {
public:
    UILayerImageUEEx(UEEditDecode* decoder, int layerId);
    ~UILayerImageUEEx() override;
    int getLayerId() const { return m_nLayerId; }

private:
    UEEditDecode* m_pDecoder;
    int m_nLayerId;
};

}  // namespace ui
