// The SAX parser itself, reporting to a delegator that looks at every event.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/platform/SGSAXParser.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

// Parses the input with a delegator that reads every byte of the strings it is handed, so a bad
// pointer or length shows up as a bad read.
class Counter : public sg2d::SGSAXDelegator {
public:
    void startElement(void*, const char* name, const char** atts) override {
        total += std::strlen(name);
        // The attribute list may be null; otherwise it runs to a null pointer.
        for (const char** a = atts; a && *a; ++a) total += std::strlen(*a);
    }
    void endElement(void*, const char* name) override { total += std::strlen(name); }
    void textHandler(void*, const char* s, int len) override {
        // Text is read by its length, not up to a terminator.
        for (int i = 0; i < len; ++i) total += static_cast<unsigned char>(s[i]);
    }
    size_t total = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    Counter c;
    sg2d::SGSAXParser p;
    p.init("UTF-8");
    // The delegator is declared before the parser and so outlives it.
    p.setDelegator(&c);
    (void)p.parse(reinterpret_cast<const char*>(data), static_cast<unsigned int>(size));
    return 0;
}
