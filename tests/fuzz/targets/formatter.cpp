// The placeholder formatter with a template from outside (string tables,
// server texts): the first bytes pick the arguments, the rest is the template.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/quorvelsoft/text/StringUtils.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (size < 1) return 0;
    const std::string tmpl(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0: (void)qv::formatPlaceholders(tmpl, 42, "text", 1.5); break;
        case 1: (void)qv::formatPlaceholders(tmpl, "a", std::string("b"), -7); break;
        case 2: (void)qv::formatPlaceholders(tmpl, 3000000000u, 'x', static_cast<long long>(1) << 40); break;
        default: (void)qv::formatPlaceholders(tmpl); break;
    }
    return 0;
}
