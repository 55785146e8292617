/*
 * Logs each message box and keeps it in a bounded list until takeAll() empties it. show() logs
 * before it takes the mutex, which guards the list and the dropped count.
 */
#include "engine/platform/SGMessageBoxQueue.h"

#include "engine/platform/SGCommon.h"

namespace sg2d {

SGMessageBoxQueue* SGMessageBoxQueue::sharedQueue() {
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static SGMessageBoxQueue* s_queue = new SGMessageBoxQueue();
    return s_queue;
}

void SGMessageBoxQueue::show(const char* message, const char* title) {
    SGMessageBoxRecord box{title ? title : "", message ? message : "", "OK"};
    if (SGFirstMention(("message box " + box.title + "\n" + box.message).c_str()))
        SGLogWarning("message box [%s]: %s", box.title.c_str(), box.message.c_str());
    else
        SGLogDebug("message box [%s]: %s", box.title.c_str(), box.message.c_str());
    std::lock_guard<std::mutex> lock(m_mutex);
    // With 64 boxes waiting, a 65th pushes out the oldest and adds one to the dropped count, which
    // takeAll() does not reset.
    if (m_pending.size() >= kMaxQueued) {
        m_pending.erase(m_pending.begin());
        ++m_dropped;
    }
    m_pending.push_back(std::move(box));
}

std::vector<SGMessageBoxRecord> SGMessageBoxQueue::takeAll() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<SGMessageBoxRecord> out;
    out.swap(m_pending);
    return out;
}

size_t SGMessageBoxQueue::pendingCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending.size();
}

size_t SGMessageBoxQueue::droppedCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dropped;
}

}  // namespace sg2d
