// The two answers of a channel SDK that runs the client-update check itself:
// go on with the resource check, or quit. One process-wide slot, taken on
// construction and given back on destruction (the update scene holds it).
#pragma once

#include "game/ui/NewestLiving.h"

namespace quorvel {

class Sdk2GameBridge_Update : public ui::NewestLiving<Sdk2GameBridge_Update> {
public:
    virtual ~Sdk2GameBridge_Update() = default;
    virtual void setUpdateDone() = 0;
    virtual void continueStart() = 0;

    static Sdk2GameBridge_Update* getBridge() { return newest(); }

protected:
    Sdk2GameBridge_Update() = default;
};

}  // namespace quorvel
