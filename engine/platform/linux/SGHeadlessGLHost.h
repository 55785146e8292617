// The headless backend of SGGLHost: the process's off-screen EGL context
// with a nominal surface size; drawing goes into the renderer's own frame
// buffer objects. There is no input: tests inject touches into the view.
#pragma once

#include "engine/platform/linux/SGGLHost.h"

namespace sg2d {

class SGEGLHeadlessContext;

class SGHeadlessGLHost : public SGGLHost {
public:
    // Null (after a log line) when no off-screen context can be made.
    static SGHeadlessGLHost* create(int width, int height);
    ~SGHeadlessGLHost() override;

    bool isHeadless() const override { return true; }
    bool makeCurrent() override;
    void present() override;
    bool providesFramebuffer() const override { return false; }
    void getDrawableSize(int* width, int* height) const override;
    void getViewSize(int* width, int* height) const override;
    bool pumpEvents(SGHostEventHandler* handler) override;

    void setSize(int width, int height);
    int getPresentCount() const { return m_presents; }

private:
    SGHeadlessGLHost(SGEGLHeadlessContext* context, int width, int height);

    SGEGLHeadlessContext* m_context;
    int m_width;
    int m_height;
    int m_presents;
};

}  // namespace sg2d
