// Saves the automatic-fight settings (0x590a) from the record it points at
// (not owned). Only part of what 0x5909 loads goes back: the switches the
// player edits, the thresholds and the chosen potions.
//
//   OnHookSetRequest request(&protection->getSettings());
//   SendHandler::sendRequest(&request);
#pragma once

#include <cstdint>

#include "game/net/Request.h"

namespace quorvel {

struct OnHookSettings;

class OnHookSetRequest : public Request {
public:
    static constexpr uint16_t kType = 0x590a;

    explicit OnHookSetRequest(const OnHookSettings* source) : Request(kType), settings(source) {}

    void write(NetPackage* packet) override;

private:
    const OnHookSettings* settings;
};

}  // namespace quorvel
