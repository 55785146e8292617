// The registry of every live QVTexture2D, under a reentrant lock, with the
// path resolution every picture load goes through and the unload/reload of
// all textures at once (the recovery pair for a lost GL context).
//
//   QVTexture2DManager::getInstance()->resolvePath("res://ui/bg.png");
//
// Constructing a manager (the game's subclass) makes it the one instance.
#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "engine/quorvelsoft/thread/ReentrantLock.h"

namespace qv {

class QVTexture2D;

class QVTexture2DManager {
public:
    QVTexture2DManager();
    virtual ~QVTexture2DManager();
    QVTexture2DManager(const QVTexture2DManager&) = delete;
    QVTexture2DManager& operator=(const QVTexture2DManager&) = delete;

    static QVTexture2DManager* getInstance();
    // Designates an existing manager (tests put the previous one back).
    static void setInstance(QVTexture2DManager* manager);

    // The path a picture load really reads; the base answers it unchanged.
    virtual std::string resolvePath(const std::string& path);
    // resolvePath of the current manager, in the form the engine's own
    // texture loading takes (sg2d::SGTexture2D::setPathResolver).
    static std::string resolveEnginePath(const std::string& path);
    // Returns once no other thread is inside a registry operation.
    virtual void waitIdle();
    virtual void reloadAll();
    virtual void unloadAll();

    void addTexture(QVTexture2D* texture);
    void removeTexture(QVTexture2D* texture);
    size_t getTextureCount();

private:
    ReentrantLock lock_;
    std::set<QVTexture2D*> textures_;
};

}  // namespace qv
