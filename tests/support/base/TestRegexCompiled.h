// What a qvtest::Regex holds, for its own sources only.
#pragma once

#include <regex>

#include "support/base/TestRegex.h"

namespace qvtest {

struct Regex::Compiled {
    std::regex re;
};

}  // namespace qvtest
