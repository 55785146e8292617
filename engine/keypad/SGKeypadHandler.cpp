/*
 * Ties a delegate's lifetime to its handler: a delegate that is also an SGObject is retained on
 * init and released on destruction, and one that is not is held as a plain pointer.
 */
#include "engine/keypad/SGKeypadHandler.h"

#include "engine/keypad/SGKeypadDelegate.h"

namespace sg2d {

SGKeypadHandler::SGKeypadHandler() : m_pDelegate(nullptr) {}

SGKeypadHandler::~SGKeypadHandler() {
    if (SGObject* object = dynamic_cast<SGObject*>(m_pDelegate)) object->release();
    m_pDelegate = nullptr;
}

SGKeypadHandler* SGKeypadHandler::handlerWithDelegate(SGKeypadDelegate* delegate) {
    SGKeypadHandler* handler = new SGKeypadHandler();
    if (!handler->initWithDelegate(delegate)) {
        delete handler;
        return nullptr;
    }
    handler->autorelease();
    return handler;
}

bool SGKeypadHandler::initWithDelegate(SGKeypadDelegate* delegate) {
    // Retaining before releasing means that setting the same delegate again cannot drop its last
    // reference.
    if (SGObject* object = dynamic_cast<SGObject*>(delegate)) object->retain();
    if (SGObject* old = dynamic_cast<SGObject*>(m_pDelegate)) old->release();
    m_pDelegate = delegate;
    return true;
}

}  // namespace sg2d
