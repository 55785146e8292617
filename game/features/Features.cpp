#include "game/features/Features.h"

namespace quorvel {

void registerFeatures() {
    registerSettingsFeature();
    registerUpdateFeature();
    registerSocialFeature();
}

}  // namespace quorvel
