// The callbacks through which an outside platform's login layer reaches the
// game: login result, logout, token, channel id and exit. One process-wide
// slot holds the object answering them; an implementer takes the slot when
// it is built and gives it back when it dies, so a platform call never
// reaches a destroyed object.
#pragma once

#include <string>

#include "game/ui/NewestLiving.h"

namespace quorvel {

class Sdk2GameBridge_Login : public ui::NewestLiving<Sdk2GameBridge_Login> {
public:
    virtual ~Sdk2GameBridge_Login() = default;
    virtual void onSdkLoginResult(int type, const std::string& userId, const std::string& token,
                                  const std::string& version) = 0;
    virtual void onSdkLogout() = 0;
    virtual void onSdkToken(const std::string& token, const std::string& secret, const std::string& code) = 0;
    virtual int getChannelId() = 0;
    virtual void onSdkExit() = 0;
    virtual void onSdkQuit() = 0;

    // The registered answerer, or null.
    static Sdk2GameBridge_Login* getBridge() { return newest(); }

protected:
    Sdk2GameBridge_Login() = default;
};

}  // namespace quorvel
