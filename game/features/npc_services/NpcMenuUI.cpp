/*
 * Builds the NPC dialog in one pass: create makes the object, build picks one of two layouts, and
 * fillRanking and fillRows write the data into named components of the loaded surface. Mission,
 * topic and entry rows share one row counter and one running y, so the order of the three loops is
 * the order on screen. Each row's button gets a name and an index tag, and a click is handed to
 * the listener with the name and the component. The dialog data itself is not kept.
 */
#include "game/features/npc_services/NpcMenuUI.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/GameUtils.h"
#include "game/ui/hud/NpcDialogSupport.h"
#include "game/features/npc_services/NpcEntries.h"
#include "game/net/NpcReplies.h"
#include "game/net/NpcMissionList.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/Npc.h"

namespace quorvel {

namespace {

constexpr int kTextCountForKind2 = 72;  // table 0
constexpr int kTextNoCount = 56;        // table 2
constexpr int kWorshipLabel = 50;
constexpr int kWorshipSuffix = 57;
constexpr uint8_t kRankKindTwo = 2;
constexpr float kTeleportX = -5.0f;

// A null row, or a row without a b3 label, is left as it is. With white false the colour from the
// layout stays, which is how mission rows differ from topic and entry rows.
void setLabel(qv_uiedit::UEComponent* row, const std::string& text, bool white) {
    auto* b3 = row != nullptr ? dynamic_cast<ui::UEPLabel*>(row->findChildByName("b3", true)) : nullptr;
    if (b3 == nullptr) return;
    if (white) b3->setTextColor(qv::QVColor4F{1, 1, 1, 1});
    b3->setText(text);
}

// The teleport code is tested first, so the signed check below cannot swallow it. Other codes from
// 1 to 127 go to createMapIcon; 200, for example, reads as -56 and adds nothing.
void addEntryIcon(qv_uiedit::UEComponent* row, Npc* npc, uint8_t code) {
    auto* b2 = row != nullptr ? row->findChildByName("b2", true) : nullptr;
    if (b2 == nullptr) return;
    if (code == kNpcTeleportIcon) {
        if (npc != nullptr) npc->addTeleportMarker(b2, sg2d::SGPoint(kTeleportX, 0));
        return;
    }
    // Codes that read as a signed byte below 1 have no icon.
    if (int8_t(code) < 1) return;
    if (qv::UICompoment* icon = createMapIcon(int8_t(code))) b2->addChild(icon);
}

}  // namespace

// The listener is set before build. On failure the object is deleted by hand, as it is not yet
// autoreleased; on success the caller has to add it to a parent to keep it.
NpcMenuUI* NpcMenuUI::create(Npc* npc, const NpcDialogData& data, ui::UECompTouchListener* listener) {
    auto* w = new NpcMenuUI();
    w->listener = listener;
    if (!w->init() || !w->build(npc, data)) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool NpcMenuUI::build(Npc* npc, const NpcDialogData& data) {
    setContentSize(ui::getVisibleSize());
    const bool hasMissions = data.missions != nullptr && !data.missions->missions.empty();
    // An empty mission list does not ask for the full layout, but a topics object does, even when
    // it holds no topics.
    full = !data.entryLabels.empty() || hasMissions || data.topics != nullptr;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, full ? kFullLayout : kTalkLayout, "NpcMenuUI");
    if (surface == nullptr) return false;
    npcdialog::showHead(surface, npc);
    const bool ranked = npc != nullptr && npc->getRankKind() != 0;
    std::string talk = data.talkText;
    // A ranked NPC's own talk text is replaced in both layouts: by an empty string in the full
    // one, where the ranking panel is filled instead, and by kRankingTalk in the talk-only one.
    if (ranked) talk = full ? std::string() : std::string(kRankingTalk);
    npcdialog::showTalk(surface->findCanvas("neirong"), talk, kTalkSize);
    // The talk-only dialog stops here, so its row counts stay 0.
    if (!full) return true;
    if (ranked) fillRanking(npc, data.ranking);
    fillRows(npc, data);
    return true;
}

// Called by build for a ranked NPC alone, so npc is not null here. Without ranking data both
// numbers read as 0: x2 shows 0 and x4 shows a text chosen by the rank kind.
void NpcMenuUI::fillRanking(Npc* npc, const NpcRankingInfo* ranking) {
    if (qv_uiedit::UEComponent* panel = surface->findComponent("xianhua")) panel->setVisible(true);
    const uint32_t value = ranking != nullptr ? ranking->shownValue : 0;
    const uint8_t count = ranking != nullptr ? ranking->shownCount : 0;
    if (ui::UEPLabel* x2 = surface->findLabel("x2")) x2->setText(std::to_string(value));
    if (ui::UEPLabel* x4 = surface->findLabel("x4")) {
        if (count != 0) {
            x4->setText(std::to_string(count));
        } else if (npc->getRankKind() == kRankKindTwo) {
            x4->setText(UITextLookup::get(UITextLookup::kMenu, kTextCountForKind2));
        } else {
            x4->setText(UITextLookup::get(UITextLookup::kNpcMenu, kTextNoCount));
        }
    }
}

void NpcMenuUI::fillRows(Npc* npc, const NpcDialogData& data) {
    ui::UEPScrollPan* list = surface->findScrollPan("gongneng");
    qv_uiedit::UEComponent* templ = surface->findComponent(npcdialog::kRowName);
    // The height test also guards the division below against a template of height 0.
    if (list == nullptr || templ == nullptr || templ->getHeight() <= 0) {
        sg2d::SGLogWarning("NpcMenuUI: %s has no row list", kFullLayout);
        return;
    }
    qv::UIScrollView* view = list->getScrollView();
    // Whole rows only: a list 250 high with a template 60 high gives 4.
    visibleRows = int(unsigned(list->getHeight()) / unsigned(templ->getHeight()));
    const float x = templ->getPositionX();
    // The template fills the first place, so copies start one template height down: at height 60
    // they stand at 60, 120 and 180.
    float y = float(templ->getHeight());
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    int n = 0;
    // Row 0 is the template itself; each further row is a copy stacked below.
    auto nextRow = [&]() -> qv_uiedit::UEComponent* {
        if (n++ == 0) return templ;
        qv_uiedit::UEComponent* row = decoder->cloneComponent(surface, npcdialog::kRowName, 0);
        if (row == nullptr || view == nullptr) return nullptr;
        row->setPosition(sg2d::SGPoint(x, y));
        view->addContent(row);
        // y moves on only after a row was really added, so a failed copy leaves no gap in the
        // list.
        y += float(row->getHeight());
        return row;
    };
    // The tag is the index within the row's own list. Mission 0 and topic 0 both have tag 0; the
    // name tells them apart.
    const auto named = [](qv_uiedit::UEComponent* row, const std::string& name, int tag) {
        if (qv_uiedit::UEComponent* b1 = row->findChildByName("b1", true)) {
            b1->setName(name);
            b1->setTag(tag);
        }
    };
    if (data.missions != nullptr) {
        for (size_t i = 0; i < data.missions->missions.size(); ++i) {
            qv_uiedit::UEComponent* row = nextRow();
            if (row == nullptr) continue;
            setLabel(row, data.missions->missions[i].name, false);
            named(row, "task", int(i));
        }
    }
    if (data.topics != nullptr) {
        for (size_t i = 0; i < data.topics->topics.size(); ++i) {
            qv_uiedit::UEComponent* row = nextRow();
            if (row == nullptr) continue;
            setLabel(row, data.topics->topics[i].text, true);
            npcdialog::addRowPicture(row, true);
            named(row, "questiontopic", int(i));
        }
    }
    const bool ranked = npc != nullptr && npc->getRankKind() != 0;
    const std::string worship = UITextLookup::get(UITextLookup::kNpcMenu, kWorshipLabel);
    for (size_t i = 0; i < data.entryLabels.size(); ++i) {
        qv_uiedit::UEComponent* row = nextRow();
        if (row == nullptr) continue;
        const std::string& label = data.entryLabels[i];
        std::string shown = label;
        // The suffix goes into the shown text alone. The button below is still named with the
        // plain label, so whoever handles the click compares against an unchanged name.
        if (ranked && label == worship) {
            shown += qv::formatPlaceholders("({0%s})", UITextLookup::get(UITextLookup::kNpcMenu, kWorshipSuffix));
        }
        setLabel(row, shown, true);
        // The icon list may be shorter than the label list; a missing code is passed as 0.
        addEntryIcon(row, npc, i < data.entryIcons.size() ? data.entryIcons[i] : 0);
        named(row, label, int(i));
    }
    rowCount = n;
    if (view != nullptr) view->updateContentBounds();
    // When all rows fit, the list has nothing to scroll and its elastic pull is turned off.
    if (rowCount <= visibleRows) list->setElasticity(false);
}

void NpcMenuUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (listener != nullptr) listener->onComponentClicked(name, component);
}

// Searches by the names fillRows gave the buttons. Gives null when no surface or no row list was
// loaded.
qv_uiedit::UEComponent* NpcMenuUI::findEntryButton(const std::string& name) {
    qv_uiedit::UEComponent* list = surface != nullptr ? surface->findComponent("gongneng") : nullptr;
    return list != nullptr ? list->findChildByName(name, true) : nullptr;
}

}  // namespace quorvel
