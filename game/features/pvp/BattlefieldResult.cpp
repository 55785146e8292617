/*
 * Turns the server's final report of a battlefield into a window: the packet is decoded, both
 * sides' tables are filled with rows cloned from a template in the layout, and then the outcome's
 * effect is started. The board stays hidden during this and appears when the effect ends, or at
 * once when there is no effect to wait for. The callback at the effect's end finds board and
 * effect by their tags, which is what joins the two halves. Clicks only ask the server to leave;
 * they do not close the window.
 */
#include "game/features/pvp/BattlefieldResult.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/PublicConst.h"
#include "game/features/pvp/PvpOutcome.h"
#include "game/features/pvp/PvpQueue.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/RowParts.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

constexpr const char* kRowTemplate = "3";
constexpr const char* kHiddenTemplate = "6";
constexpr float kFrameSeconds = 0.1f;
const qv::QVColor4F kOwnColour{23 / 255.0f, 232 / 255.0f, 251 / 255.0f, 1};
constexpr const char* kMvpEffect = "uieffect/mvp/output/mvp.xml";
constexpr float kMvpX = 30;

constexpr uint16_t kListened[] = {msg::battlefield::kResult};

// A row's value as the wire has it: profession, five counters, the change.
enum RowValue { kProfession = 0, kFirstCounter = 1, kChange = 6 };

// Gives the scroll view inside a named pane, with sideways scrolling off, or null when the layout
// has no such pane; fillSide then skips that side.
qv::UIScrollView* paneList(ui::UESurfaceNode* surface, const char* name) {
    ui::UEPScrollPan* pane = surface->findScrollPan(name);
    // The rows' labels share the panes' names ("2", "5"): the pane is looked
    // for by its kind too.
    if (pane == nullptr) pane = ui::childOfKind<ui::UEPScrollPan>(surface, name);
    qv::UIScrollView* view = pane != nullptr ? pane->getScrollView() : nullptr;
    if (view != nullptr) view->scrollX = false;
    return view;
}

// A null colour keeps the layout's own. A missing name or a component of another kind fails the
// cast and is passed over, so one text is lost and not the row.
void setRowLabel(qv_uiedit::UEComponent* row, const std::string& name, const std::string& text,
                 const qv::QVColor4F* colour) {
    auto* label = dynamic_cast<ui::UEPLabel*>(row->findChildByName(name, true));
    if (label == nullptr) return;
    if (colour != nullptr) label->setTextColor(*colour);
    label->setText(text);
}

}  // namespace

// The listener table is the last member declared, so it is destroyed first, while the other
// members still exist.
BattlefieldResult::BattlefieldResult() : listening(this, kListened) {}

BattlefieldResult::~BattlefieldResult() = default;

bool BattlefieldResult::init() {
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "BattlefieldResult");
    if (surface == nullptr) return false;
    // Hidden until the outcome's effect has played.
    surface->setTag(kBoardTag);
    surface->setVisible(false);
    return true;
}

void BattlefieldResult::onReceived(NetPackage* packet) {
    // The wait ends before the decoding, so a damaged result does not leave the player waiting.
    GameMenu::stopWaiting();
    if (packet->getType() != msg::battlefield::kResult) return;
    ReplyHolder<BattlefieldResultResponse> result =
        decodeReply<BattlefieldResultResponse>(packet, BattlefieldResultResponse::kTypeField);
    if (!result) {
        sg2d::SGLogWarning("BattlefieldResult: a damaged result dropped");
        return;
    }
    showResult(*result);
}

void BattlefieldResult::playEffect(uint8_t result) {
    const pvp::Outcome* shown = pvp::outcome(result);
    if (shown == nullptr) {
        // Nothing to wait for: the board shows at once, so the player can leave.
        sg2d::SGLogWarning("BattlefieldResult: no outcome %d", int(result));
        surface->setVisible(true);
        return;
    }
    // The picture goes onto the still hidden board, so it is in place when onEffectEnd reveals it.
    pvp::showOutcomePicture(surface, shown);
    if (pvp::playOutcomeEffect(this, *shown, kEffectTag, 1, this,
                               simpleanimat_selector(BattlefieldResult::onEffectEnd)) == nullptr) {
        // Without its effect the board shows at once: the player must be able to leave.
        surface->setVisible(true);
    }
}

