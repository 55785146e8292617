// The quiz run's totals, kept below the windows: the quiz window writes
// them while it plays and marks itself open; the world reads them for the
// summary when the result reply arrives after the window has gone.
//
//   quorvel::QuizRecord& q = quorvel::QuizRecord::current();
//   if (!q.open) showSummary(q.rightCount, q.experienceTotal);
//
// Main thread only.
#pragma once

#include <cstdint>

namespace quorvel {

struct QuizRecord {
    bool open = false;
    uint8_t rightCount = 0;
    uint32_t experienceTotal = 0;

    static QuizRecord& current();
    // A new run: nothing counted yet.
    void reset() {
        rightCount = 0;
        experienceTotal = 0;
    }
};

}  // namespace quorvel
