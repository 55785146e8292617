#include "game/ui/UIResourcesManage.h"

#include <climits>

#include "engine/sprites/SGSprite.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSpriteFrameCache.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/textures/SGTextureCache.h"

namespace ui {

namespace {
UIResourcesManage* s_instance = nullptr;
}

UIResourcesManage::~UIResourcesManage() {
    if (s_instance == this) s_instance = nullptr;
}

UIResourcesManage* UIResourcesManage::getInstance() {
    if (!s_instance) s_instance = new UIResourcesManage();
    return s_instance;
}

void UIResourcesManage::setMemoryBudgetMB(unsigned megabytes) {
    // Kept in a 32-bit field: anything from 2048 MB up stays at the largest.
    const uint64_t bytes = static_cast<uint64_t>(megabytes) * 1048576u;
    memoryBudget = bytes > static_cast<uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(bytes);
}

sg2d::SGSprite* UIResourcesManage::createSprite(const char* path) {
    getInstance();
    if (!path || !*path) return nullptr;
    // The texture cache answers an empty texture for a picture it cannot
    // read; that is no sprite.
    sg2d::SGTexture2D* texture = sg2d::SGTextureCache::sharedTextureCache()->addImage(path);
    if (!texture || texture->getContentSize().width <= 0 || texture->getContentSize().height <= 0) {
        sg2d::SGLog("UIResourcesManage: no picture at %s", path);
        return nullptr;
    }
    return sg2d::SGSprite::createWithTexture(texture);
}

sg2d::SGSprite* UIResourcesManage::createSpriteFromFrameCache(const char* name) {
    getInstance();
    if (!name || !*name) return nullptr;
    sg2d::SGSpriteFrame* frame = sg2d::SGSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    if (!frame) return nullptr;
    return sg2d::SGSprite::createWithSpriteFrame(frame);
}

}  // namespace ui
