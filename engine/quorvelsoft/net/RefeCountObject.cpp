#include "engine/quorvelsoft/net/RefeCountObject.h"

namespace qv {

void RefeCountObject::release() {
    // acq_rel so the deleting thread sees every write made before the other
    // threads let go.
    if (m_count.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete this;
    }
}

}  // namespace qv
