#include "game/ui/UILayerRectUEEx.h"

namespace ui {

UEEditDecode::UILayerRectUEEx::UILayerRectUEEx(int style, UEEditDecode* decoder, int layerId)
    : qv::UILayerRect(style), m_pDecoder(decoder), m_nLayerId(layerId) {}

UEEditDecode::UILayerRectUEEx::~UILayerRectUEEx() {
    if (m_pDecoder) m_pDecoder->releaseLayer(m_nLayerId, isOwnsImage());
}

}  // namespace ui
