#include "game/net/GuideTagRequest.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void GuideTagRequest::write(NetPackage* packet) { packet->writeInt(bits); }

}  // namespace quorvel
