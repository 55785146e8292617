#include "game/features/pvp/RankingRows.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/RankRows.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel::pvp {

namespace {

constexpr int kWarnings = 6;
constexpr const char* kIni = "legion.ini";
constexpr const char* kIniSection = "LeaderBoard";
constexpr const char* kIniNotRanked = "6";
constexpr const char* kWho = "RankingRows";

}  // namespace

std::string signedText(uint32_t value) { return std::to_string(int32_t(value)); }
std::string unsignedText(uint32_t value) { return std::to_string(value); }

ui::UEPFileNode* buildRankRow(ui::UESurfaceNode* surface, const std::string& templ, int index, int x, int y,
                              const RankRow& row) {
    ui::UEPFileNode* clone = ui::rank::cloneRow(surface, templ, index, float(x), float(y), kWho);
    if (clone == nullptr) return nullptr;
    ui::rank::showPlace(clone, row.rank, ui::rank::colour(row.own ? ui::rank::kOwnRgb : ui::rank::kPlaceRgb), kWho);
    ui::rank::showColumns(clone, row.columns, ui::rank::colour(row.own ? ui::rank::kOwnRgb : ui::rank::kTextRgb));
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
    ui::rank::emptyList(surface, list, templ);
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
    ui::rank::OwnPlaceLine own;
    own.text = items::text(kWarnings, kOwnRankText);
    own.ranked = !line.rankText.empty();
    own.fontSize = float(line.fontSize);
    if (own.ranked) {
        own.text += line.rankText;
        own.linkName = line.linkName;
    } else if (const char* value = ini.GetValue(kIniSection, kIniNotRanked, nullptr)) {
        own.text += value;
    }
    ui::rank::drawOwnPlaceLine(surface, own);
    if (ui::UEPLabel* figure = surface->findLabel("paihang2")) {
        figure->setText(qv::formatPlaceholders("{0%s}{1%d}", items::text(kWarnings, line.figureText), line.figure));
    }
    return true;
}

}  // namespace quorvel::pvp
