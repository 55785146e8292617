/*
 * Implements the host interface on top of the process's shared off-screen context, which it
 * borrows and never deletes. Binding and waiting are forwarded to that context, while the surface
 * size is only a pair of stored numbers that create and setSize keep positive.
 */
#include "engine/platform/linux/SGHeadlessGLHost.h"

#include "engine/platform/SGCommon.h"
#include "engine/platform/linux/SGEGLHeadlessContext.h"

namespace sg2d {

SGHeadlessGLHost* SGHeadlessGLHost::create(int width, int height) {
    SGEGLHeadlessContext* context = SGEGLHeadlessContext::shared();
    if (context == nullptr) {
        SGLog("host: no headless OpenGL ES 2.0 context");
        return nullptr;
    }
    if (width <= 0 || height <= 0) {
        SGLog("host: headless size %dx%d refused", width, height);
        return nullptr;
    }
    return new SGHeadlessGLHost(context, width, height);
}

SGHeadlessGLHost::SGHeadlessGLHost(SGEGLHeadlessContext* context, int width, int height)
    : m_context(context), m_width(width), m_height(height), m_presents(0) {}

SGHeadlessGLHost::~SGHeadlessGLHost() = default;

bool SGHeadlessGLHost::makeCurrent() {
    return m_context->makeCurrent();
}

void SGHeadlessGLHost::present() {
    // The count rises only after the wait has returned.
    m_context->finish();
    ++m_presents;
}

void SGHeadlessGLHost::getDrawableSize(int* width, int* height) const {
    if (width) *width = m_width;
    if (height) *height = m_height;
}

void SGHeadlessGLHost::getViewSize(int* width, int* height) const {
    // Points and pixels coincide here, in line with the base class's content scale of 1.
    getDrawableSize(width, height);
}

bool SGHeadlessGLHost::pumpEvents(SGHostEventHandler* /*handler*/) {
    return true;
}

void SGHeadlessGLHost::setSize(int width, int height) {
    // A bad pair is ignored as a whole: 0x600 changes neither field.
    if (width > 0 && height > 0) {
        m_width = width;
        m_height = height;
    }
}

}  // namespace sg2d
