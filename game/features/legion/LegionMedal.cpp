#include "game/features/legion/LegionMedal.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "game/ui/UEEditDecode.h"

namespace quorvel {

namespace {

constexpr const char* kAtlas = "atlas_game/output/game1.xml";
constexpr const char* kMedals = "youjian";
constexpr int kMedalSize = 32;
constexpr int kMedalStyle = 10;  // the frame drawn once, centred
constexpr int kMedalCorner = 8;

}  // namespace

qv::UICompoment* legionMedal(int frame, const char* who) {
    qv::UICompoment* medal = qv::UICompoment::create(kMedalSize, kMedalSize);
    if (medal == nullptr || frame == 0) return medal;
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv::UILayerRect* layer =
        decoder != nullptr ? decoder->makeAtlasLayerRect(kAtlas, kMedals, int16_t(frame), kMedalStyle, kMedalCorner,
                                                         nullptr)
                           : nullptr;
    if (layer == nullptr) {
        sg2d::SGLogWarning("%s: no medal %d", who, frame);
        return medal;
    }
    medal->setBackground(layer);
    const qv::Rectangle2D clip = layer->getClipSize();
    medal->setSize(unsigned(clip.width), unsigned(clip.height));
    return medal;
}

}  // namespace quorvel
