#include "game/ui/UILayerImageUEEx.h"

namespace ui {

UEEditDecode::UILayerImageUEEx::UILayerImageUEEx(UEEditDecode* decoder, int layerId)
    : m_pDecoder(decoder), m_nLayerId(layerId) {}

UEEditDecode::UILayerImageUEEx::~UILayerImageUEEx() {
    if (m_pDecoder) m_pDecoder->releaseLayer(m_nLayerId, isOwnsImage());
}

}  // namespace ui
