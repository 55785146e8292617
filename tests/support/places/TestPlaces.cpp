/*
 * Joins paths and keeps each once in a locked static set, whose nodes never move, so returned
 * pointers stay valid.
 */
#include "support/places/TestPlaces.h"

#include <mutex>
#include <set>
#include <string>

namespace qvtest::places {

const char* at(const char* dir, const char* rest) {
    static std::mutex s_mutex;
    static std::set<std::string> s_kept;
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_kept.insert(std::string(dir) + rest).first->c_str();
}

}  // namespace qvtest::places
