#include "game/features/legion/LegionJoin.h"
#include "game/features/legion/LegionAnswer.h"

#include <algorithm>
#include <deque>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/legion/LegionTable.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/CloseChild.h"
#include "game/ui/ComboxTextInputArea.h"
#include "game/ui/GameFont.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

using namespace msg::legion;
const float kRed[4] = {1, 0, 0, 1};

// Every open preview would hear every preview and join reply, though each
// is meant for the preview that asked, and the server answers in the order
// it was asked. So one listener hands each reply to the oldest request of
// that kind still unanswered.
class Replies : public NetPackageListener {
public:
    void await(uint16_t type, LegionJoin* preview) {
        std::deque<LegionJoin*>& q = queue(type);
        if (q.empty()) SendHandler::addListener(type, this);
        q.push_back(preview);
    }
    // A preview that goes before its reply keeps its place, so that reply
    // is dropped rather than handed to the next preview; once no preview
    // waits, nothing is kept.
    void forget(LegionJoin* preview) {
        bool anyLeft = false;
        for (uint16_t type : {kLookReply, kJoined}) {
            for (LegionJoin*& waiting : queue(type)) {
                if (waiting == preview) waiting = nullptr;
                anyLeft = anyLeft || waiting != nullptr;
            }
        }
        if (anyLeft) return;
        for (uint16_t type : {kLookReply, kJoined}) {
            if (!queue(type).empty()) SendHandler::removeListener(type, this);
            queue(type).clear();
        }
    }
    void onReceived(NetPackage* packet) override {
        if (packet == nullptr) return;
        const uint16_t type = packet->getType();
        if (type != kLookReply && type != kJoined) return;
        std::deque<LegionJoin*>& q = queue(type);
        if (q.empty()) return;
        LegionJoin* preview = q.front();
        q.pop_front();
        if (q.empty()) SendHandler::removeListener(type, this);
        if (preview != nullptr) preview->onReceived(packet);
    }

private:
    std::deque<LegionJoin*>& queue(uint16_t type) { return type == kJoined ? joins : looks; }
    std::deque<LegionJoin*> looks;
    std::deque<LegionJoin*> joins;
};

Replies& replies() {
    static Replies* one = new Replies();  // lives for the run: previews die as late as the scene
    return *one;
}

}  // namespace

LegionJoin* LegionJoin::create(const UnitId& npc, const LegionRecord& r) {
    auto* p = new LegionJoin();
    p->npcId = npc;
    p->record = r;
    if (!p->init() || !p->build()) {
        p->release();
        return nullptr;
    }
    p->autorelease();
    replies().await(kLookReply, p);
    LLookRequest look(p->record.legionId);
    SendHandler::sendRequest(&look);
    return p;
}

LegionJoin::~LegionJoin() { replies().forget(this); }

bool LegionJoin::build() {
    setContentSize(ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionJoin");
    if (surface == nullptr) return false;
    if (ui::UEPTextInput* place = surface->findTextInput("srwz")) {
        place->setVisible(false);
        place->setTouchEnabled(false);
    }
    ui::UEPCanvas* canvas = surface->findCanvas("nrk");
    if (canvas == nullptr) {
        sg2d::SGLogWarning("LegionJoin: %s has no declaration panel", kLayout);
        return true;
    }
    const int w = canvas->getWidth(), h = canvas->getHeight();
    qv::UIScrollView* view = qv::UIScrollView::create(unsigned(std::max(w - 10, 1)), unsigned(std::max(h - 50, 1)));
    view->setPosition(sg2d::SGPoint(5, 40));
    canvas->addChild(view);
    area = ComboxTextInputArea::create(std::max(w - 10, 1), std::max(h - 10, 1), view);
    area->setTextStyle(kRed, ui::kGameFont, float(kTextSize), 0);
    area->setTouchEnabled(false);
    return true;
}

void LegionJoin::setOwner(LegionTable* table) { owner = table; }

void LegionJoin::requestJoin() {
    replies().await(kJoined, this);
    LJoinRequest join(record.legionId);
    SendHandler::sendRequest(&join);
}

std::string LegionJoin::labelText(const char* name) const {
    ui::UEPLabel* l = surface != nullptr ? surface->findLabel(name) : nullptr;
    return l != nullptr ? l->getText() : std::string();
}

void LegionJoin::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "sqjr") {
        requestJoin();
    } else if (name == "close") {
        CloseChild::closeLater(this, 0, nullptr, true);
    }
}

void LegionJoin::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    if (packet->getType() == kLookReply) onLook(packet);
    if (packet->getType() == kJoined) onJoinReply(packet);
}

void LegionJoin::onLook(NetPackage* packet) {
    ReplyHolder<LLookResponse> r(new LLookResponse());
    if (!legion::answerTaken(*r, packet)) return;  // logged and told; the panel stays as it is
    const std::string texts[] = {r->record.name, r->record.secondText, qv::intToString(r->record.level),
                                 qv::intToString(r->record.memberCount)};
    const char* labels[] = {"1", "2", "3", "4"};
    for (int i = 0; i < 4; ++i) {
        if (ui::UEPLabel* l = surface->findLabel(labels[i])) l->setText(texts[i]);
    }
    if (area != nullptr) area->setText(r->record.declaration);
}

void LegionJoin::onJoinReply(NetPackage* packet) {
    ReplyHolder<LegionPlainResponse> r(new LegionPlainResponse(kJoined));
    if (!legion::answerTaken(*r, packet)) return;
    if (owner == nullptr) return;
    // A join at once closes the window stack, the list and this preview
    // with it: both stay alive until the call is over.
    LegionTable* table = owner;
    retain();
    table->retain();
    table->onJoined(record);
    table->release();
    release();
}

}  // namespace quorvel
