// Base of the editor's set records (image, sprite, map and world sets). The
// records are plain data filled by a cell resource reader (binary or XML) and
// owned by that reader's loader, which deletes them through the virtual
// destructor. A process-wide counter of live records feeds one log line on
// every destruction, which helps spot leaked resources.
#pragma once

#include <string>

namespace qv {

class SetObject {
public:
    SetObject();
    SetObject(int index, const std::string& name);
    // Copies count as live records too (tile groups keep a copy of their
    // image set), so every destruction has a matching construction.
    SetObject(const SetObject& other);
    SetObject& operator=(const SetObject& other) = default;
    virtual ~SetObject();

    int index = 0;
    std::string name;
};

}  // namespace qv
