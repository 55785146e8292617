#include "game/features/pvp/RankingRows.h"

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel::pvp {

namespace {

constexpr int kWarnings = 6;
constexpr int kIconSize = 32;
constexpr int kIconStyle = 10;
constexpr int kIconCorner = 8;
constexpr float kIconLift = 7;
// What the own-rank line puts under its host, so a redraw replaces it.
constexpr int kLinkTag = 100;
constexpr int kLineTag = 101;
constexpr int kLinkZ = 1, kLineZ = 2;
constexpr const char* kIni = "legion.ini";
constexpr const char* kIniSection = "LeaderBoard";
constexpr const char* kIniNotRanked = "6";
constexpr const char* kFont = "song";

qv::QVColor4F colour4(int rgb) {
    return qv::QVColor4F{float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f,
                         1.0f};
}

sg2d::sgColor3B colour3(int rgb) { return sg2d::sgc3((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }

}  // namespace

std::string signedText(uint32_t value) { return std::to_string(int32_t(value)); }
std::string unsignedText(uint32_t value) { return std::to_string(value); }

qv::UICompoment* createRankIcon(int image) {
    qv::UICompoment* icon = qv::UICompoment::create(kIconSize, kIconSize);
    if (icon == nullptr || image == 0) return icon;
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv::UILayerRect* layer =
        decoder != nullptr ? decoder->makeAtlasLayerRect(kAtlas, kRankIcons, image, kIconStyle, kIconCorner, nullptr)
                           : nullptr;
    if (layer == nullptr) {
        sg2d::SGLogWarning("RankingRows: no rank icon %d", image);
        return icon;
    }
    icon->setBackground(layer);
    icon->setPosition(sg2d::SGPoint(0, 1));
    const qv::Rectangle2D clip = layer->getClipSize();
    icon->setSize(unsigned(clip.width), unsigned(clip.height));
    return icon;
}

ui::UEPFileNode* buildRankRow(ui::UESurfaceNode* surface, const std::string& templ, int index, int x, int y,
                              const RankRow& row) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    auto* clone = decoder != nullptr ? dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, templ, index))
                                     : nullptr;
    if (clone == nullptr) {
        sg2d::SGLogWarning("RankingRows: the row template %s cannot be cloned", templ.c_str());
        return nullptr;
    }
    clone->setPosition(sg2d::SGPoint(float(x), float(y)));
    clone->setTag(index);
    clone->setVisible(true);
    const int rankRgb = row.own ? kOwnRgb : kRankRgb;
    const int textRgb = row.own ? kOwnRgb : kTextRgb;
    if (ui::UEPLabel* rank = clone->findLabel("1")) {
        if (row.rank >= 1 && row.rank <= 3) {
            if (qv::UICompoment* icon = createRankIcon(int(row.rank) + kRankIconBase)) {
                const sg2d::SGSize size = rank->getContentSize();
                icon->setAnchorPoint(sg2d::SGPoint(0, 0));
                icon->setPosition(
                    sg2d::SGPoint(size.width, (size.height - icon->getContentSize().height) * 0.5f + kIconLift));
                clone->addChild(icon);
            }
        } else {
            rank->setText(std::to_string(row.rank));
        }
        rank->setTextColor(colour4(rankRgb));
    }
    for (size_t i = 0; i < row.columns.size(); ++i) {
        if (ui::UEPLabel* label = clone->findLabel(std::to_string(i + 2))) {
            label->setText(row.columns[i]);
            label->setTextColor(colour4(textRgb));
        }
    }
    return clone;
}

sg2d::SGNode* fillList(ui::UESurfaceNode* surface, qv::UIScrollView* list, const std::string& templ,
                       const std::vector<RankRow>& rows, int64_t ownIndex) {
    if (surface == nullptr || list == nullptr) return nullptr;
    ui::UEPFileNode* source = surface->findFileNode(templ);
    if (source == nullptr) {
        sg2d::SGLogWarning("RankingRows: the layout has no row template %s", templ.c_str());
        return nullptr;
    }
    // Two replies in flight must not leave two sets of rows. The template
    // may sit in the list itself: it is kept aside while the list empties
    // at once (one removal per row would cost the square of the rows).
    bool templateInList = false;
    if (sg2d::SGArray* content = list->getContentChildren()) templateInList = content->containsObject(source);
    source->retain();
    if (templateInList) list->removeContent(source, false);
    list->removeAllContent(true);
    if (templateInList) list->addContent(source);
    source->release();
    const int pitch = int(source->getContentSize().height);
    const int x = int(source->getPositionX());
    int y = int(source->getPositionY());
    sg2d::SGNode* ownRow = nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
        ui::UEPFileNode* row = buildRankRow(surface, templ, int(i), x, y, rows[i]);
        if (row == nullptr) break;
        if (int64_t(i) == ownIndex) ownRow = row;
        list->addContent(row);
        y += pitch;
    }
    list->updateContentBounds();
    return ownRow;
}

bool drawOwnRankLine(ui::UESurfaceNode* surface, const OwnRankLine& line) {
    qv::IniSimpleToolA ini;
    if (surface == nullptr || ini.loadFile(kIni) != 0) return false;
    if (ui::UEPLabel* host = surface->findLabel("paihang")) {
        host->setChildrenTouchEnabled(true);
        host->removeChildByTag(kLinkTag, true);
        host->removeChildByTag(kLineTag, true);
        const sg2d::SGSize size = host->getContentSize();
        auto* link = new ui::UEPCanvas();
        link->autorelease();
        link->setSize(unsigned(size.width * 2), unsigned(size.height));
        link->setUIEdit(ui::UEEditDecode::shared());
        link->setSurfaceId(surface->getSurfaceId());
        link->setOwningSurface(surface->getLink());
        link->setTouchEnabled(false);
        host->addChild(link, kLinkZ, kLinkTag);
        std::string text = items::text(kWarnings, kOwnRankText);
        const bool ranked = !line.rankText.empty();
        if (ranked) {
            text += line.rankText;
            link->setName(line.linkName);
            link->setTouchEnabled(true);
        } else if (const char* value = ini.GetValue(kIniSection, kIniNotRanked, nullptr)) {
            text += value;
        }
        if (sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(text.c_str(), kFont, float(line.fontSize))) {
            const sg2d::sgColor3B c = colour3(ranked ? kRankedRgb : kNotRankedRgb);
            label->setColor(c);
            label->setUnderlineColor(c);
            label->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
            label->setScaleY(-1);
            label->setPosition(sg2d::SGPoint(0, size.height * 0.5f));
            host->addChild(label, kLineZ, kLineTag);
        }
    }
    if (ui::UEPLabel* figure = surface->findLabel("paihang2")) {
        figure->setText(qv::formatPlaceholders("{0%s}{1%d}", items::text(kWarnings, line.figureText), line.figure));
    }
    return true;
}

}  // namespace quorvel::pvp
