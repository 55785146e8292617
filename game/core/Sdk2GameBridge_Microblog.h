// The callback through which a channel's microblog layer asks the game to
// target a non-player character by id. One process-wide slot, taken on
// construction and given back on destruction (only while it still names the
// object), so a platform call never reaches a destroyed answerer.
//
//   if (quorvel::Sdk2GameBridge_Microblog* m = quorvel::Sdk2GameBridge_Microblog::getBridge()) m->onTargetNpc(id);
//
// Main thread only.
#pragma once

#include "game/ui/NewestLiving.h"

namespace quorvel {

class Sdk2GameBridge_Microblog : public ui::NewestLiving<Sdk2GameBridge_Microblog> {
public:
    virtual ~Sdk2GameBridge_Microblog() = default;
    virtual void onTargetNpc(int id) = 0;

    // The registered answerer, or null.
    static Sdk2GameBridge_Microblog* getBridge() { return newest(); }

protected:
    Sdk2GameBridge_Microblog() = default;
};

}  // namespace quorvel
