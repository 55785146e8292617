/*
 * Creates the manor record autoreleased, so whoever keeps it must retain it.
 */
#include "game/features/manor/ManorBaseData.h"

namespace quorvel {

ManorBaseData* ManorBaseData::create() {
    auto* record = new ManorBaseData();
    record->autorelease();
    return record;
}

}  // namespace quorvel
