/*
 * Sets text and colour on layout parts that may be absent. The lookups by name end in a
 * dynamic_cast, which gives null for a missing part or one of another type, and the null checks
 * then turn the call into nothing. Colours given as 0xRRGGBB pass through rgbColour.
 */
#include "game/ui/LabelText.h"

#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/ui/RowParts.h"
#include "game/ui/UESurfaceNode.h"

namespace ui {

qv::QVColor4F rgbColour(uint32_t rgb) { return argbColour(0xFF000000u | rgb); }

// Each byte is scaled to 0..1: 0x80FF0000 gives red 1, green and blue 0, and alpha 128/255, about
// 0.5.
qv::QVColor4F argbColour(uint32_t argb) {
    return qv::QVColor4F{float((argb >> 16) & 0xFF) / 255.0f, float((argb >> 8) & 0xFF) / 255.0f,
                         float(argb & 0xFF) / 255.0f, float((argb >> 24) & 0xFF) / 255.0f};
}

void setLabel(qv_uiedit::UELabel* label, const std::string& text) {
    if (label != nullptr) label->setText(text);
}

void setLabel(qv_uiedit::UELabel* label, const std::string& text, uint32_t rgb) {
    if (label == nullptr) return;
    label->setText(text);
    label->setTextColor(rgbColour(rgb));
}

void setLabel(sg2d::SGNode* under, const std::string& name, const std::string& text, uint32_t rgb) {
    setLabel(dynamic_cast<qv_uiedit::UELabel*>(partNamed(under, name)), text, rgb);
}

void setText(UESurfaceNode* surface, const std::string& name, const std::string& text) {
    qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
    // A null component fails both casts, so it needs no check of its own.
    if (auto* label = dynamic_cast<qv_uiedit::UELabel*>(c)) {
        label->setText(text);
    } else if (auto* button = dynamic_cast<qv_uiedit::UEButton*>(c)) {
        button->setText(text);
    }
}

void setTextColour(qv_uiedit::UEComponent* c, uint32_t rgb) {
    if (auto* label = dynamic_cast<qv_uiedit::UELabel*>(c)) label->setTextColor(rgbColour(rgb));
}

}  // namespace ui
