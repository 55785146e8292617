/*
 * Turns link markup into coloured, tappable text and a separate panel of rewards. setText splits
 * the markup into runs, appends the text runs to the view and stores the reward runs in rewards;
 * buildRewardPanel later lays those out as icons and amount rows and empties the list. The text
 * therefore has to be set before the panel is built, and several setText calls before one build
 * share that panel.
 */
#include "game/features/missions/TextShowParse.h"

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/TextAttribute.h"
#include "game/features/items/ItemShow.h"
#include "game/ui/GameFont.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UIComponent.h"

namespace quorvel {

namespace {

constexpr float kAmountX = 160;
constexpr int kRowGap = 5;
constexpr int kIconGap = 8;
constexpr int kPanelHeight = 100;

const char* atlasGroup(uint8_t lt) { return lt == MarkupRun::kCoupons ? "dongtai" : "fuben"; }

int atlasFrame(uint8_t lt) {
    switch (lt) {
        case MarkupRun::kMoney: return TextShowParse::kMoneyFrame;
        case MarkupRun::kExperience: return TextShowParse::kExperienceFrame;
        default: return TextShowParse::kCouponsFrame;
    }
}

// The layer maker fills size with the picture's measures, and the row takes them over. With no
// decoder size stays 0 by 0 and the row has no picture, but the amount label is still added.
ui::UIComponent* amountRow(const MarkupRun& r) {
    float size[2] = {0, 0};
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv::UILayerRect* layer = decoder != nullptr ? decoder->makeAtlasLayerRect(TextShowParse::kAtlas, atlasGroup(r.lt),
                                                                             atlasFrame(r.lt), 10, 8, size)
                                                : nullptr;
    ui::UIComponent* row = ui::UIComponent::create(int(size[0]), int(size[1]));
    if (layer != nullptr) row->setBackground(layer);
    row->setTouchEnabled(false);
    const std::string amount = qv::formatPlaceholders("{0%d}", r.value);
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(amount.c_str(), ui::kGameFont, 18);
    label->setScaleY(-1);
    // The anchor is the label's right edge, so amounts of different lengths in stacked rows end in
    // line at x 160.
    label->setAnchorPoint(sg2d::SGPoint(1, 0.5f));
    label->setPosition(sg2d::SGPoint(kAmountX, size[1] / 2));
    row->addChild(label);
    return row;
}

}  // namespace

TextShowParse* TextShowParse::create(int width, int textEffect, const float* effectColour) {
    auto* view = new TextShowParse();
    view->initView(sg2d::SGSize(float(width), 0), textEffect, effectColour);
    // The new view is left to the autorelease pool, so the caller must add it to a parent or
    // retain it to keep it.
    view->autorelease();
    return view;
}

void TextShowParse::setText(const std::string& markup, uint32_t colour) {
    defaultColour = colour;
    const std::vector<MarkupRun> runs = parseLinkMarkup(markup, colour);
    sg2d::SGLogDebug("TextShowParse: %zu runs", runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        const MarkupRun& r = runs[i];
        if (r.text == "\n") {
            sg2d::SGLogDebug("TextShowParse: %d:", int(i));
        } else {
            sg2d::SGLogDebug("TextShowParse: %d:%s lt=%d color=%d id=%d icon=%d type=%d", int(i), r.text.c_str(), int(r.lt),
                             int(r.colour), r.id, r.icon, r.type);
        }
    }
    const int left = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        const MarkupRun& r = runs[i];
        if (r.isReward()) {
            // Rewards pile up over calls: the list is emptied by buildRewardPanel, not by a new
            // setText.
            rewards.push_back(r);
            continue;
        }
        // Drops the top byte, so 0xFF00FF00 is drawn as 0x00FF00.
        const int rgb = int(r.colour & 0xFFFFFF);
        qv::TextAttribute link;
        // Id 0 means plain text and passes no link attribute; id 7 gives a link that reads
        // "id=7|".
        if (r.id != 0) link.link = qv::formatPlaceholders("{0%s}id={1%d}|", std::string(), r.id);
        const qv::TextAttribute* extra = r.id != 0 ? &link : nullptr;
        if (i + 1 == runs.size()) {
            appendText(r.text, &rgb, &left, extra);
        } else {
            appendRuns(r.text, &rgb, &left, extra);
        }
    }
    sg2d::SGLogDebug("TextShowParse: %zu rewards", rewards.size());
    for (size_t i = 0; i < rewards.size(); ++i) {
        const MarkupRun& r = rewards[i];
        sg2d::SGLogDebug("TextShowParse: %d:%s color=%d id=%d icon=%d type=%d value=%d", int(i), r.text.c_str(), int(r.colour), r.id,
                         r.icon, r.type, r.value);
    }
}

ui::UIComponent* TextShowParse::buildRewardPanel(ui::ActionListener* listener) {
    if (rewards.empty()) return nullptr;
    const float width = getContentSize().width;
    ui::UIComponent* panel = ui::UIComponent::create(int(width), kPanelHeight);
    panel->setTouchEnabled(listener != nullptr);
    float x = 0, y = 0;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const MarkupRun& r = rewards[i];
        if (r.lt != MarkupRun::kItems) {
            ui::UIComponent* row = amountRow(r);
            row->setPosition(sg2d::SGPoint(x, y));
            panel->addChild(row);
            x = 0;
            y += row->getContentSize().height + kRowGap;
            continue;
        }
        ItemShow* icon = ItemShow::create(-1, 1, sg2d::SGSize(0, 0), true);
        icon->setItemData(int16_t(r.icon), int16_t(r.value), int8_t(r.colour), 0);
        icon->setAnchorPoint(sg2d::SGPoint(0, 0));
        const sg2d::SGSize s = icon->getContentSize();
        // An icon that would cross the right edge starts a new row, unless it is already the first
        // in its row. With a width of 300 and icons 70 wide, x runs 0, 78, 156; the fourth, at
        // 234, would end at 304 and moves to x 0.
        if (x > 0 && x + s.width > width) {
            x = 0;
            y += s.height + kRowGap;
        }
        icon->setPosition(sg2d::SGPoint(x, y));
        if (listener != nullptr) {
            icon->setAction(r.id, listener, r.type != 0 ? kItemCommand : kTemplateItemCommand);
            icon->setTouchEnabled(true);
        }
        panel->addChild(icon);
        if (i + 1 == rewards.size()) {
            // The last icon closes its row, so that y includes that row when it becomes the
            // panel's height below.
            y += s.height + kRowGap;
        } else {
            x += s.width + kIconGap;
        }
    }
    panel->setContentSize(sg2d::SGSize(width, y));
    // The rewards are used up here; another call returns null until setText gathers more.
    rewards.clear();
    return panel;
}

}  // namespace quorvel
