/*
 * Asks for the wedding halls on creation, builds a card for each hall that arrives and sends the
 * request to enter the one whose button is tapped. onReceived ends the wait and passes a list to
 * onHalls, which loads the layout once, appends to halls and has buildCards add cards for the new
 * entries only. Cards and buttons carry the hall's index plus one as their tag, and
 * onComponentClicked turns it back into an entry of halls, so entries must keep their order while
 * the window is open.
 */
#include "game/features/social/MarryHallUI.h"
#include "game/ui/SetUpMaker.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/UnitId.h"
#include "game/ui/Notices.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

constexpr uint16_t kListened[] = {WeddingHallsResponse::kTypeField, msg::marriage::kEnterHallReply};
// Table 6: "You enter the wedding hall."
constexpr int kEntered = 343;

}  // namespace

MarryHallUI* MarryHallUI::create() {
    return ui::SetUpMaker::setUpOrDrop(new MarryHallUI(), &MarryHallUI::init);
}

MarryHallUI::MarryHallUI() : listening(this, kListened) {}

MarryHallUI::~MarryHallUI() = default;

bool MarryHallUI::init() {
    SendHandler::sendMarriage7225();
    notice::startWaiting();
    return true;
}

void MarryHallUI::close() {
    requestClose();
}

void MarryHallUI::onReceived(NetPackage* packet) {
    notice::stopWaiting();
    if (packet == nullptr || isClosing()) return;
    switch (packet->getType()) {
        case WeddingHallsResponse::kTypeField:
            onHalls(packet);
            return;
        case msg::marriage::kEnterHallReply:
            if (notice::refused(packet)) return;
            sg2d::SGLog("MarryHallUI: the wedding hall let us in");
            notice::green(UITextLookup::kWarning, kEntered);
            return;
        default:
            return;
    }
}

void MarryHallUI::onHalls(NetPackage* packet) {
    ReplyHolder<WeddingHallsResponse> list = ui::answer<WeddingHallsResponse>(
        packet, WeddingHallsResponse::kTypeField, "MarryHallUI", "a damaged hall list, closing");
    // An unusable list closes the window even when cards from an earlier list are already up.
    if (!list) {
        close();
        return;
    }
    if (surface == nullptr) {
        surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "MarryHallUI");
        if (surface == nullptr) {
            close();
            return;
        }
        ui::hideWorldBehind(surface);
    }
    // The size before appending is the index of the first new hall: with three halls held and two
    // arriving, from is 3, and cards are made for indexes 3 and 4 while the first three stay
    // untouched.
    const size_t from = halls.size();
    for (WeddingHallsResponse::Hall& h : list->halls) halls.push_back(std::move(h));
    buildCards(from);
}

void MarryHallUI::buildCards(size_t from) {
    qv::UIScrollView* list = ui::scrollViewOf(surface, "gdk1");
    if (list == nullptr) {
        sg2d::SGLogWarning("MarryHallUI: the layout lacks its hall list");
        return;
    }
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    for (size_t i = from; i < halls.size(); ++i) {
        // The cast gives null for a failed clone as well as for a template of another type, and
        // that hall then gets no card. So cards can be shorter than halls, and an index into one
        // does not fit the other; the tag links them.
        auto* card = dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, kCard, int(i) + 1));
        if (card == nullptr) continue;
        const WeddingHallsResponse::Hall& hall = halls[i];
        card->setVisible(true);
        card->setTag(int(i) + 1);
        // Placed by hall index, so later lists continue the row: with cards 200 wide, index 3
        // starts at 600.
        card->setPosition(sg2d::SGPoint(float(i) * card->getContentSize().width, 0));
        list->addContent(card);
        // The button needs the number itself, because the tap handler reads the tag of the "b1"
        // component it is given, not that of the card around it.
        if (ui::UEPButton* enter = card->findButton("b1")) enter->setTag(int(i) + 1);
        ui::UESurfaceNode::setLabelText(card, "1", hall.first);
        ui::UESurfaceNode::setLabelText(card, "2", hall.second);
        ui::UESurfaceNode::setLabelText(card, "3", qv::formatPlaceholders(kSpan, hall.start, hall.end));
        cards.push_back(card);
    }
    list->updateContentBounds();
}

void MarryHallUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
    } else if (name == "b1" && component != nullptr) {
        const int t = component->getTag();
        // Tags count from 1, so tag 3 enters halls[2]. A tag of 0 or one past the list is turned
        // away before the subtraction below could reach outside halls.
        if (t < 1 || size_t(t) > halls.size()) return;
        SendHandler::sendMarriage7204(UnitId(halls[size_t(t) - 1].unitId.data()));
        notice::startWaiting();
    }
}

}  // namespace quorvel
