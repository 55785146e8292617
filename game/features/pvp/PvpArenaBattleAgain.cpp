/*
 * Arms, sends and clears one queue-again request kept in file-level state. The armed flag and the
 * listener object are separate: setting the state to 1 creates no listener, and createInstance
 * leaves the state alone, so both calls are needed before onHudBuilt will send. The listener
 * registers for the queue answer in its constructor and leaves in its destructor, so dropping the
 * object ends the listening. State 0 clears both halves.
 */
#include "game/features/pvp/PvpArenaBattleAgain.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "game/features/pvp/PvpQueue.h"
#include "game/net/ArenaMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"

namespace quorvel {

namespace {

constexpr const char* kTexts = "txt/pvp_arena.txt";
const char* s_textsFile = kTexts;
constexpr const char* kSection = "text";

uint8_t s_state = 0;
PvpArenaBattleAgain* s_instance = nullptr;

// The pointer is cleared before the delete, so getInstance gives null while the destructor runs.
// With no instance this does nothing.
void dropInstance() {
    PvpArenaBattleAgain* gone = s_instance;
    s_instance = nullptr;
    delete gone;
}

}  // namespace

PvpArenaBattleAgain::PvpArenaBattleAgain() { SendHandler::addListener(msg::arena::kQueueUpReply, this); }

PvpArenaBattleAgain::~PvpArenaBattleAgain() { SendHandler::removeListener(msg::arena::kQueueUpReply, this); }

PvpArenaBattleAgain* PvpArenaBattleAgain::getInstance() { return s_instance; }

uint8_t PvpArenaBattleAgain::getBattleAgainState() { return s_state; }

void PvpArenaBattleAgain::setBattleAgainState(int state) {
    s_state = uint8_t(state);
    if (state == 0) dropInstance();
}

void PvpArenaBattleAgain::createInstance() {
    dropInstance();
    s_instance = new PvpArenaBattleAgain();
}

void PvpArenaBattleAgain::requestBattleAgain() {
    if (s_state == 0) {
        sg2d::SGLog("PvpArenaBattleAgain: req PvpArenaBattleAgain batte again , but the batteAgain state is false");
        return;
    }
    const uint8_t none[8] = {};
    PVPRequestToQueueUp request(none, kBattleAgainMode);
    SendHandler::sendRequest(&request);
}

void PvpArenaBattleAgain::onHudBuilt() {
    if (s_state == 1 && s_instance != nullptr) requestBattleAgain();
}

// A missing file and a missing key both give an empty string; only `loaded` tells them apart. The
// file is loaded anew on each call.
std::string PvpArenaBattleAgain::arenaText(const char* key, bool* loaded) {
    qv::IniSimpleToolA ini;
    const bool ok = ini.loadFile(s_textsFile) == 0;
    if (loaded != nullptr) *loaded = ok;
    if (!ok) return {};
    const char* value = ini.GetValue(kSection, key, nullptr);
    return value != nullptr ? value : std::string();
}

// Only the pointer is kept, so the path must outlive its use here.
void PvpArenaBattleAgain::setTextsFile(const char* path) { s_textsFile = path != nullptr ? path : kTexts; }

// An answer that doesn't decode takes the same path as a refusal.
bool PvpArenaBattleAgain::showQueueAnswer(NetPackage* packet) {
    PVPResponseToQueueUp answer;
    if (!answer.decode(packet) || answer.refused) {
        pvp::showRefusal(packet->getFlag(), answer.text, pvp::kArenaPopUp);
        return false;
    }
    pvp::showWait(pvp::waitText(arenaText("joinQueue"), int64_t(answer.waitSeconds)), pvp::kArenaPopUp);
    return true;
}

// A failure flag is only logged; the answer is still shown and still disarms.
void PvpArenaBattleAgain::onReceived(NetPackage* packet) {
    if (s_state == 0 || packet->getType() != msg::arena::kQueueUpReply) return;
    if (packet->getFlag() != 0) sg2d::SGLogWarning("PvpArenaBattleAgain: onReceived queueup is failure");
    showQueueAnswer(packet);
    // Destroys this listener; the registry has moved past it already.
    setBattleAgainState(0);
}

}  // namespace quorvel
