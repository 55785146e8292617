// The callbacks of the regional edition's account SDK: registration, login
// and password-change results, and the end of a wait. One process-wide slot,
// taken on construction and given back on destruction.
#pragma once

#include <string>

#include "game/ui/NewestLiving.h"

namespace quorvel {

class Sdk2GameBridge_TW : public ui::NewestLiving<Sdk2GameBridge_TW> {
public:
    virtual ~Sdk2GameBridge_TW() = default;
    virtual void onRegisterResult(int failed, const std::string& message) = 0;
    virtual void onTwLogin(int failed, const std::string& userName) = 0;
    virtual void onModifyPasswordResult(int failed) = 0;
    virtual void closeWaiting() = 0;

    static Sdk2GameBridge_TW* getBridge() { return newest(); }

protected:
    Sdk2GameBridge_TW() = default;
};

}  // namespace quorvel
