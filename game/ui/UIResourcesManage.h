// Where UI code gets its sprites: from picture files and from the engine's
// sprite-frame cache. Also holds the UI memory budget and count limit the
// game controller sets at start-up (nothing reads them yet).
//
//   sg2d::SGSprite* s = ui::UIResourcesManage::createSpriteFromFrameCache("icon.png");
//   if (!s) s = ui::UIResourcesManage::createSprite("res://ui/icon.png");
#pragma once

#include <cstdint>

#include "game/ui/UiForward.h"

namespace ui {

class UIResourcesManage {
public:
    virtual ~UIResourcesManage();
    static UIResourcesManage* getInstance();

    void setMemoryBudgetMB(unsigned megabytes);
    int getMemoryBudget() const { return memoryBudget; }
    void setCountLimit(int limit) { countLimit = limit; }
    int getCountLimit() const { return countLimit; }

    // Autoreleased; null when the file cannot be loaded.
    static sg2d::SGSprite* createSprite(const char* path);
    // Autoreleased; null when no frame of that name is cached.
    static sg2d::SGSprite* createSpriteFromFrameCache(const char* name);

private:
    UIResourcesManage() = default;
    int32_t memoryBudget = 0;
    int32_t countLimit = 0;
};

}  // namespace ui
