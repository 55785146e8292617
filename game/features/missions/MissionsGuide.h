// The missions' side of the new-player guide: registers the tracker and
// detail hooks the guide uses, and the tracker's reports of its rows.
//
//   quorvel::registerMissionsGuide();              // in registerMissionsFeature
//   quorvel::missions::onRowShown(row, mission);   // for every row built
#pragma once

#include "game/ui/UiForward.h"

namespace quorvel {

class TaskListNotifyMission;

void registerMissionsGuide();

namespace missions {
void onRowShown(sg2d::SGNode* row, const TaskListNotifyMission* mission);
// After the rows were built again (the list back at its top): the row the
// guide lights is scrolled into the list's view.
void keepGuidedRowInView();
// Whether the touch on the row was the guide's target.
bool onRowTouched(sg2d::SGNode* row);
}  // namespace missions

}  // namespace quorvel
