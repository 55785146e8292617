// The listener lists shared by the multicast delegates (one and two
// arguments): the main list in order of addition, and the listeners added
// while a call is running, which join at the end of that call.
//
// While a call runs the main list's nodes are never unlinked: a removed
// listener's entry is only set to null, so the walk is not disturbed and a
// removed listener not yet reached is not called. Listeners removed or
// cleared during a call are deleted once the outermost call has finished,
// so a listener may remove itself (or clear the list) from its own call.
//
// Listeners with an owner (IDelegateUnlink) are dropped when the owner dies;
// the list and its owners forget each other when either goes first.
#pragma once

#include <algorithm>
#include <list>
#include <vector>

#include "engine/quorvelsoft/script/IDelegateUnlink.h"
#include "engine/quorvelsoft/script/IDelegateUnlinkTarget.h"

namespace quorvel {
namespace delegates {

template <typename D>
class MultiDelegateList : public IDelegateUnlinkTarget {
public:
    MultiDelegateList() = default;
    MultiDelegateList(const MultiDelegateList&) = delete;
    MultiDelegateList& operator=(const MultiDelegateList&) = delete;

    ~MultiDelegateList() {
        for (IDelegateUnlink* o : m_owners) o->unlinkDelegateTarget(this);
        m_owners.clear();
        clear();
        for (D* d : m_pending) delete d;
        m_pending.clear();
        m_delegates.clear();
        flushGraveyard();
    }

    bool invoking() const { return m_depth > 0; }

    // Takes ownership of d.
    void add(D* d) {
        if (!d) return;
        if (IDelegateUnlink* o = d->owner()) {
            if (std::find(m_owners.begin(), m_owners.end(), o) == m_owners.end()) {
                m_owners.push_back(o);
                o->linkDelegateTarget(this);
            }
        }
        if (m_depth > 0) {
            m_pending.push_back(d);
        } else {
            m_delegates.push_back(d);
            merge();
        }
    }

    // Removes the first listener that compares equal to probe; the probe is
    // always deleted (the caller never keeps it).
    void remove(D* probe) {
        if (!probe) return;
        bool probeTaken = false;
        bool done = false;
        for (std::list<D*>* list : {&m_delegates, &m_pending}) {
            for (D*& entry : *list) {
                if (entry && entry->compare(probe)) {
                    if (entry == probe) probeTaken = true;
                    discard(entry);
                    entry = nullptr;
                    done = true;
                    break;
                }
            }
            if (done) break;
        }
        if (!probeTaken) discard(probe);
    }

    // Calls call(listener) for every listener in order.
    template <typename F>
    void walk(F&& call) {
        for (auto it = m_delegates.begin(); it != m_delegates.end();) {
            if (!*it) {
                if (m_depth == 0) {
                    it = m_delegates.erase(it);
                } else {
                    ++it;  // an outer call is still walking: leave the node
                }
                continue;
            }
            ++m_depth;
            call(*it);
            --m_depth;
            ++it;
        }
    }

    // End of a call: listeners added meanwhile join, removed entries go.
    void finishCall() {
        if (m_depth > 0) return;
        merge();
        flushGraveyard();
    }

    void clear() {
        if (m_depth == 0) merge();
        for (D*& entry : m_delegates) {
            if (entry) {
                discard(entry);
                entry = nullptr;
            }
        }
        for (D*& entry : m_pending) {
            if (entry) {
                discard(entry);
                entry = nullptr;
            }
        }
        if (m_depth == 0) flushGraveyard();
    }

    // Drops the null entries and appends the pending listeners, when no call
    // is walking the list.
    void merge() {
        if (m_depth > 0) return;
        m_delegates.remove(nullptr);
        for (D* d : m_pending) {
            if (d) m_delegates.push_back(d);
        }
        m_pending.clear();
    }

    // The owner died (or leaves): its listeners go, none is called again.
    void unlinkOwner(IDelegateUnlink* owner) override {
        if (!owner) return;
        m_owners.erase(std::remove(m_owners.begin(), m_owners.end(), owner), m_owners.end());
        for (std::list<D*>* list : {&m_delegates, &m_pending}) {
            for (D*& entry : *list) {
                if (entry && entry->compare(owner)) {
                    discard(entry);
                    entry = nullptr;
                }
            }
        }
        if (m_depth == 0) {
            merge();
            flushGraveyard();
        }
    }

    size_t size() const {
        size_t n = 0;
        for (D* d : m_delegates) n += d ? 1 : 0;
        for (D* d : m_pending) n += d ? 1 : 0;
        return n;
    }

private:
    void discard(D* d) {
        if (m_depth > 0) {
            m_graveyard.push_back(d);
        } else {
            delete d;
        }
    }

    void flushGraveyard() {
        std::vector<D*> dead;
        dead.swap(m_graveyard);
        for (D* d : dead) delete d;
    }

    std::list<D*> m_delegates;
    std::list<D*> m_pending;
    std::vector<D*> m_graveyard;
    // Owners of the listeners added so far (a listener removed since leaves
    // its owner here; unlinking it later finds nothing).
    std::vector<IDelegateUnlink*> m_owners;
    int m_depth = 0;
};

}  // namespace delegates
}  // namespace quorvel
