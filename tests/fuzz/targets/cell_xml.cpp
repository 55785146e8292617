// The editor's XML cell resource reader, from the text as the resource
// loader reads it (XMLOutputLoader::fromText: the plain form in one pass,
// anything else through the XMLNode tree with the shared depth limit), and
// the same text through the tree: the two must agree on whether the text is
// a whole document, whether it is refused and on every record.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/quorvelsoft/cell/XMLOutputLoader.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "tests/fuzz/support/FuzzSupport.h"
#include "tests/support/qv/CellFixtureCompare.h"

namespace {

[[noreturn]] void disagree(const std::string& what) {
    std::fprintf(stderr, "cell_xml: the one-pass reading and the tree's disagree: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    std::unique_ptr<qv::XMLOutputLoader> fast(qv::XMLOutputLoader::fromText(text, "res://fuzz/in.xml", &why));
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseDocument(text.c_str(), true, nullptr));
    if ((fast == nullptr) != (root == nullptr)) disagree("whole document or not");
    if (!root) return 0;
    qv::XMLOutputLoader loader(root.get(), "res://fuzz/in.xml");
    if (fast->isValid() != loader.isValid()) disagree("refused or not");
    const std::string diff = qvtest::CellFixtureCompare::loaders(*fast, loader, qvtest::CellCompareOptions{});
    if (!diff.empty()) disagree(diff);
    return 0;
}
