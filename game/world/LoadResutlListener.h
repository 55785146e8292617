// Told by a unit picture (SpriteExt1) how its loads went and which settings
// its sprite definition carries.
#pragma once

#include <string>

namespace quorvel {

class LoadResutlListener {
public:
    virtual ~LoadResutlListener() = default;
    // loaded 1 after a successful load, 0 when resource or sprite is missing.
    virtual void onLoadResult(int loaded, int reserved) = 0;
    virtual void onSpriteSetting(const std::string& key, const std::string& value) = 0;
};

}  // namespace quorvel
