// The director's scheduler, for game objects that are no node and schedule
// themselves through it (the under-city counter, the platform SDKs' polls,
// the legion's notice timer).
//
//   if (sg2d::SGScheduler* s = ui::directorScheduler()) s->scheduleSelector(...);
//   if (sg2d::SGScheduler* s = ui::directorScheduler(true)) s->unscheduleSelector(...);  // a destructor
//
// Main thread only.
#pragma once

namespace sg2d {
class SGScheduler;
}  // namespace sg2d

namespace ui {

// Null without a director. With `existingOnly`, only the director that still
// stands: at the client's end none, rather than a director made again.
sg2d::SGScheduler* directorScheduler(bool existingOnly = false);

}  // namespace ui
