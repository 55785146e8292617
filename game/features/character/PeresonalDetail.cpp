/*
 * Writes one details reply into a fixed set of labels, driven by a table, so a changed row is a
 * change to kRows and not to the code. create calls fill only after init has succeeded, because
 * fill writes into the surface that init loads. The reply is read once and no pointer to it is
 * kept.
 */
#include "game/features/character/PeresonalDetail.h"

#include "game/features/character/CharacterRules.h"
#include "game/features/character/CharacterSupport.h"
#include "game/net/PersonalDetailResponse.h"
#include "game/ui/LabelText.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

enum class RowKind { Decimal, Pair, Percent };

struct Row {
    const char* label;
    RowKind kind;
    int value;  // 1-based; a pair also shows the next one
};

// Labels and value numbers part after row "5", because a pair uses up two values: row "6" takes 7
// and 8, so row "7" starts at 9. The twenty rows cover values 1 to 22.
constexpr Row kRows[] = {
    {"1", RowKind::Decimal, 1},   {"2", RowKind::Decimal, 2},   {"3", RowKind::Decimal, 3},
    {"4", RowKind::Decimal, 4},   {"5", RowKind::Pair, 5},      {"6", RowKind::Pair, 7},
    {"7", RowKind::Percent, 9},   {"8", RowKind::Percent, 10},  {"9", RowKind::Percent, 11},
    {"10", RowKind::Percent, 12}, {"11", RowKind::Percent, 13}, {"12", RowKind::Decimal, 14},
    {"13", RowKind::Decimal, 15}, {"14", RowKind::Percent, 16}, {"15", RowKind::Percent, 17},
    {"16", RowKind::Percent, 18}, {"17", RowKind::Percent, 19}, {"18", RowKind::Percent, 20},
    {"19", RowKind::Percent, 21}, {"20", RowKind::Decimal, 22},
};

}  // namespace

PeresonalDetail* PeresonalDetail::create(const PersonalDetailResponse* reply) {
    if (reply == nullptr) return nullptr;
    auto* window = ui::inited(new PeresonalDetail());
    if (window == nullptr) return nullptr;
    window->fill(*reply);
    return window;
}

bool PeresonalDetail::init() {
    setupWindow(true, ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "PeresonalDetail");
    return surface != nullptr;
}

void PeresonalDetail::fill(const PersonalDetailResponse& reply) {
    for (const Row& row : kRows) {
        const uint32_t v = reply.getValue(size_t(row.value));
        std::string text;
        switch (row.kind) {
            case RowKind::Decimal: text = character::signedText(v); break;
            // Values 120 and 180 read "120-180". The second number is the value after the row's
            // own, so a pair may not start at the last value.
            case RowKind::Pair:
                text = character::signedText(v) + "-" + character::signedText(reply.getValue(size_t(row.value) + 1));
                break;
            case RowKind::Percent: text = character::percentText(v); break;
        }
        ui::setText(surface, row.label, text);
    }
}

void PeresonalDetail::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") close();
}

}  // namespace quorvel
