/*
 * Offers share one first-in, first-out queue behind the static methods. An offer skips the queue
 * only when it is empty and busy() is false. Otherwise step ages the entries and opens at most one
 * per call, so busy() can hold back the rest once that one covers the map.
 */
#include "game/world/HeldOffers.h"

#include <deque>
#include <utility>

#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TopMessage.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

struct Kept {
    bool timed;
    float left;
    HeldOffers::Opener open;
};

// Never destroyed: a world may go after the statics at exit.
std::deque<Kept>& kept() {
    static auto* offers = new std::deque<Kept>();
    return *offers;
}

void open(Kept offer) {
    // The cast drops the fraction: 7.9 s left is passed on as 7.
    offer.open(offer.timed ? int(offer.left) : -1);
}

}  // namespace

bool HeldOffers::busy() {
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->getExitLayer() != nullptr) return true;
    if (MenuManage* windows = GameScene::currentWindows(); windows != nullptr && !windows->isEmpty()) return true;
    if (PopUpNode* popUps = GameScene::currentPopUps(); popUps != nullptr && popUps->getPopUpCount() > 0) return true;
    TopMessage* top = TopMessage::getInstance();
    return top != nullptr && top->isWaiting();
}

void HeldOffers::offer(int seconds, Opener open) {
    if (!open) return;
    // A count of 0 still makes a timed offer: it opens at once on a clear map, but if kept it is
    // dropped by the next step.
    Kept offer{seconds >= 0, float(seconds), std::move(open)};
    if (kept().empty() && !busy()) {
        quorvel::open(std::move(offer));
        return;
    }
    kept().push_back(std::move(offer));
}

void HeldOffers::step(float dt) {
    std::deque<Kept>& offers = kept();
    // Ageing goes on while the map is busy, so a 10 s offer is dropped once more than 7 s have
    // passed.
    for (auto it = offers.begin(); it != offers.end();) {
        if (it->timed) it->left -= dt;
        it = it->timed && it->left < kLeastSeconds ? offers.erase(it) : it + 1;
    }
    if (offers.empty() || busy()) return;
    // Taken off first: what it opens may offer again.
    Kept first = std::move(offers.front());
    offers.pop_front();
    quorvel::open(std::move(first));
}

size_t HeldOffers::waiting() { return kept().size(); }

void HeldOffers::clear() { kept().clear(); }

}  // namespace quorvel
