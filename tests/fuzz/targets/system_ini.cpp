// res://system.ini as the application reads it at launch.
#include <cstddef>
#include <cstdint>

#include "game/core/AppDelegate.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    fuzzsupport::writeRes("system.ini", data, size);
    (void)AppDelegate::readAutoView(AppDelegate::kSystemIniPath);
    return 0;
}
