/*
 * Lets the player choose a caravan route and an escort, then sends the start request. init loads
 * the layout and asks for the routes; onReceived stores them and drawCards lays out one card each.
 * A card's tag is its index in routes, which clickCard uses to remember and draw the choice.
 * setEscortName records the escort from outside, and the "ksps" button sends the remembered index
 * and name together and closes the window.
 */
#include "game/features/activities/RunBusinessUI.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/GameUtils.h"
#include "game/features/activities/CaravanRules.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WaitedRequest.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

namespace {

constexpr uint16_t kRoutes = msg::caravan::kRoutesReply;
constexpr int kCardPictureTag = 1;
constexpr int kMinutes = 1;
constexpr int kDescriptionRgb = 0x3D84DC;
const float kBlack[4] = {0, 0, 0, 1};

// The window created last. This pointer does not own it; the destructor clears it.
RunBusinessUI* s_current = nullptr;

// Puts a fixed ff in front of six hex digits: 0x3D84DC becomes ff3d84dc. The mask limits the value
// to 24 bits, so the result always has 8 characters and fits the buffer.
std::string colourHex(int rgb) {
    char out[16];
    std::snprintf(out, sizeof out, "ff%06x", unsigned(rgb) & 0xFFFFFFu);
    return out;
}

}  // namespace

RunBusinessUI* RunBusinessUI::create() {
    auto* w = new RunBusinessUI();
    // Set before init runs, so getCurrent already answers with this window during its set-up.
    s_current = w;
    return ui::SetUpMaker::setUpKept(w, &RunBusinessUI::init);
}

// Listening starts in the constructor, ahead of the request in init, so the answer cannot come
// before there is a listener. The destructor takes it off again.
RunBusinessUI::RunBusinessUI() { SendHandler::addListener(kRoutes, this); }

RunBusinessUI::~RunBusinessUI() {
    // Clears the pointer only if it is still this window's. When a newer window was created before
    // this one is destroyed, the pointer belongs to that one and must stay.
    if (s_current == this) s_current = nullptr;
    SendHandler::removeListener(kRoutes, this);
}

RunBusinessUI* RunBusinessUI::getCurrent() { return s_current; }

bool RunBusinessUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "RunBusinessUI");
    ui::hideWorldBehind(surface);
    ui::sendWaited(StartRunBusinessInfoRequset());
    return true;
}

// A damaged list leaves routes and cards untouched and the window open, but the wait ends either
// way.
void RunBusinessUI::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != kRoutes) return;
    ReplyHolder<StartRunBusinessInfoResponse> reply = ui::answer<StartRunBusinessInfoResponse>(
        packet, StartRunBusinessInfoResponse::kTypeField, "RunBusinessUI", "a damaged route list");
    if (reply) {
        routes = std::move(reply->routes);
        drawCards();
    }
    notice::stopWaiting();
}

sg2d::SGNode* RunBusinessUI::card(int index) const {
    qv::UIScrollView* view = ui::scrollViewOf(surface, "nk");
    // Card 0 is the layout's own component "1", which is not looked up as scroll content; the
    // cards from 1 on are clones found in the view by tag.
    if (index == 0) return surface != nullptr ? surface->findComponent("1") : nullptr;
    return view != nullptr ? view->getContentByTag(index) : nullptr;
}

// Replaces whatever the node holds under this tag, so it can be called repeatedly for one card.
// The old picture is removed first, so a path that yields no sprite leaves the place empty.
void RunBusinessUI::putPicture(sg2d::SGNode* on, const std::string& path, int tag) {
    if (on == nullptr) return;
    on->removeChildByTag(tag, true);
    sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str());
    if (picture == nullptr) return;
    picture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    picture->setPosition(sg2d::SGPoint(float(int(on->getContentSize().width / 2)),
                                       float(int(on->getContentSize().height / 2))));
    picture->setScaleY(-1);
    // The tag is also the drawing order, so of two pictures on one card the one with the higher
    // tag lies on top.
    on->addChild(picture, tag, tag);
}

void RunBusinessUI::drawCards() {
    qv::UIScrollView* view = ui::scrollViewOf(surface, "nk");
    qv_uiedit::UEComponent* templ = surface != nullptr ? surface->findComponent("1") : nullptr;
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (routes.empty() || view == nullptr || templ == nullptr || decoder == nullptr) return;
    templ->setVisible(true);
    const int y = int(templ->getPositionY());
    for (size_t i = 0; i < routes.size(); ++i) {
        const int w = int(templ->getContentSize().width);
        // The first route reuses the template itself, and clones are made from the second on.
        // Three routes therefore need two clones.
        qv_uiedit::UEComponent* one = templ;
        if (i > 0) {
            // Takes out the card an earlier reply left under this index, so a repeated list does
            // not put two cards in one place.
            view->removeContentByTag(int(i), true);
            one = decoder->cloneComponent(surface, "1", int(i) + 1);
            if (one == nullptr) continue;
            view->addContent(one);
        }
        putPicture(one, qv::formatPlaceholders(kCardPicture, int(i)), kCardPictureTag);
        putPicture(one, qv::formatPlaceholders(kMapPicture, int(routes[i].id)), kMapPictureTag);
        // clickCard and card both depend on this tag being the route's index. It is set on the
        // template too, which makes it 0 there.
        one->setTag(int(i));
        // Cards stand side by side at the template's height: with a width of 200 and a gap of 10,
        // card 2 would start at 420.
        one->setPosition(sg2d::SGPoint(float(int(i) * (w + kCardGap)), float(y)));
    }
    view->updateContentBounds();
    select(0);
}

