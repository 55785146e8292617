// An item's name with its count, as every window writes it: "Potion x3",
// the count apart from the name so the two never run together.
#pragma once

#include <string>

namespace ui {

inline std::string countedName(const std::string& name, long long count) {
    return name + " x" + std::to_string(count);
}

}  // namespace ui
