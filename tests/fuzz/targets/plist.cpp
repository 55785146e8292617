// Property lists (sprite frames, animations, lookup tables) through the SAX
// parser into dictionaries and arrays.
#include <cstddef>
#include <cstdint>

#include "engine/base/SGArray.h"
#include "engine/base/SGDictionary.h"
#include "engine/support/SGDictMaker.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    const char* text = reinterpret_cast<const char*>(data);
    {
        sg2d::SGDictMaker maker;
        if (sg2d::SGDictionary* d = maker.dictionaryWithData(text, static_cast<unsigned int>(size))) d->release();
    }
    {
        sg2d::SGDictMaker maker;
        if (sg2d::SGArray* a = maker.arrayWithData(text, static_cast<unsigned int>(size))) a->release();
    }
    return 0;
}
