// The editor's XML cell resource reader, from the text as the resource
// loader parses it (the whole document, with the shared depth limit).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/quorvelsoft/cell/XMLOutputLoader.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseDocument(text.c_str(), true, nullptr));
    if (!root) return 0;
    qv::XMLOutputLoader loader(root.get(), "res://fuzz/in.xml");
    (void)loader.isValid();
    return 0;
}
