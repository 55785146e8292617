// No test talks to a port that a server of the machine may hold: the ports
// the game falls back on when a test's tree names no address (the login
// server's, the account service's, the voice store's) stand, for the test
// process, for ports it holds closed. Such a fallback is refused at once, as
// on a machine with nothing at the built-in ports, and a `make run` or
// another checkout's run on this machine is never reached by a test.
//
// Held by each test's own process: a forked test gets ports of its own
// rather than sockets of the process it was forked from.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "game/features/chat/VoiceRequest.h"
#include "game/net/ServerAddressConfig.h"
#include "tests/support/net/HeldPort.h"

namespace qvtest {

namespace {

using quorvel::ServerAddressConfig;

class BuiltInPortsHeld : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        if (holder == ::getpid()) return;
        holder = ::getpid();
        const int builtIns[] = {ServerAddressConfig::kBuiltInPort, ServerAddressConfig::kBuiltInServicePort,
                                quorvel::VoiceRequest::kDefaultPort};
        for (size_t i = 0; i < kCount; ++i) {
            held[i] = HeldPort::any();
            if (!held[i].held()) {
                std::fprintf(stderr, "BuiltInPortsHeld: no port held for the built-in %d\n", builtIns[i]);
                continue;
            }
            ServerAddressConfig::setBuiltInPort(builtIns[i], held[i].port());
        }
    }

    static constexpr size_t kCount = 3;
    pid_t holder = 0;
    HeldPort held[kCount];
};

struct Registration {
    Registration() { ::testing::UnitTest::GetInstance()->listeners().Append(new BuiltInPortsHeld()); }
};

const Registration s_registration;

}  // namespace

}  // namespace qvtest
