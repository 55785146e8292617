/*
 * Takes the scheduler from the shared director, which existingOnly merely peeks at, and returns
 * null when there is no director.
 */
#include "game/ui/DirectorScheduler.h"

#include "engine/base/SGDirector.h"

namespace ui {

sg2d::SGScheduler* directorScheduler(bool existingOnly) {
    sg2d::SGDirector* director =
        existingOnly ? sg2d::SGDirector::peekSharedDirector() : sg2d::SGDirector::sharedDirector();
    return director != nullptr ? director->getScheduler() : nullptr;
}

}  // namespace ui
