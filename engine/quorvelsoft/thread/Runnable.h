// Background work for the task manager: `run` is called once on the task
// thread with the task's argument and the flag 1.
#pragma once

#include <string>

namespace qv {

class Runnable {
public:
    virtual ~Runnable() = default;
    virtual void run(const std::string& argument, int flag) = 0;
};

}  // namespace qv
