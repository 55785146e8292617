/*
 * Builds ranking rows on demand and draws the own-rank line below them. RankList::fill stores the
 * entries and the geometry, then hands the row count to its row helper, which calls back into
 * buildRow for the rows it needs. nodes runs parallel to table and holds null for a row not built
 * yet. drawOwnRankLine is independent of the table.
 */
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
#include "game/ui/UITextLookup.h"

namespace quorvel::pvp {

namespace {

constexpr const char* kIni = "legion.ini";
constexpr const char* kIniSection = "LeaderBoard";
constexpr const char* kIniNotRanked = "6";
constexpr const char* kWho = "RankingRows";

}  // namespace

// The same 32 bits read two ways: 0xFFFFFFFF is "-1" here and "4294967295" in unsignedText.
std::string signedText(uint32_t value) { return std::to_string(int32_t(value)); }
std::string unsignedText(uint32_t value) { return std::to_string(value); }

ui::UEPFileNode* buildRankRow(ui::UESurfaceNode* surface, const std::string& templ, int index, int x, int y,
                              const RankRow& row) {
    ui::UEPFileNode* clone = ui::rank::cloneRow(surface, templ, index, float(x), float(y), kWho);
    if (clone == nullptr) return nullptr;
    // An own row has one colour throughout; other rows use one colour for the place and another
    // for the columns.
    ui::rank::showPlace(clone, row.rank, ui::rank::colour(row.own ? ui::rank::kOwnRgb : ui::rank::kPlaceRgb), kWho);
    ui::rank::showColumns(clone, row.columns, ui::rank::colour(row.own ? ui::rank::kOwnRgb : ui::rank::kTextRgb));
    return clone;
}

RankList::RankList() {
    // The builder holds this object's address, so a RankList has to stay where it was constructed.
    rows.setBuilder([this](int index) { buildRow(index); });
}

sg2d::SGNode* RankList::fill(ui::UESurfaceNode* into, qv::UIScrollView* view, const std::string& templName,
                             std::vector<RankRow> entries, int64_t ownIndex) {
    // Building stops before the data it reads is cleared. If a check below then fails, nodes is
    // empty and row returns null for every index.
    rows.stop();
    nodes.clear();
    table.clear();
    surface = into;
    list = view;
    templ = templName;
    if (surface == nullptr || list == nullptr) return nullptr;
    ui::UEPFileNode* source = surface->findFileNode(templ);
    if (source == nullptr) {
        sg2d::SGLogWarning("RankingRows: the layout has no row template %s", templ.c_str());
        return nullptr;
    }
    ui::rank::emptyList(surface, list, templ);
    pitch = int(source->getContentSize().height);
    x = int(source->getPositionX());
    top = int(source->getPositionY());
    table = std::move(entries);
    // Must have its full size before the rows are reset and shown, since buildRow writes to nodes
    // by index.
    nodes.assign(table.size(), nullptr);
    rows.reset(list, int(table.size()), float(top), float(pitch));
    if (rows.rowCount() == 0) {
        list->updateContentBounds();
        return nullptr;
    }
    rows.showInView();
    // The own row may lie outside the view, so it is asked for by index here to give the caller a
    // node to scroll to.
    return ownIndex >= 0 && ownIndex < int64_t(table.size()) ? row(int(ownIndex)) : nullptr;
}

ui::UEPFileNode* RankList::row(int index) {
    if (index < 0 || size_t(index) >= nodes.size()) return nullptr;
    rows.build(index);
    // Still null when the template could not be cloned.
    return nodes[size_t(index)];
}

void RankList::buildRow(int index) {
    if (index < 0 || size_t(index) >= table.size()) return;
    // Rows are placed from the template's position: with top 100 and pitch 30, index 2 lies at y
    // 160.
    ui::UEPFileNode* made = buildRankRow(surface, templ, index, x, top + index * pitch, table[size_t(index)]);
    if (made == nullptr) return;
    nodes[size_t(index)] = made;
    list->addContent(made);
}

bool drawOwnRankLine(ui::UESurfaceNode* surface, const OwnRankLine& line) {
    qv::IniSimpleToolA ini;
    // A result other than 0 counts as failure, and then neither line is drawn, even for a ranked
    // player whose text does not use the file.
    if (surface == nullptr || ini.loadFile(kIni) != 0) return false;
    ui::rank::OwnPlaceLine own;
    own.text = items::text(UITextLookup::kWarning, kOwnRankText);
    own.ranked = !line.rankText.empty();
    own.fontSize = float(line.fontSize);
    if (own.ranked) {
        own.text += line.rankText;
        // Set only when ranked, so an unranked line carries no link name; its text ends with the
        // ini value if there is one.
        own.linkName = line.linkName;
    } else if (const char* value = ini.GetValue(kIniSection, kIniNotRanked, nullptr)) {
        own.text += value;
    }
    ui::rank::drawOwnPlaceLine(surface, own);
    if (ui::UEPLabel* figure = surface->findLabel("paihang2")) {
        figure->setText(
            qv::formatPlaceholders("{0%s}{1%d}", items::text(UITextLookup::kWarning, line.figureText), line.figure));
    }
    return true;
}

}  // namespace quorvel::pvp
