#include "game/net/HttpServiceController.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "game/net/HttpResponseRecord.h"
#include "game/net/HttpServiceListener.h"

namespace quorvel {

struct HttpServiceController::Queue {
    std::mutex mutex;
    std::deque<HttpResponseRecord*> records;
};

namespace {

HttpServiceController* g_instance = nullptr;

// Per code, the listeners in registration order, each with its registration
// number, so a listener freed and another made at its address during a
// dispatch is not mistaken for the old one. Never destroyed: a listener that
// outlives static destruction may still take itself out.
using ListenerList = std::vector<std::pair<HttpServiceListener*, uint64_t>>;
std::map<uint32_t, ListenerList>& registry() {
    static auto* instance = new std::map<uint32_t, ListenerList>();
    return *instance;
}
uint64_t g_nextRegistration = 1;

}  // namespace

HttpServiceController::HttpServiceController() : m_queue(new Queue()) {}

HttpServiceController::~HttpServiceController() {
    for (HttpResponseRecord* record : m_queue->records) {
        delete record;
    }
    delete m_queue;
}

HttpServiceController* HttpServiceController::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new HttpServiceController();
    }
    return g_instance;
}

void HttpServiceController::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

void HttpServiceController::queueResponse(HttpResponseRecord* record) {
    if (record == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_queue->mutex);
    m_queue->records.push_back(record);
}

HttpResponseRecord* HttpServiceController::popResponse() {
    std::lock_guard<std::mutex> lock(m_queue->mutex);
    if (m_queue->records.empty()) {
        return nullptr;
    }
    HttpResponseRecord* record = m_queue->records.front();
    m_queue->records.pop_front();
    return record;
}

size_t HttpServiceController::queuedCount() {
    std::lock_guard<std::mutex> lock(m_queue->mutex);
    return m_queue->records.size();
}

void HttpServiceController::dispatch(HttpResponseRecord* record) {
    if (record == nullptr) {
        return;
    }
    auto it = registry().find(record->requestCode);
    if (it == registry().end() || it->second.empty()) {
        return;
    }
    ListenerList snapshot = it->second;
    for (const auto& [listener, registration] : snapshot) {
        const ListenerList& live = registry()[record->requestCode];
        bool stillThere = std::any_of(live.begin(), live.end(), [&](const auto& entry) {
            return entry.first == listener && entry.second == registration;
        });
        if (stillThere) {
            listener->onHttpResponse(record);
        }
    }
}

void HttpServiceController::addListener(uint32_t code, HttpServiceListener* listener) {
    if (listener == nullptr) {
        return;
    }
    ListenerList& list = registry()[code];
    for (const auto& entry : list) {
        if (entry.first == listener) {
            return;
        }
    }
    list.emplace_back(listener, g_nextRegistration++);
}

void HttpServiceController::removeListener(uint32_t code, HttpServiceListener* listener) {
    auto it = registry().find(code);
    if (it == registry().end()) {
        return;
    }
    ListenerList& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& e) { return e.first == listener; }),
               list.end());
}

void HttpServiceController::removeListenerFromAll(HttpServiceListener* listener) {
    for (auto& entry : registry()) {
        ListenerList& list = entry.second;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& e) { return e.first == listener; }),
                   list.end());
    }
}

size_t HttpServiceController::listenerCount(uint32_t code) {
    auto it = registry().find(code);
    return it != registry().end() ? it->second.size() : 0;
}

}  // namespace quorvel
