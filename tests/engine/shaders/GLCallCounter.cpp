/*
 * Defines a set of OpenGL ES functions inside the test binary, so that GL calls made by the code
 * under test land here first. Each wrapper records its name and one argument, then passes its
 * arguments unchanged to the next definition the dynamic linker finds. The tallies live in one
 * process-wide object and grow only between start() and stop(), while forwarding happens either
 * way. No lock guards them, so GL calls and reads of the counts belong on one thread.
 */
#include "tests/engine/shaders/GLCallCounter.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <cstdlib>
#include <utility>

namespace sg2dtest {

namespace {

struct Counts {
    bool on = false;
    std::map<std::string, int> byName;
    std::map<std::pair<std::string, unsigned int>, int> byArg;
    int total = 0;
};

// A function-local static is built on first use, so a GL call made during another file's static
// initialisation still finds a constructed object.
Counts& counts() {
    static Counts c;
    return c;
}

template <typename Fn>
Fn real(const char* name) {
    // RTLD_NEXT searches the libraries after this one. A default lookup could find the wrapper
    // itself, which would then call itself without end.
    void* p = dlsym(RTLD_NEXT, name);
    if (p == nullptr) {
        std::abort();  // the driver always has these ES 2.0 entry points
    }
    return reinterpret_cast<Fn>(p);
}

}  // namespace

// Clears before switching on, so counts from an earlier run don't leak in. A nested start() also
// wipes the outer run's counts.
void GLCallCounter::start() {
    Counts& c = counts();
    c.byName.clear();
    c.byArg.clear();
    c.total = 0;
    c.on = true;
}

// Leaves the tallies in place, so they can still be read afterwards, and a second stop() from
// ScopedGLCallCount's destructor changes nothing.
void GLCallCounter::stop() {
    counts().on = false;
}

int GLCallCounter::count(const std::string& function) {
    // find() rather than operator[], so asking about a function that was not called gives 0
    // without adding an entry.
    auto it = counts().byName.find(function);
    return it == counts().byName.end() ? 0 : it->second;
}

int GLCallCounter::count(const std::string& function, unsigned int arg) {
    auto it = counts().byArg.find({function, arg});
    return it == counts().byArg.end() ? 0 : it->second;
}

int GLCallCounter::total() {
    return counts().total;
}

void GLCallCounter::record(const char* function, unsigned int arg) {
    Counts& c = counts();
    if (!c.on) {
        return;
    }
    ++c.byName[function];
    ++c.byArg[{function, arg}];
    ++c.total;
}

}  // namespace sg2dtest

using sg2dtest::GLCallCounter;

// The static local makes the lookup run once per wrapper, on its first call. #name supplies the
// string for dlsym, so the argument must be the exact GL function name.
#define SG_REAL(name, type) static const auto real_##name = sg2dtest::real<type>(#name)

extern "C" {

GL_APICALL void GL_APIENTRY glUseProgram(GLuint program) {
    SG_REAL(glUseProgram, void (*)(GLuint));
    GLCallCounter::record("glUseProgram", program);
    real_glUseProgram(program);
}

GL_APICALL void GL_APIENTRY glBlendFunc(GLenum sfactor, GLenum dfactor) {
    SG_REAL(glBlendFunc, void (*)(GLenum, GLenum));
    GLCallCounter::record("glBlendFunc", sfactor);
    real_glBlendFunc(sfactor, dfactor);
}

GL_APICALL void GL_APIENTRY glEnable(GLenum cap) {
    SG_REAL(glEnable, void (*)(GLenum));
    GLCallCounter::record("glEnable", cap);
    real_glEnable(cap);
}

GL_APICALL void GL_APIENTRY glDisable(GLenum cap) {
    SG_REAL(glDisable, void (*)(GLenum));
    GLCallCounter::record("glDisable", cap);
    real_glDisable(cap);
}

GL_APICALL void GL_APIENTRY glBindTexture(GLenum target, GLuint texture) {
    SG_REAL(glBindTexture, void (*)(GLenum, GLuint));
    // Keyed by the texture, not by the target, so a test can ask how often one texture was bound.
    GLCallCounter::record("glBindTexture", texture);
    real_glBindTexture(target, texture);
}

GL_APICALL void GL_APIENTRY glActiveTexture(GLenum texture) {
    SG_REAL(glActiveTexture, void (*)(GLenum));
    GLCallCounter::record("glActiveTexture", texture);
    real_glActiveTexture(texture);
}

GL_APICALL void GL_APIENTRY glEnableVertexAttribArray(GLuint index) {
    SG_REAL(glEnableVertexAttribArray, void (*)(GLuint));
    GLCallCounter::record("glEnableVertexAttribArray", index);
    real_glEnableVertexAttribArray(index);
}

GL_APICALL void GL_APIENTRY glDisableVertexAttribArray(GLuint index) {
    SG_REAL(glDisableVertexAttribArray, void (*)(GLuint));
    GLCallCounter::record("glDisableVertexAttribArray", index);
    real_glDisableVertexAttribArray(index);
}

GL_APICALL void GL_APIENTRY glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose,
                                               const GLfloat* value) {
    SG_REAL(glUniformMatrix4fv, void (*)(GLint, GLsizei, GLboolean, const GLfloat*));
    // Locations are signed but the key is not: -1 is stored as 4294967295.
    GLCallCounter::record("glUniformMatrix4fv", static_cast<unsigned int>(location));
    real_glUniformMatrix4fv(location, count, transpose, value);
}

GL_APICALL void GL_APIENTRY glUniform4fv(GLint location, GLsizei count, const GLfloat* value) {
    SG_REAL(glUniform4fv, void (*)(GLint, GLsizei, const GLfloat*));
    GLCallCounter::record("glUniform4fv", static_cast<unsigned int>(location));
    real_glUniform4fv(location, count, value);
}

GL_APICALL void GL_APIENTRY glUniform1i(GLint location, GLint v0) {
    SG_REAL(glUniform1i, void (*)(GLint, GLint));
    GLCallCounter::record("glUniform1i", static_cast<unsigned int>(location));
    real_glUniform1i(location, v0);
}

GL_APICALL void GL_APIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    SG_REAL(glDrawArrays, void (*)(GLenum, GLint, GLsizei));
    GLCallCounter::record("glDrawArrays", mode);
    real_glDrawArrays(mode, first, count);
}

GL_APICALL void GL_APIENTRY glDeleteTextures(GLsizei n, const GLuint* textures) {
    SG_REAL(glDeleteTextures, void (*)(GLsizei, const GLuint*));
    // Only the first name becomes the key, and an empty or null list is recorded under 0. Deleting
    // {4, 7} counts once, under 4.
    GLCallCounter::record("glDeleteTextures", n > 0 && textures ? textures[0] : 0);
    real_glDeleteTextures(n, textures);
}

}  // extern "C"
