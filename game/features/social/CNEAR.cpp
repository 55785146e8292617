/*
 * Loads the page's surface, asks the server for the players around, and builds one row for each by
 * cloning a template component. init sends the request and registers for the reply; onReceived
 * decodes it, appends to `players` and hands over to buildRows, which calls fillRow for each
 * entry. A row's selection button carries the entry's index plus one as its tag, so `players` must
 * keep its order while rows are on show. The local player's nation, read once in init, later
 * decides both the text colour and the menu options.
 */
#include "game/features/social/CNEAR.h"

#include "game/core/LegionNotifyCenter.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/PublicConst.h"
#include "game/core/UserData.h"
#include "game/features/social/PlayerRows.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/world/Player.h"

namespace quorvel {

namespace {

// Registering, unregistering and the type check in onReceived share this one value, so they can't
// drift apart.
constexpr uint16_t kPlayers = NearbyPlayersResponse::kTypeField;
constexpr int kPageAxis = 2;
constexpr qv::QVColor4F kWhite = {1, 1, 1, 1};
constexpr qv::QVColor4F kRed = {1, 0, 0, 1};
// What a limited action menu accepts.
constexpr int kLimitedOptions[] = {1, 12, 25};
constexpr int kLegionInvite = 14;

}  // namespace

// For the same nation, with the right to invite, on map type 3 and not limited, the result is 0,
// 1, 25, 5, 3, 14, 2, 4, 27. For another nation on the same map it is 0, 1, 25, 23, 4, 27.
std::vector<int> CNEAR::playerOptions(bool sameNation, bool canInvite, uint8_t mapType, bool limited) {
    std::vector<int> options = {0, 1, 25};
    if (sameNation) {
        options.insert(options.end(), {5, 3});
        if (canInvite) options.push_back(kLegionInvite);
        options.push_back(2);
    } else {
        options.push_back(23);
    }
    options.push_back(4);
    if (mapType == kDuelMapType) options.push_back(27);
    if (limited) {
        // Runs last so that it filters the codes pushed above too, the duel option included. Of
        // the codes this method can push, only 1 and 25 survive; 12 is accepted but not pushed
        // here.
        std::erase_if(options, [](int o) { return std::find(std::begin(kLimitedOptions), std::end(kLimitedOptions), o) ==
                                                  std::end(kLimitedOptions); });
    }
    return options;
}

CNEAR* CNEAR::create() {
    return ui::inited(new CNEAR());
}

// The handler holds a plain pointer to the page, so it must be taken out before the page is gone.
CNEAR::~CNEAR() { SendHandler::removeListener(kPlayers, this); }

bool CNEAR::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "CNEAR");
    if (surface == nullptr) return false;
    // Touches no control takes go through to the frame below.
    ui::passTouchesThrough(surface);
    // Without a local player ownNation stays 0, and players of other nation numbers then count as
    // foreign.
    if (Player* own = Player::getLocalPlayer()) ownNation = int(own->getNation());
    listPane = surface->findScrollPan("nrk");
    listView = listPane != nullptr ? listPane->getScrollView() : nullptr;
    SendHandler::sendSocial220A();
    SendHandler::addListener(kPlayers, this);
    notice::startWaiting();
    return true;
}

void CNEAR::onReceived(NetPackage* packet) {
    // Comes before the checks, so a damaged reply also ends the wait that init started.
    notice::stopWaiting();
    if (packet == nullptr || packet->getType() != kPlayers) return;
    ui::UEPFileNode* templ = ui::rowTemplate(surface, "1");
    NearbyPlayersResponse reply;
    if (!reply.decode(packet)) {
        // A damaged list builds nothing; the template stays as the sign.
        sg2d::SGLogWarning("CNEAR: the nearby players reply is damaged, no rows");
        return;
    }
    const bool any = !reply.players.empty();
    players.insert(players.end(), reply.players.begin(), reply.players.end());
    // The row height is taken from the template, so without one the players are stored but no rows
    // are built.
    if (any && templ != nullptr) buildRows(int(templ->getContentSize().height), listView);
    if (templ != nullptr) templ->setVisible(false);
}

