/*
 * Emulates the fixed-function GL matrix stacks in software, with one stack each for modelview,
 * projection and texture. The current mode selects the stack that push, pop, load and multiply
 * work on, while kmGLGetMatrix and kmGLGetStackDepth take the mode as an argument. All access goes
 * through stackFor, which keeps at least one matrix in a stack. The state is shared by the whole
 * process and has no locking.
 */
#include "engine/math/kmGLMatrixStack.h"

#include <vector>

#include "engine/platform/SGCommon.h"

namespace {

struct MatrixStacks {
    std::vector<kmMat4> modelview;
    std::vector<kmMat4> projection;
    std::vector<kmMat4> texture;
    kmGLEnum mode = KM_GL_MODELVIEW;
};

// The function-local static is built on first use, so calls made during static initialisation of
// other code still find it ready.
MatrixStacks& stacks() {
    static MatrixStacks s;
    return s;
}

// Puts an identity matrix into an empty stack, so callers can use back() without checking. This
// also covers first use and the state after kmGLFreeAll. An unknown mode gives null.
std::vector<kmMat4>* stackFor(kmGLEnum mode) {
    MatrixStacks& s = stacks();
    std::vector<kmMat4>* st = nullptr;
    switch (mode) {
        case KM_GL_MODELVIEW: st = &s.modelview; break;
        case KM_GL_PROJECTION: st = &s.projection; break;
        case KM_GL_TEXTURE: st = &s.texture; break;
        default: return nullptr;
    }
    if (st->empty()) {
        kmMat4 id;
        kmMat4Identity(&id);
        st->push_back(id);
    }
    return st;
}

std::vector<kmMat4>& current() {
    // The dereference relies on kmGLMatrixMode rejecting unknown modes, so the stored mode always
    // has a stack.
    return *stackFor(stacks().mode);
}

}  // namespace

void kmGLMatrixMode(kmGLEnum mode) {
    if (mode != KM_GL_MODELVIEW && mode != KM_GL_PROJECTION && mode != KM_GL_TEXTURE) {
        sg2d::SGLog("kmGL: unknown matrix mode 0x%x ignored", mode);
        return;
    }
    stacks().mode = mode;
}

kmGLEnum kmGLGetMatrixMode() {
    return stacks().mode;
}

void kmGLPushMatrix() {
    std::vector<kmMat4>& st = current();
    if (static_cast<int>(st.size()) >= kKmGLMaxStackDepth) {
        sg2d::SGLog("kmGL: matrix stack overflow (depth %d), push ignored", kKmGLMaxStackDepth);
        return;
    }
    // Copied to a local first, so the push does not depend on a reference into storage that may be
    // moved as the vector grows.
    const kmMat4 top = st.back();
    st.push_back(top);
}

void kmGLPopMatrix() {
    std::vector<kmMat4>& st = current();
    // The bottom matrix is never popped; the load and multiply calls need a top to write to.
    if (st.size() <= 1) {
        sg2d::SGLog("kmGL: matrix stack underflow, pop ignored");
        return;
    }
    st.pop_back();
}

void kmGLLoadIdentity() {
    kmMat4Identity(&current().back());
}

void kmGLLoadMatrix(const kmMat4* pIn) {
    if (pIn == nullptr) {
        return;
    }
    kmMat4Assign(&current().back(), pIn);
}

void kmGLMultMatrix(const kmMat4* pIn) {
    if (pIn == nullptr) {
        return;
    }
    kmMat4& top = current().back();
    // The new matrix goes on the right, so with column vectors the transform added last acts on a
    // point first. The output is also the left operand, so kmMat4Multiply must cope with that
    // overlap.
    kmMat4Multiply(&top, &top, pIn);
}

void kmGLTranslatef(float x, float y, float z) {
    kmMat4 t;
    kmMat4Translation(&t, x, y, z);
    kmGLMultMatrix(&t);
}

void kmGLRotatef(float angle, float x, float y, float z) {
    kmVec3 axis;
    kmVec3Fill(&axis, x, y, z);
    kmMat4 r;
    kmMat4RotationAxisAngle(&r, &axis, angle);
    kmGLMultMatrix(&r);
}

void kmGLScalef(float x, float y, float z) {
    kmMat4 s;
    kmMat4Scaling(&s, x, y, z);
    kmGLMultMatrix(&s);
}

void kmGLGetMatrix(kmGLEnum mode, kmMat4* pOut) {
    if (pOut == nullptr) {
        return;
    }
    std::vector<kmMat4>* st = stackFor(mode);
    if (st == nullptr) {
        sg2d::SGLog("kmGL: unknown matrix mode 0x%x asked", mode);
        // Identity is written for an unknown mode so that the caller does not go on with an
        // uninitialised matrix.
        kmMat4Identity(pOut);
        return;
    }
    kmMat4Assign(pOut, &st->back());
}

// A known mode reports at least 1, since asking creates the bottom matrix if needed; an unknown
// one reports 0.
int kmGLGetStackDepth(kmGLEnum mode) {
    std::vector<kmMat4>* st = stackFor(mode);
    return st ? static_cast<int>(st->size()) : 0;
}

void kmGLFreeAll() {
    MatrixStacks& s = stacks();
    // Swapping with an empty temporary gives the memory back, whereas clear would keep the
    // capacity. The stacks remain usable, as stackFor refills them on demand.
    std::vector<kmMat4>().swap(s.modelview);
    std::vector<kmMat4>().swap(s.projection);
    std::vector<kmMat4>().swap(s.texture);
    s.mode = KM_GL_MODELVIEW;
}