// Draws route k into the reward, time and description fields and marks its card. It leaves
// selectedIndex alone; clickCard is what sets that.
void RunBusinessUI::select(int k) {
    if (k < 0 || size_t(k) >= routes.size() || surface == nullptr) return;
    const RunBusinessRoute& route = routes[size_t(k)];
    ui::setLabel(surface->findLabel("jb"), route.rewardText, ui::kGreen);
    ui::setLabel(surface->findLabel("sj"), formatDuration(int32_t(route.seconds), kMinutes), ui::kGreen);
    if (qv_uiedit::UEComponent* pane = surface->findComponent("zqyx")) {
        // The description is rebuilt for each choice, so the previous text has to go first.
        pane->removeAllChildrenWithCleanup(true);
        if (TextShow* text = TextShow::create(int(pane->getContentSize().width), 0, kBlack)) {
            const int left = 0;
            const std::string markup =
                "<f color=\"" + colourHex(kDescriptionRgb) + "\">" + route.description + "</f>";
            text->appendXml(markup.c_str(), &left);
            pane->addChild(text);
        }
    }
    // The marked picture of a route is numbered one below its plain one: a route with id 4 shows
    // picture 4 normally and picture 3 when chosen.
    putPicture(card(k), qv::formatPlaceholders(kMapPicture, int(route.id) - 1), kMapPictureTag);
}

void RunBusinessUI::clickCard(int k) {
    // The tag is the card's own: a card no route stands behind selects nothing.
    if (k < 0 || size_t(k) >= routes.size()) return;
    selectedIndex = k;
    select(k);
    const uint32_t chosen = routes[size_t(k)].id;
    // select marks the new card but does not unmark the old one, so each card is drawn again here.
    // With ids 2, 4 and 6 and the second chosen, the pictures become 2, 3 and 6.
    for (size_t i = 0; i < routes.size(); ++i) {
        const int id = int(routes[i].id);
        putPicture(card(int(i)), qv::formatPlaceholders(kMapPicture, routes[i].id == chosen ? id - 1 : id),
                   kMapPictureTag);
    }
}

void RunBusinessUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "1") {
        if (component != nullptr) clickCard(component->getTag());
    } else if (name == "close") {
        close();
    } else if (name == "ksps") {
        // What is sent is the position in the list, cut to one byte, not the route's id. The
        // escort name is empty if none was set.
        ui::sendWaited(StartRunBusinessRequset(uint8_t(selectedIndex & 0xFF), escortName));
        close();
    } else if (name == "yqhs") {
        // The new list is made before the old one is removed, so a failure leaves the old one in
        // place. The shared tag keeps it to one list at a time.
        if (MenuController* members = MenuOpeners::make(kLegionMembers, MenuArgs({0, 0}))) {
            removeChildByTag(kLegionListTag, true);
            addChild(members, 0, kLegionListTag);
        }
    }
}

// Stores the name for the start request and shows it centred in the box. An empty name is stored
// too but leaves the shown text as it was; in both cases the member list is taken down.
void RunBusinessUI::setEscortName(const std::string& name) {
    escortName = name;
    qv_uiedit::UEComponent* box = surface != nullptr ? surface->findComponent("xk") : nullptr;
    if (!name.empty() && surface != nullptr) {
        if (qv_uiedit::UEComponent* none = surface->findComponent("whs")) none->setVisible(false);
        // The name is another player's: it may not open a tag of its own.
        const std::string markup = "<a>" + qv::escapeMarkup(name) + "</a>";
        const int centre = 1;
        // The text object is created for the first name and found again by its tag afterwards. It
        // is then cleared before the new name is added, or the names would run together.
        auto* shown = box != nullptr ? dynamic_cast<TextShow*>(box->getChildByTag(kEscortTag)) : nullptr;
        if (shown == nullptr && box != nullptr) {
            shown = TextShow::create(int(box->getContentSize().width), 0, kBlack);
            if (shown != nullptr) {
                shown->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
                shown->setPosition(
                    sg2d::SGPoint(box->getContentSize().width / 2, box->getContentSize().height / 2));
                box->addChild(shown, 0, kEscortTag);
            }
        } else if (shown != nullptr) {
            shown->clear();
        }
        if (shown != nullptr) shown->appendXml(markup.c_str(), &centre);
    }
    removeChildByTag(kLegionListTag, true);
}

}  // namespace quorvel
