// The team's readers over received packets: the first byte picks the reader,
// the frames follow. Cases 0-3 decode one body; 4 and 5 drive the team and
// the robot team with every frame, as the world's rows do (no HUD is up, so
// the models' hooks find nothing to draw).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/features/social/Team.h"
#include "game/net/NetPackage.h"
#include "game/net/TeamMessages.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

void botRecord(quorvel::NetPackage* p) {
    quorvel::BotMateRecord r;
    (void)r.read(p);
}

void team(const std::vector<quorvel::NetPackage*>& frames) {
    auto* t = new quorvel::Team();
    t->createTeam(frames[0]);
    for (size_t i = 1; i < frames.size(); ++i) {
        if (i % 2 == 1) {
            t->updateTeamMate(frames[i]);
        } else {
            t->addTeamMate(frames[i]);
        }
    }
    t->setLeader(frames[0]->getType());
    t->removeTeamMate(frames[0]->getType());
    t->removeTeam();
    t->release();
}

void bots(const std::vector<quorvel::NetPackage*>& frames) {
    auto* b = new quorvel::BotTeam();
    for (size_t i = 0; i < frames.size(); ++i) {
        if (i % 2 == 0) {
            auto* mate = new quorvel::BotTeamMate();
            if (mate->read(frames[i])) {
                b->addMate(mate);
            } else {
                delete mate;
            }
        } else {
            b->updateMate(frames[i]);
        }
    }
    if (!b->isEmpty()) b->removeMate(b->getMates()[0]->unitId.data());
    b->release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzsupport::decodePicked(data, size, [](uint8_t pick, const std::vector<quorvel::NetPackage*>& frames) {
        switch (pick % 6) {
            case 0: fuzzsupport::decodeOne<quorvel::TeamCreatedReply>(frames[0]); break;
            case 1: fuzzsupport::decodeOne<quorvel::TeamMateChanges>(frames[0]); break;
            case 2: fuzzsupport::decodeOne<quorvel::BotMateHp>(frames[0]); break;
            case 3: botRecord(frames[0]); break;
            case 4: team(frames); break;
            default: bots(frames); break;
        }
    });
}
