/*
 * Keeps raw pointers to registered textures and runs unload or reload over the whole set while
 * holding one lock. The registry never deletes a texture, so each has to leave through
 * removeTexture before it is freed. The current manager is a plain global pointer outside that
 * lock: the constructor claims it, and getInstance creates a base manager when it is empty.
 */
#include "engine/quorvelsoft/texture/QVTexture2DManager.h"

#include <mutex>

#include "engine/quorvelsoft/texture/QVTexture2D.h"

namespace qv {

namespace {
QVTexture2DManager* g_manager = nullptr;
}

QVTexture2DManager::QVTexture2DManager() { g_manager = this; }

QVTexture2DManager::~QVTexture2DManager() {
    // A manager that was already replaced must not clear its successor's registration.
    if (g_manager == this) g_manager = nullptr;
}

QVTexture2DManager* QVTexture2DManager::getInstance() {
    if (!g_manager) new QVTexture2DManager();
    return g_manager;
}

void QVTexture2DManager::setInstance(QVTexture2DManager* manager) { g_manager = manager; }

std::string QVTexture2DManager::resolvePath(const std::string& path) { return path; }

std::string QVTexture2DManager::resolveEnginePath(const std::string& path) {
    return getInstance()->resolvePath(path);
}

void QVTexture2DManager::waitIdle() {
    lock_.lock();
    lock_.unlock();
}

void QVTexture2DManager::reloadAll() {
    std::lock_guard<ReentrantLock> guard(lock_);
    // The lock lets the same thread call back into the registry, but erasing the texture being
    // visited would invalidate this loop's iterator.
    for (QVTexture2D* t : textures_) t->reload();
}

void QVTexture2DManager::unloadAll() {
    std::lock_guard<ReentrantLock> guard(lock_);
    for (QVTexture2D* t : textures_) t->unload();
}

void QVTexture2DManager::addTexture(QVTexture2D* texture) {
    std::lock_guard<ReentrantLock> guard(lock_);
    textures_.insert(texture);
}

void QVTexture2DManager::removeTexture(QVTexture2D* texture) {
    std::lock_guard<ReentrantLock> guard(lock_);
    textures_.erase(texture);
}

size_t QVTexture2DManager::getTextureCount() {
    std::lock_guard<ReentrantLock> guard(lock_);
    return textures_.size();
}

}  // namespace qv
