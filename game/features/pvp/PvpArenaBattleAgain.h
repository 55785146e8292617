// Queueing for the arena again straight from its result board: the board's
// "b2" arms it (state 1 and a listener for 0x5c20) while the player leaves
// the arena; the next map's HUD sends the queue request (0x5c19, an empty
// unit id, mode 4); the answer is shown and disarms it, as do a click on
// the board and a broken link. Also the queue answer the arena menu shows.
//
//   quorvel::PvpArenaBattleAgain::setBattleAgainState(1);
//   quorvel::PvpArenaBattleAgain::createInstance();
//   quorvel::PvpArenaBattleAgain::requestBattleAgain();  // from the HUD
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"

namespace quorvel {

class PvpArenaBattleAgain : public NetPackageListener {
public:
    static constexpr uint8_t kBattleAgainMode = 4;

    static PvpArenaBattleAgain* getInstance();
    static uint8_t getBattleAgainState();
    // 0 also destroys the listener (and its registration).
    static void setBattleAgainState(int state);
    // A new listener for 0x5c20, in place of the one there was.
    static void createInstance();
    // The queue request when armed; otherwise logged, nothing sent.
    static void requestBattleAgain();
    // The HUD's step: asks when armed and listening.
    static void onHudBuilt();

    // The answer to 0x5c19: the wait in a "queue_join" pop-up, or the
    // refusal. True for a wait.
    static bool showQueueAnswer(NetPackage* packet);
    // An arena text of "txt/pvp_arena.txt" (section "text"); empty when the
    // file or the key is missing. `loaded` tells whether the file was there.
    static std::string arenaText(const char* key, bool* loaded = nullptr);
    // The texts file read; null restores "txt/pvp_arena.txt".
    static void setTextsFile(const char* path);

    void onReceived(NetPackage* packet) override;

    ~PvpArenaBattleAgain() override;

private:
    PvpArenaBattleAgain();
};

}  // namespace quorvel
