// A thin counting shim over a few GL entry points, for tests of the GL
// state cache: the test binary defines these GL functions itself, counts
// each call and forwards it to the driver's own function.
#pragma once

#include <map>
#include <string>

namespace sg2dtest {

class GLCallCounter {
public:
    // Starts counting from zero (counting is off otherwise).
    static void start();
    static void stop();
    static int count(const std::string& function);
    // Calls of `function` with first argument `arg` (glEnable/glDisable etc.).
    static int count(const std::string& function, unsigned int arg);
    static int total();

    static void record(const char* function, unsigned int arg);
};

// RAII: counts for the lifetime of the object.
struct ScopedGLCallCount {
    ScopedGLCallCount() { GLCallCounter::start(); }
    ~ScopedGLCallCount() { GLCallCounter::stop(); }
};

}  // namespace sg2dtest
