// The activities' rows of the notification strip, heard through the message
// table: the online gift's timer, the gift and login reward icons, and the
// trading run's notice.
#pragma once

namespace quorvel::rewardstrip {

// Registers the handlers (again harmlessly); called by registerActivitiesFeature.
void registerMessages();

}  // namespace quorvel::rewardstrip
