// res://rev.txt: the build revision the application reports.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/core/AppDelegate.h"
#include "tests/fuzz/support/FuzzSupport.h"

// Parses the bytes as revision text and passes the result straight on to revisionNumber.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    // Built with an explicit length, so zero bytes inside the input are kept.
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)AppDelegate::revisionNumber(AppDelegate::parseRevisionText(text));
    return 0;
}
