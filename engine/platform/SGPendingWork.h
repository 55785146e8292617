// Work the client started that ends by itself (a transfer, a connect
// attempt), counted while it runs on another thread. A stepped headless
// run waits for it before each frame, so its result reaches the game at the
// same frame whatever the network does and however busy the machine is;
// the window and the free-running headless loop never wait.
//
//   sg2d::SGPendingWork::begin();   // the request is queued
//   ...                             // on the worker, after its result is handed over:
//   sg2d::SGPendingWork::end();
//
// Thread-safe.
#pragma once

namespace sg2d {

class SGPendingWork {
public:
    static void begin();
    static void end();
    static int count();
    // Until nothing is pending or `maxSeconds` have passed; true when idle.
    static bool waitUntilIdle(double maxSeconds);
};

}  // namespace sg2d
