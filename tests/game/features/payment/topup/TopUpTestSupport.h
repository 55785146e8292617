// The store editions' top-up windows on the payment test bed: the App
// Store, regional and store-list layouts written into a mounted pack, the
// recording store adapter installed, the regional SDK's calls watched, and
// the edition chosen per test as --channel would (and put back after).
#pragma once

#include <string>
#include <vector>

#include "game/core/SdkStoreAdapter.h"
#include "tests/game/features/payment/PaymentTestSupport.h"

namespace topuptest {

// One call of the regional SDK: its operation and text arguments.
struct TwCall {
    std::string operation;
    std::vector<std::string> args;
};

std::vector<TwCall>& twCalls();

class TopUpTest : public paymenttest::PaymentTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The edition of a --channel value ("819:18", "1170:29:1170_2").
    static void edition(const std::string& channel);
    // The server the login record names (the regional pay note's).
    static void server(uint32_t id);

    // The top-up opener's window on the HUD's stack, as W (null when it is
    // another), after one frame.
    template <class W>
    W* openTopUp() {
        if (!entered && !enter()) return nullptr;
        entered = true;
        forget();
        quorvel::MenuController* made = quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kTopUp);
        frame();
        return dynamic_cast<W*>(made);
    }
    // A click on a control of the window's surface (the control may be
    // missing: the name alone is clicked then).
    template <class W>
    static void click(W* w, const std::string& name) {
        w->onComponentClicked(name, w->getSurface() != nullptr ? w->getSurface()->findComponent(name) : nullptr);
    }
    // Closes the HUD's windows and runs the frames that remove them.
    void closeAll();

    quorvel::RecordingStoreAdapter store;
    bool entered = false;
};

}  // namespace topuptest
