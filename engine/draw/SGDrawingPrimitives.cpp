/*
 * Draws lines and filled polygons from client memory with one program shared by all calls. A draw
 * builds a flat x, y array, passes it through prepare, then issues glDrawArrays and counts the
 * call; without a program it draws and counts nothing. The program is fetched from the shader
 * cache on first need and held in one function-local state, together with its uniform locations
 * and the line colour, until sgDrawReleaseShader.
 */
#include "engine/draw/SGDrawingPrimitives.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/shaders/SGGLProgram.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/shaders/SGShaderCache.h"

namespace sg2d {

namespace {

struct DrawState {
    bool ready = false;
    SGGLProgram* shader = nullptr;
    int colorLocation = -1;
    int pointSizeLocation = -1;
    sgColor4F color{1.0f, 1.0f, 1.0f, 1.0f};
};

DrawState& drawState() {
    static DrawState s;
    return s;
}

// Program, matrices, colour and the position array: the shared first half
// of every primitive. False when there is no program to draw with.
bool prepare(const sgColor4F& color, const float* vertices) {
    sgDrawEnsureReady();
    DrawState& s = drawState();
    if (s.shader == nullptr) {
        return false;
    }
    s.shader->use();
    // Uniforms go to the program in use, so use() comes first.
    s.shader->setUniformsForBuiltins();
    const float c[4] = {color.r, color.g, color.b, color.a};
    s.shader->setUniformLocationWith4fv(s.colorLocation, c, 1);
    sgGLEnableVertexAttribs(kSGVertexAttribFlag_Position);
    // GL reads this pointer only at the draw, so the caller's array must live until glDrawArrays
    // returns.
    glVertexAttribPointer(kSGVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, vertices);
    return true;
}

}  // namespace

void sgDrawEnsureReady() {
    DrawState& s = drawState();
    if (s.ready) {
        return;
    }
    SGShaderCache* cache = SGShaderCache::sharedShaderCache();
    s.shader = cache ? cache->programForKey(kSGShader_Position_uColor) : nullptr;
    // ready stays false here, so the next draw looks again.
    if (s.shader == nullptr) {
        return;
    }
    s.shader->retain();
    s.colorLocation = s.shader->getUniformLocationForName("u_color");
    s.pointSizeLocation = s.shader->getUniformLocationForName("u_pointSize");
    s.ready = true;
}

// The line colour is kept; the next draw fetches the program again.
void sgDrawReleaseShader() {
    DrawState& s = drawState();
    SG_SAFE_RELEASE_NULL(s.shader);
    s.colorLocation = -1;
    s.pointSizeLocation = -1;
    s.ready = false;
}

void sgDrawColor4F(float r, float g, float b, float a) {
    drawState().color = sgColor4F{r, g, b, a};
}

void sgDrawColor4B(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    drawState().color = sgColor4F{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void sgDrawLine(const SGPoint& origin, const SGPoint& destination) {
    const float vertices[4] = {origin.x, origin.y, destination.x, destination.y};
    if (!prepare(drawState().color, vertices)) {
        return;
    }
    glDrawArrays(GL_LINES, 0, 2);
    ++g_drawCallCounter;
}

void sgDrawSolidPoly(const SGPoint* poli, unsigned int numberOfPoints, sgColor4F color) {
    if (poli == nullptr || numberOfPoints < 3) {
        return;
    }
    std::vector<float> vertices(static_cast<size_t>(numberOfPoints) * 2);
    for (unsigned int i = 0; i < numberOfPoints; ++i) {
        vertices[i * 2] = poli[i].x;
        vertices[i * 2 + 1] = poli[i].y;
    }
    if (!prepare(color, vertices.data())) {
        return;
    }
    // The fan shares the first point: n points give n - 2 triangles, a rectangle two.
    glDrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(numberOfPoints));
    ++g_drawCallCounter;
}

void sgDrawSolidRect(SGPoint origin, SGPoint destination, sgColor4F color) {
    // Corners go round the edge, since a crossing order would make the fan overlap: (10, 10) to
    // (50, 30) gives (10, 10), (50, 10), (50, 30), (10, 30).
    const SGPoint vertices[4] = {origin, SGPoint(destination.x, origin.y), destination,
                                 SGPoint(origin.x, destination.y)};
    sgDrawSolidPoly(vertices, 4, color);
}

const char* engineVersion() {
    return "2.2.3";
}

}  // namespace sg2d
