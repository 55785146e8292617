/*
 * Draws under the current matrix shifted by the position, then shifts back, so draw must leave the
 * matrix as it found it.
 */
#include "engine/quorvelsoft/base/QVNodeLeaf.h"

#include "engine/math/kmGLMatrixStack.h"

namespace qv {

QVNodeLeaf::QVNodeLeaf() = default;

QVNodeLeaf::~QVNodeLeaf() = default;

void QVNodeLeaf::visit() {
    if (!m_bVisible) return;
    const float x = m_obPosition.x;
    const float y = m_obPosition.y;
    kmGLTranslatef(x, y, 0.0f);
    draw();
    kmGLTranslatef(-x, -y, 0.0f);
}

}  // namespace qv
