// Layout files of the UI editor (.gui.xml): the XML tree and the components
// built from it, with the pictures and cell resources they name looked up
// under the fuzz resource root.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/uiedit/UIEdit.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (!fuzzsupport::glReady()) return 0;
    // The reader outlives the components of every input (they are drained by
    // the iteration), so it lives for the whole run; its caches are emptied
    // once the previous input's components are gone.
    static qv_uiedit::UIEdit* reader = new qv_uiedit::UIEdit(fuzzsupport::resRoot() + "ui", nullptr);
    reader->clearCache();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString(text));
    if (!root) return 0;
    (void)reader->buildFromDocument(root.get());
    return 0;
}
