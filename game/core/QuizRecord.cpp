/*
 * Holds the one quiz record that callers of current share.
 */
#include "game/core/QuizRecord.h"

namespace quorvel {

QuizRecord& QuizRecord::current() {
    static QuizRecord record;
    return record;
}

}  // namespace quorvel
