// What hears the strip's avatar countdown: the avatar attribute page shows
// the time left while it is open. The strip keeps one listener; its owner
// registers it while it lives and clears it when it goes.
//
//   quorvel::MailRepair::setAvatarTimeListener(this);     // in the constructor
//   quorvel::MailRepair::clearAvatarTimeListener(this);   // in the destructor
#pragma once

#include <string>

namespace quorvel {

class AvatarTimeListener {
public:
    virtual ~AvatarTimeListener() = default;
    // Every second while time is left: "mm:ss".
    virtual void setTimeText(const std::string& text) = 0;
    // Once, when the time ran out.
    virtual void hideTime() = 0;
};

}  // namespace quorvel