void BattlefieldResult::showResult(const BattlefieldResultResponse& response) {
    for (const char* name : {kRowTemplate, kHiddenTemplate}) {
        if (qv_uiedit::UEComponent* t = surface->findComponent(name)) t->setVisible(false);
    }
    firstList = paneList(surface, "2");
    secondList = paneList(surface, "5");
    // Outcome 1 puts the MVP mark on the first camp's first row, outcome 2 on the second camp's;
    // with another value neither side gets it.
    fillSide(response.firstCamp, firstList, kFirstRowTag, response.outcome == 1);
    fillSide(response.secondCamp, secondList, kSecondRowTag, response.outcome == 2);
    playEffect(response.outcome);
}

void BattlefieldResult::fillSide(const std::vector<BattlefieldResultResponse::BattlefieldResultRow>& side,
                                 qv::UIScrollView* list, int firstTag, bool mvpFirst) {
    if (list == nullptr) return;
    qv_uiedit::UEComponent* templ = surface->findComponent(kRowTemplate);
    const float h = templ != nullptr ? float(templ->getHeight()) : 0;
    const float x = templ != nullptr ? templ->getPositionX() : 0;
    float y = 0;
    for (size_t i = 0; i < side.size(); ++i) {
        qv_uiedit::UEComponent* row = addFighterRow(side[i], firstTag + int(i), mvpFirst && i == 0);
        // A failed clone leaves no gap, as y moves on only after a placed row. With a template 40
        // high, rows 0, 1 and 2 stand at y 0, 40 and 80; if row 1 fails, row 2 takes 40.
        if (row == nullptr) continue;
        row->setPosition(sg2d::SGPoint(x, y));
        list->addContent(row);
        y += h;
    }
    list->updateContentBounds();
}

qv_uiedit::UEComponent* BattlefieldResult::addFighterRow(const BattlefieldResultResponse::BattlefieldResultRow& f,
                                                         int tag, bool isMvp) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv_uiedit::UEComponent* row = decoder != nullptr ? decoder->cloneComponent(surface, kRowTemplate, tag) : nullptr;
    if (row == nullptr) return nullptr;
    // The template itself was hidden by showResult, so the row is switched on explicitly.
    row->setVisible(true);
    User* own = pvp::ownUser();
    // The own row is recognised by name; without an own user no row counts as own.
    const bool mine = own != nullptr && own->getName() == f.name;
    const qv::QVColor4F* colour = mine ? &kOwnColour : nullptr;
    if (qv_uiedit::UEComponent* mark = row->findChildByName("9", true)) mark->setVisible(mine);
    setRowLabel(row, "1", f.name, colour);
    // Only the low byte is used, read as signed: 0x0103 gives profession 3.
    setRowLabel(row, "2", PublicConst::getInstance()->getProfessionName(int8_t(f.values[kProfession] & 0xFF)), colour);
    // Values 1 to 5 go to the labels "3" to "7"; value 6, the change, follows in label "8".
    for (int k = 0; k < 5; ++k) {
        setRowLabel(row, std::to_string(3 + k), qv::formatPlaceholders("{0%d}", int(f.values[kFirstCounter + k])),
                    colour);
    }
    pvp::showChange(dynamic_cast<ui::UEPLabel*>(row->findChildByName("8", true)), int32_t(f.values[kChange]));
    if (isMvp) {
        if (ui::SimpleAnimat* mvp = ui::SimpleAnimat::createFromFile(kMvpEffect, "mvp")) {
            mvp->setLoopForever(true);
            mvp->setFrameInterval(kFrameSeconds);
            mvp->play(true);
            mvp->setPosition(sg2d::SGPoint(kMvpX, float(row->getHeight()) * 0.5f));
            row->addChild(mvp);
        }
    }
    return row;
}

void BattlefieldResult::onEffectEnd(ui::SimpleAnimat*) {
    // Relies on the tag that init gave the surface; without it the board would stay hidden after
    // the effect.
    if (sg2d::SGNode* board = getChildByTag(kBoardTag)) board->setVisible(true);
    removeChildByTag(kEffectTag, true);
}

void BattlefieldResult::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close" || name == "b4") SendHandler::sendBattlefield5C0F();
}

}  // namespace quorvel
