/*
 * Implements the reference count and the clean-up behind it. An object starts with one reference;
 * release deletes it at zero, and the destructor then removes it from the notification centre, the
 * autorelease pool and the script engine, which may hold its bare pointer.
 */
#include "engine/base/SGObject.h"

#include <cctype>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDataVisitor.h"
#include "engine/base/SGNotificationCenter.h"
#include "engine/base/SGObjectCount.h"
#include "engine/script/SGScriptEngineManager.h"
#include "engine/script/SGScriptEngineProtocol.h"

namespace sg2d {

namespace {
uint32_t g_objectCount = 0;
size_t g_liveObjects = 0;
}

SGObject* SGCopying::copyWithZone(SGZone*) { return nullptr; }

// Upper-cases each byte before mixing it in, so names differing only in ASCII case collide on
// purpose: "a" and "A" both give 65, and an empty name gives 0.
uint32_t sgTypeNameHash(const char* name) {
    uint32_t h = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
        h = (h * 16777619u) ^ static_cast<unsigned char>(std::toupper(*p));
    }
    return h;
}

SGObject::SGObject() : m_uID(++g_objectCount), m_nLuaID(0), m_uAutoReleaseCount(0), m_uReference(1) { ++g_liveObjects; }

size_t sgLiveObjectCount() { return g_liveObjects; }

SGObject::~SGObject() {
    --g_liveObjects;
    if (m_bObserverTarget) SGNotificationCenter::objectDied(this);
    if (m_uAutoReleaseCount > 0) {
        SGPoolManager::sharedPoolManager()->removeObject(this);
    }
    if (SGScriptEngineProtocol* engine = SGScriptEngineManager::sharedManager()->getScriptEngine()) {
        // A JavaScript engine is told about every dying object, other engines only when m_nLuaID
        // is set.
        if (m_nLuaID != 0 || engine->getScriptType() == kSGScriptTypeJavascript) {
            engine->removeScriptObjectByCCObject(this);
        }
    }
}

void SGObject::release() {
    if (--m_uReference == 0) {
        delete this;
    }
}

void SGObject::acceptVisitor(SGDataVisitor& visitor) { visitor.visitObject(this); }

SGObject* SGObject::autorelease() {
    SGPoolManager::sharedPoolManager()->addObject(this);
    return this;
}

}  // namespace sg2d
