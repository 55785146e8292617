// The two answers of a channel SDK that runs the client-update check itself:
// go on with the resource check, or quit. One process-wide slot, taken on
// construction and given back on destruction (the update scene holds it).
#pragma once

namespace quorvel {

class Sdk2GameBridge_Update {
public:
    virtual ~Sdk2GameBridge_Update();
    virtual void setUpdateDone() = 0;
    virtual void continueStart() = 0;

    static Sdk2GameBridge_Update* getBridge();

protected:
    Sdk2GameBridge_Update();
};

}  // namespace quorvel
