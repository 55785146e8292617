#include "engine/quorvelsoft/net/RefeCountObject.h"

namespace qv {

void RefeCountObject::release() {
    // acq_rel so the deleting thread sees every write made before the other
    // threads let go. A count of one read with acquire means no other thread
    // holds (or can take) a reference, so the last release skips the
    // read-modify-write.
    if (m_count.load(std::memory_order_acquire) == 1 ||
        m_count.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete this;
    }
}

}  // namespace qv
