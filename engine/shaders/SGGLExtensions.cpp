/*
 * Looks up the optional entry points on the first query and keeps them in one shared state that
 * every method reads. The wrappers ask the matching has-method first, so a missing or forced-off
 * extension never leads to a call through a null pointer. A lookup is remembered even when it
 * finds nothing, so the first query needs a current context, and a new context needs a reset.
 */
#include "engine/shaders/SGGLExtensions.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include <cstdlib>
#include <cstring>

namespace sg2d {

namespace {

struct ExtensionState {
    bool resolved = false;
    bool overridden = false;
    bool forcedOff = false;
    bool envChecked = false;
    SGGLExtensions::Functions fns;
};

ExtensionState& state() {
    static ExtensionState s;
    return s;
}

bool listed(const char* name) {
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (ext == nullptr) {
        return false;
    }
    const size_t n = std::strlen(name);
    // Accepts only whole names between spaces or string ends, because one extension name can be
    // the start of a longer one. In "GL_A_long GL_A" a search for "GL_A" rejects the first hit,
    // followed by '_', and accepts the second.
    for (const char* p = std::strstr(ext, name); p != nullptr; p = std::strstr(p + 1, name)) {
        if ((p == ext || p[-1] == ' ') && (p[n] == '\0' || p[n] == ' ')) {
            return true;
        }
    }
    return false;
}

void resolve() {
    ExtensionState& s = state();
    // The environment is read once per process; a reset keeps both this flag and the forced-off
    // state.
    if (!s.envChecked) {
        s.envChecked = true;
        const char* env = std::getenv("SG2D_GL_NO_EXTENSIONS");
        if (env != nullptr && env[0] == '1') {
            s.forcedOff = true;
        }
    }
    if (s.resolved || s.overridden) {
        return;
    }
    s.resolved = true;
    s.fns = SGGLExtensions::Functions();
    if (listed("GL_OES_vertex_array_object")) {
        s.fns.genVertexArrays = reinterpret_cast<SGGLExtensions::GenVertexArraysFn>(
            eglGetProcAddress("glGenVertexArraysOES"));
        s.fns.bindVertexArray = reinterpret_cast<SGGLExtensions::BindVertexArrayFn>(
            eglGetProcAddress("glBindVertexArrayOES"));
        s.fns.deleteVertexArrays = reinterpret_cast<SGGLExtensions::DeleteVertexArraysFn>(
            eglGetProcAddress("glDeleteVertexArraysOES"));
        // All three or none: a partial set would let arrays be created that could not be bound or
        // deleted.
        if (!s.fns.genVertexArrays || !s.fns.bindVertexArray || !s.fns.deleteVertexArrays) {
            s.fns.genVertexArrays = nullptr;
            s.fns.bindVertexArray = nullptr;
            s.fns.deleteVertexArrays = nullptr;
        }
    }
    if (listed("GL_OES_mapbuffer")) {
        s.fns.mapBuffer =
            reinterpret_cast<SGGLExtensions::MapBufferFn>(eglGetProcAddress("glMapBufferOES"));
        s.fns.unmapBuffer =
            reinterpret_cast<SGGLExtensions::UnmapBufferFn>(eglGetProcAddress("glUnmapBufferOES"));
        if (!s.fns.mapBuffer || !s.fns.unmapBuffer) {
            s.fns.mapBuffer = nullptr;
            s.fns.unmapBuffer = nullptr;
        }
    }
}

}  // namespace

bool SGGLExtensions::hasVertexArrayObject() {
    resolve();
    const ExtensionState& s = state();
    return !s.forcedOff && s.fns.bindVertexArray != nullptr && s.fns.genVertexArrays != nullptr &&
           s.fns.deleteVertexArrays != nullptr;
}

bool SGGLExtensions::hasMapBuffer() {
    resolve();
    const ExtensionState& s = state();
    return !s.forcedOff && s.fns.mapBuffer != nullptr && s.fns.unmapBuffer != nullptr;
}

void SGGLExtensions::genVertexArrays(int n, unsigned int* arrays) {
    if (hasVertexArrayObject()) {
        state().fns.genVertexArrays(n, arrays);
    } else if (arrays != nullptr) {
        // Zero is the default vertex array, so callers get defined names instead of uninitialised
        // ones.
        for (int i = 0; i < n; ++i) {
            arrays[i] = 0;
        }
    }
}

void SGGLExtensions::bindVertexArray(unsigned int array) {
    if (hasVertexArrayObject()) {
        state().fns.bindVertexArray(array);
    }
}

void SGGLExtensions::deleteVertexArrays(int n, const unsigned int* arrays) {
    if (hasVertexArrayObject()) {
        state().fns.deleteVertexArrays(n, arrays);
    }
}

void* SGGLExtensions::mapBuffer(unsigned int target, unsigned int access) {
    return hasMapBuffer() ? state().fns.mapBuffer(target, access) : nullptr;
}

bool SGGLExtensions::unmapBuffer(unsigned int target) {
    return hasMapBuffer() && state().fns.unmapBuffer(target) != 0;
}

void SGGLExtensions::setForcedOff(bool off) {
    // Resolving first uses up the one environment check, which could otherwise overwrite this
    // explicit choice at a later query.
    resolve();
    state().forcedOff = off;
}

bool SGGLExtensions::isForcedOff() {
    resolve();
    return state().forcedOff;
}

void SGGLExtensions::reset() {
    ExtensionState& s = state();
    s.resolved = false;
    s.overridden = false;
    s.fns = Functions();
}

void SGGLExtensions::overrideFunctions(const Functions& functions) {
    // Runs before the replacement so that a first lookup can't overwrite the given functions. The
    // overridden flag then blocks lookups until a reset.
    resolve();
    ExtensionState& s = state();
    s.fns = functions;
    s.overridden = true;
}

const SGGLExtensions::Functions& SGGLExtensions::functions() {
    resolve();
    return state().fns;
}

}  // namespace sg2d
