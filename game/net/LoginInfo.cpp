#include "game/net/LoginInfo.h"

namespace quorvel {

LoginInfo* g_loginInfo = nullptr;

}  // namespace quorvel
