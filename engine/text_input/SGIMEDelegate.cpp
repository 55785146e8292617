/*
 * Ties registration to construction and destruction, and passes attach and detach requests to the
 * shared dispatcher, which decides whether they succeed.
 */
#include "engine/text_input/SGIMEDelegate.h"

#include "engine/text_input/SGIMEDispatcher.h"

namespace sg2d {

SGIMEDelegate::SGIMEDelegate() {
    SGIMEDispatcher::sharedDispatcher()->addDelegate(this);
}

// A delegate destroyed while attached gets no didDetachWithIME call.
SGIMEDelegate::~SGIMEDelegate() {
    SGIMEDispatcher::sharedDispatcher()->removeDelegate(this);
}

bool SGIMEDelegate::attachWithIME() {
    return SGIMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this);
}

bool SGIMEDelegate::detachWithIME() {
    return SGIMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this);
}

}  // namespace sg2d
