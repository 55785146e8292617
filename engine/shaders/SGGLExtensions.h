// The optional OpenGL ES 2.0 extensions the engine uses, looked up once per
// context: vertex array objects (GL_OES_vertex_array_object) and buffer
// mapping (GL_OES_mapbuffer).
//
// An extension counts as present only when the driver lists it and its entry
// points resolve. `setForcedOff(true)` (or the environment variable
// SG2D_GL_NO_EXTENSIONS=1 at the first query) makes both report absent, so
// the plain ES 2.0 paths can be run and tested on any driver. Callers test
// `hasVertexArrayObject()` / `hasMapBuffer()` and fall back to client-side
// state or glBufferSubData otherwise.
#pragma once

namespace sg2d {

class SGGLExtensions {
public:
    typedef void (*GenVertexArraysFn)(int n, unsigned int* arrays);
    typedef void (*BindVertexArrayFn)(unsigned int array);
    typedef void (*DeleteVertexArraysFn)(int n, const unsigned int* arrays);
    typedef void* (*MapBufferFn)(unsigned int target, unsigned int access);
    typedef unsigned char (*UnmapBufferFn)(unsigned int target);

    struct Functions {
        GenVertexArraysFn genVertexArrays = nullptr;
        BindVertexArrayFn bindVertexArray = nullptr;
        DeleteVertexArraysFn deleteVertexArrays = nullptr;
        MapBufferFn mapBuffer = nullptr;
        UnmapBufferFn unmapBuffer = nullptr;
    };

    static bool hasVertexArrayObject();
    static bool hasMapBuffer();

    // Each is a no-op (null / false) when its extension is absent.
    static void genVertexArrays(int n, unsigned int* arrays);
    static void bindVertexArray(unsigned int array);
    static void deleteVertexArrays(int n, const unsigned int* arrays);
    static void* mapBuffer(unsigned int target, unsigned int access);
    static bool unmapBuffer(unsigned int target);

    static void setForcedOff(bool off);
    static bool isForcedOff();
    // Forgets what was looked up; the next query asks the current context.
    static void reset();

    // Test seam: replaces the resolved entry points (the extensions then
    // count as present when their functions are non-null).
    static void overrideFunctions(const Functions& functions);
    static const Functions& functions();
};

}  // namespace sg2d
