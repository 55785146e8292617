/*
 * Builds the medal picture and fills the labels of a ranking row. showRankPlace turns places 1 to
 * 3 into a medal through legionMedal and writes other places as text, while showRankColumns fills
 * the remaining labels. Missing rows and labels are passed over without an error.
 */
#include "game/features/legion/LegionMedal.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"

namespace quorvel {

namespace {

constexpr const char* kAtlas = "atlas_game/output/game1.xml";
constexpr const char* kMedals = "youjian";
constexpr int kMedalSize = 32;
constexpr int kMedalStyle = 10;  // the frame drawn once, centred
constexpr int kMedalCorner = 8;
constexpr float kMedalLift = 7;

}  // namespace

qv::UICompoment* legionMedal(int frame, const char* who) {
    qv::UICompoment* medal = qv::UICompoment::create(kMedalSize, kMedalSize);
    // Frame 0 returns the empty square without a log line, unlike a picture that cannot be made.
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
    // The square takes the picture's own size, so a caller that measures the medal to place it
    // gets the real height.
    medal->setSize(unsigned(clip.width), unsigned(clip.height));
    return medal;
}

qv::QVColor4F rankColour(int rgb) {
    // Each byte is scaled to 0 to 1, with full opacity: 0xF5F5A0 gives about 0.96, 0.96 and 0.63.
    return qv::QVColor4F{float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f,
                         1.0f};
}

void showRankPlace(ui::UEPFileNode* row, int64_t place, const qv::QVColor4F& colour, const char* who) {
    ui::UEPLabel* label = row != nullptr ? row->findLabel("1") : nullptr;
    if (label == nullptr) return;
    if (place >= 1 && place <= 3) {
        // Place 2 asks for frame 21. The medal is added as a new child, so each row should be
        // filled once.
        if (qv::UICompoment* medal = legionMedal(int(place) + kRankMedalBase, who)) {
            const sg2d::SGSize size = label->getContentSize();
            medal->setAnchorPoint(sg2d::SGPoint(0, 0));
            // Centred on the label's height, then shifted by 7: a label 30 high and a medal 32
            // high give y = -1 + 7 = 6.
            medal->setPosition(
                sg2d::SGPoint(size.width, (size.height - medal->getContentSize().height) * 0.5f + kMedalLift));
            row->addChild(medal);
        }
    } else {
        label->setText(place >= 0 ? qv::uintToString(unsigned(place)) : qv::intToString(int(place)));
    }
    label->setTextColor(colour);
}

void showRankColumns(ui::UEPFileNode* row, const std::string (&columns)[4], const qv::QVColor4F& colour) {
    for (int i = 0; i < 4; ++i) {
        // Column i belongs to the label named i + 2, so columns[0] goes to "2" and columns[3] to
        // "5".
        if (ui::UEPLabel* label = row != nullptr ? row->findLabel(std::to_string(i + 2)) : nullptr) {
            label->setText(columns[i]);
            label->setTextColor(colour);
        }
    }
}

}  // namespace quorvel