// Row i sits at y = i * h: with a height of 60 the third row starts at 120. The loop covers the
// whole of `players`, not just the entries of the latest reply.
void CNEAR::buildRows(int h, qv::UIScrollView* view) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (decoder == nullptr || view == nullptr) return;
    ui::UEPFileNode* last = nullptr;
    for (size_t i = 0; i < players.size(); ++i) {
        auto* row = dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, "1", int(i) + 1));
        // A failed clone ends the list here; rows already added stay, and `last` still names the
        // lowest of them.
        if (row == nullptr) break;
        row->setVisible(true);
        row->setPosition(sg2d::SGPoint(0, float(int(i) * h)));
        fillRow(row, players[i]);
        // Tags count from 1, and onComponentClicked takes the 1 off again, which lets it reject a
        // tag of 0 as no row.
        if (auto* select = ui::inRow<qv_uiedit::UEComponent>(row, "xuanzhong")) select->setTag(int(i) + 1);
        view->addContent(row);
        last = row;
    }
    social::closeRows(last);
}

// Texts and labels are paired by index, so the two arrays must keep the same order and length. A
// label missing from the layout is skipped.
void CNEAR::fillRow(ui::UEPFileNode* row, const NearbyPlayer& p) {
    const qv::QVColor4F colour = int(p.nation) == ownNation ? kWhite : kRed;
    showBadges(ui::inRow<ui::UEPCanvas>(row, "a"), p.badges);
    PublicConst* names = PublicConst::getInstance();
    const std::string texts[] = {p.name, names->getProfessionName(p.profession),
                                 qv::formatPlaceholders("{0%d}", int(p.level)), names->getNationName(p.nation)};
    const char* labels[] = {"1", "2", "3", "4"};
    for (int i = 0; i < 4; ++i) {
        if (auto* label = ui::inRow<ui::UEPLabel>(row, labels[i])) {
            label->setText(texts[i]);
            label->setTextColor(colour);
        }
    }
}

// Each of the lowest kBadges bits stands for one picture. With bits = 5 (binary 101), pictures 0
// and 2 are shown, the second starting where the first one's width ends. A picture that can't be
// made leaves no gap, since x moves on only after a badge is added.
void CNEAR::showBadges(ui::UEPCanvas* canvas, uint16_t bits) {
    if (canvas == nullptr) return;
    float x = 0;
    for (int k = 0; k < kBadges; ++k) {
        if ((bits >> k & 1) == 0) continue;
        const std::string path = qv::formatPlaceholders(kBadgePicture, k);
        sg2d::SGSprite* badge = ui::UIResourcesManage::createSprite(path.c_str());
        if (badge == nullptr) continue;
        // Anchored at the middle of its left edge, the sprite can take x as its left side, and the
        // vertical mirroring below turns about its own middle without shifting it.
        badge->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
        badge->setPosition(sg2d::SGPoint(x, float(canvas->getHeight()) / 2));
        badge->setScaleY(-1);
        canvas->addChild(badge);
        x += badge->getContentSize().width;
    }
}

void CNEAR::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "bt1") {
        if (listView != nullptr) listView->prevPage(kPageAxis, true);
    } else if (name == "bt2") {
        if (listView != nullptr) listView->nextPage(kPageAxis, true);
    } else if (name == "xuanzhong" && component != nullptr) {
        const int t = component->getTag();
        // The test for less than 1 comes first, so the cast to size_t sees only positive tags.
        if (t < 1 || size_t(t) > players.size()) return;
        const NearbyPlayer& p = players[size_t(t - 1)];
        // The touch position is relative to the component, while the menu is placed by a world
        // point.
        const sg2d::SGPoint point =
            component->convertToWorldSpace(sg2d::SGPoint(component->getTouchX(), component->getTouchY()));
        showPlayerMenu(p.roleId, p.name, p.nation, point, p.limited);
    }
}

// The menu source goes first in `numbers` and the option codes follow it: a limited player gives
// 6, 1, 25.
void CNEAR::showPlayerMenu(uint32_t roleId, const std::string& name, uint8_t nation, const sg2d::SGPoint& point,
                           uint8_t limited) {
    // With no user data the map type is 0, which leaves the duel option out.
    const uint8_t mapType = g_userData != nullptr ? g_userData->scene().sceneKind : 0;
    MenuArgs args;
    args.numbers.push_back(kMenuSource);
    for (int option : playerOptions(int(nation) == ownNation, canManageLegionMembers(), mapType, limited == 1)) {
        args.numbers.push_back(option);
    }
    // The menu acts on the player by name and role id, at the touch point.
    args.texts = {name, std::to_string(roleId), std::to_string(int(point.x)), std::to_string(int(point.y))};
    MenuOpeners::open(getMenuManage(), MenuOpeners::kFunctionMenu, args);
}

}  // namespace quorvel
