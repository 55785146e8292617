// The quiz event's answers and final result, heard through the message
// table.
#pragma once

namespace quorvel::quizresults {

// Registers the handlers (again harmlessly); called by registerActivitiesFeature.
void registerMessages();

}  // namespace quorvel::quizresults
