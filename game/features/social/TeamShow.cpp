/*
 * Fills up to three numbered heads on a borrowed surface from the team records in the store.
 * refresh() is the full path: it hides the heads, then draws the other mates and after them the
 * robot mates, with findHead() choosing a number and paint() filling that head's nodes. Changes to
 * a mate take the same path without the right to claim a free head, so they repaint only what is
 * already shown. A touch runs the other way, from head to role id to stored record, and opens the
 * popup whose actions come back to actionPerformed().
 */
#include "game/features/social/TeamShow.h"

#include <cmath>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/UserData.h"
#include "game/features/social/FunctionMenu.h"
#include "game/features/social/Team.h"
#include "game/features/social/TeamMenu.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Player.h"

namespace quorvel {

namespace {

TeamShow* s_heads = nullptr;

// The offline word stands on the level's row, right of the level number:
// over the face it hid whose head it was (from the box's top-left corner).
constexpr sg2d::SGPoint kOfflineAt{137, 9};
// Replaces the -1 that picture() sets, so the mark stays flipped and is drawn at 0.6 of its
// height.
constexpr float kLeaderScaleY = -0.6f;
constexpr sg2d::SGPoint kLeaderAt{-9, 4};

std::string named(const char* stem, int n) { return std::string(stem) + std::to_string(n); }

Team* storedTeam() { return g_userData != nullptr ? dynamic_cast<Team*>(g_userData->getTeam()) : nullptr; }

BotTeam* storedBots() { return g_userData != nullptr ? dynamic_cast<BotTeam*>(g_userData->getTeamExtra()) : nullptr; }

// 0 while there is no local player; refresh() then leaves out no mate unless its role id is 0.
uint32_t ownRoleId() {
    Player* own = Player::getLocalPlayer();
    return own != nullptr ? uint32_t(own->getRoleId()) : 0;
}

sg2d::SGSprite* picture(const std::string& path) {
    sg2d::SGSprite* s = ui::UIResourcesManage::createSprite(path.c_str());
    if (s != nullptr) s->setScaleY(-1);
    return s;
}

}  // namespace

// The cast gives null for an id not found as well as for a unit that is not a Player, so callers
// need a single test.
Player* TeamShow::findPlayerByRoleId(uint32_t roleId) {
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    return world != nullptr ? dynamic_cast<Player*>(world->findUnitById(int(roleId))) : nullptr;
}

// A visible canvas is what marks a head as taken. forget() alone does not free it, which is why
// clearAll() also hides the canvas.
bool TeamShowItem::inUse() const { return canvas != nullptr && canvas->isVisible(); }

TeamShow* TeamShow::getInstance() { return s_heads; }

TeamShow::TeamShow(ui::UESurfaceNode* s) : surface(s) { s_heads = this; }

TeamShow::~TeamShow() {
    // If a newer instance has taken the slot, its pointer must survive this destructor.
    if (s_heads == this) s_heads = nullptr;
}

TeamShow* TeamShow::create(ui::UESurfaceNode* surface) {
    auto* heads = new TeamShow(surface);
    for (int n = 1; n <= kHeads; ++n) {
        // A head without its node is still made, with a null canvas, so that index n - 1 stays
        // head n; findHead() passes over it.
        ui::UEPCanvas* canvas = surface != nullptr ? surface->findCanvas(named("nk", n)) : nullptr;
        heads->heads.push_back(std::make_unique<TeamShowItem>(uint8_t(n), canvas));
    }
    heads->refresh();
    return heads;
}

// Linear in the hit points: 50 of 200 gives 96 * 50 / 200 = 24. The product is taken in float, so
// large values do not wrap, and 300 of 200 gives 144, which is cut to 96.
float TeamShow::barWidth(uint32_t hp, uint32_t maxHp) {
    if (maxHp == 0) return 0;
    const float w = kBarWidth * float(hp) / float(maxHp);
    return w > kBarWidth ? kBarWidth : w;
}

void TeamShow::setHeadsVisible(bool shown) {
    if (surface == nullptr) return;
    if (ui::UEPCanvas* all = surface->findCanvas("nrk")) all->setVisible(shown);
}

void TeamShow::clearAll() {
    // A head forgets its id only: the record it showed may be gone already.
    for (auto& h : heads) {
        h->forget();
        if (h->canvas != nullptr) h->canvas->setVisible(false);
    }
}

// The drawing order decides who gets a head: with two other mates and two robot mates, heads 1 and
// 2 show the mates, head 3 the first robot mate, and the last one finds no head and is left out.
void TeamShow::refresh() {
    clearAll();
    if (Team* team = storedTeam()) {
        const uint32_t own = ownRoleId();
        for (const TeamMate* m : team->getMates()) {
            if (m->roleId != own) drawMate(*m, true);
        }
    }
    if (BotTeam* bots = storedBots()) {
        for (const BotTeamMate* b : bots->getMates()) drawBotMate(*b, true);
    }
}

int TeamShow::findHead(const TeamMate* mate, const BotTeamMate* bot, bool assign) {
    for (auto& h : heads) {
        if (h->canvas == nullptr) continue;
        if (h->inUse()) {
            if (mate != nullptr && h->shows == TeamShowItem::kMate && h->roleId == mate->roleId) return h->number;
            if (bot != nullptr && h->shows == TeamShowItem::kBotMate && h->unitId == bot->unitId) return h->number;
            continue;
        }
        // Heads are taken from the front and freed only all together by clearAll(), so no head
        // after the first free one can show this record and the search may stop.
        if (!assign) return 0;
        if (mate != nullptr) {
            // The claim counts only once paint() makes the canvas visible, so paint() has to
            // follow before the next search.
            h->shows = TeamShowItem::kMate;
            h->roleId = mate->roleId;
        } else if (bot != nullptr) {
            h->shows = TeamShowItem::kBotMate;
            h->unitId = bot->unitId;
        } else {
            return 0;
        }
        return h->number;
    }
    return 0;
}

void TeamShow::onMateAdded(const TeamMate& mate) {
    if (mate.roleId != ownRoleId()) drawMate(mate, true);
}

void TeamShow::drawMate(const TeamMate& m, bool assign) {
    const int n = findHead(&m, nullptr, assign);
    if (n == 0) return;
    // An offline mate gets an empty bar whatever hit points the record holds.
    paint(n, m.profession, m.level, m.name, m.isOnline ? barWidth(m.hp, m.max_hp) : 0, !m.isOnline, m.leader);
}

void TeamShow::drawBotMate(const BotTeamMate& b, bool assign) {
    const int n = findHead(nullptr, &b, assign);
    if (n == 0) return;
    paint(n, b.profession, b.level, b.name, barWidth(b.hp, b.maxHp), false, false);
}

// n must come from findHead(): that ensures a number from 1 to 3 with a canvas, and so a surface,
// none of which is tested here.
void TeamShow::paint(int n, int profession, int level, const std::string& name, float bar, bool offline,
                     bool leader) {
    TeamShowItem& h = *heads[size_t(n - 1)];
    h.canvas->setVisible(true);
    if (ui::UEPImageBox* box = surface->findImageBox(named("touxiang", n))) {
        // Face, overlay and mark are built anew on each paint, so the overlay of a mate who has
        // come back online goes away here.
        box->removeAllChildrenWithCleanup(true);
        const float w = box->getContentSize().width, hh = box->getContentSize().height;
        if (sg2d::SGSprite* face = picture(qv::formatPlaceholders(kProfession, profession))) {
            face->setPosition(sg2d::SGPoint(w * 0.5f, hh * 0.5f));
            box->addChild(face);
        }
        if (offline) {
            if (sg2d::SGSprite* shade = picture(kOffline)) {
                shade->setPosition(kOfflineAt);
                shade->setTag(kOfflineTag);
                box->addChild(shade);
            }
        }
        if (leader) {
            if (sg2d::SGSprite* mark = picture(kLeaderMark)) {
                mark->setScaleY(kLeaderScaleY);
                mark->setAnchorPoint(sg2d::SGPoint(0, 0));
                mark->setPosition(kLeaderAt);
                box->addChild(mark);
            }
        }
    }
    surface->setLabelText(named("dengji", n), qv::formatPlaceholders("{0%d}", level));
    surface->setLabelText(named("mingzi", n), name);
    if (ui::UEPImageBox* hp = surface->findImageBox(named("xue", n))) {
        // The bar is shortened by narrowing its box; the clipping cuts the children at the new
        // width.
        hp->setClipChildren(true);
        hp->setContentSize(sg2d::SGSize(bar, hp->getContentSize().height));
    }
}

// The index counts from 0 and head numbers from 1, so index 0 is head 1. Free heads and robot
// mates do not react.
void TeamShow::onHeadTouched(int index) {
    if (index < 0 || index >= kHeads) return;
    TeamShowItem& h = *heads[size_t(index)];
    if (!h.inUse() || h.shows != TeamShowItem::kMate) return;
    Team* team = storedTeam();
    const TeamMate* m = team != nullptr ? team->findMate(h.roleId) : nullptr;
    if (m == nullptr) return;
    // Copied out before onSpriteTouched(), so nothing after that call reads the record again.
    const uint32_t roleId = m->roleId;
    const uint8_t limited = m->limitedMenu;
    GameScene* scene = GameScene::getInstance();
    if (GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr) {
        if (Player* p = findPlayerByRoleId(roleId)) world->onSpriteTouched(p);
    }
    ui::UEPLabel* nameLabel = surface->findLabel(named("mingzi", h.number));
    ui::UEPImageBox* box = surface->findImageBox(named("touxiang", h.number));
    const std::string name = nameLabel != nullptr ? nameLabel->getText() : std::string();
    // Online is read from the overlay as last painted; without a picture box the mate counts as
    // online.
    const bool online = box == nullptr || box->getChildByTag(kOfflineTag) == nullptr;
    openMateMenu(roleId, name, online, limited);
    lastRoleId = roleId;
}

void TeamShow::openMateMenu(uint32_t roleId, const std::string& name, bool online, uint8_t limited) {
    Player* own = Player::getLocalPlayer();
    if (own != nullptr && own->getName() == name) return;
    // With limited at 1 an offline mate gets no popup; other values still open one.
    if (limited == 1 && !online) return;
    MenuManage* stack = GameScene::currentWindows();
    if (stack == nullptr) return;
    FunctionMenu* menu = teammenu::makeMenu(roleId, name, online, limited, this);
    if (menu == nullptr) return;
    ui::UEPCanvas* frame = surface->findCanvas("totalcontainers");
    const float width = frame != nullptr ? frame->getContentSize().width : 0;
    // Right of the frame, with fractions dropped: a surface at x 10.6 and a width of 100 give 110.
    menu->setFrameOrigin(sg2d::SGPoint(std::trunc(surface->getPositionX() + width), std::trunc(surface->getPositionY())));
    stack->addMenu(menu, 0);
}

// The command says only what to do; whom it concerns is the role id kept by the last head touch
// that found its mate.
void TeamShow::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    const ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    if (action->getCommand() == teammenu::kKick) {
        SendHandler::sendTeamKick(lastRoleId);
    } else if (action->getCommand() == teammenu::kTransfer) {
        SendHandler::sendTeamTransferLeader(lastRoleId);
    }
}

}  // namespace quorvel
