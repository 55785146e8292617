/*
 * Turns the element and text callbacks of a SAX parser into a tree of dictionaries and arrays.
 * Each loading method resets the maker, parses with the maker as delegate and hands over the root.
 * A state stack records whether the innermost open container is a dictionary or an array, while
 * two further stacks hold the open containers themselves. Scalars gather text between their start
 * and end callbacks and are stored when they end, under the latest key or in the current array.
 * The loaders share this state, so one maker handles one document at a time.
 */
#include "engine/support/SGDictMaker.h"

#include <cstring>

#include "engine/base/SGArray.h"
#include "engine/base/SGDictionary.h"
#include "engine/base/SGString.h"

namespace sg2d {

SGDictMaker::~SGDictMaker() {
    releaseStacks();
    SG_SAFE_RELEASE_NULL(m_pRootDict);
    SG_SAFE_RELEASE_NULL(m_pRootArray);
}

// Drops the maker's reference to each container still open, as when input ends before its closing
// tags. A child survives through its parent, and the root through its extra retain.
void SGDictMaker::releaseStacks() {
    while (!m_tDictStack.empty()) {
        m_tDictStack.top()->release();
        m_tDictStack.pop();
    }
    while (!m_tArrayStack.empty()) {
        m_tArrayStack.top()->release();
        m_tArrayStack.pop();
    }
    while (!m_tStateStack.empty()) m_tStateStack.pop();
}

void SGDictMaker::reset(SGSAXResult type) {
    releaseStacks();
    SG_SAFE_RELEASE_NULL(m_pRootDict);
    SG_SAFE_RELEASE_NULL(m_pRootArray);
    m_eResultType = type;
    m_pCurDict = nullptr;
    m_pArray = nullptr;
    m_sCurKey.clear();
    m_sCurValue.clear();
    m_tState = SAX_NONE;
}

SGDictionary* SGDictMaker::dictionaryWithData(const char* data, unsigned int length) {
    reset(SAX_RESULT_DICT);
    SGSAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(this);
    parser.parse(data, length);
    // The root outlives this call even when the document broke off early; the caller then gets the
    // part built so far.
    releaseStacks();
    SGDictionary* result = m_pRootDict;
    // Clearing the member passes the reference to the caller; otherwise the next reset() or the
    // destructor would release it.
    m_pRootDict = nullptr;
    m_pCurDict = nullptr;
    return result;
}

SGArray* SGDictMaker::arrayWithData(const char* data, unsigned int length) {
    reset(SAX_RESULT_ARRAY);
    SGSAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(this);
    parser.parse(data, length);
    releaseStacks();
    SGArray* result = m_pRootArray;
    m_pRootArray = nullptr;
    m_pArray = nullptr;
    return result;
}

SGDictionary* SGDictMaker::dictionaryWithContentsOfFile(const char* fileName) {
    reset(SAX_RESULT_DICT);
    SGSAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(this);
    parser.parse(fileName);
    releaseStacks();
    SGDictionary* result = m_pRootDict;
    m_pRootDict = nullptr;
    m_pCurDict = nullptr;
    return result;
}

SGArray* SGDictMaker::arrayWithContentsOfFile(const char* fileName) {
    reset(SAX_RESULT_ARRAY);
    SGSAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(this);
    parser.parse(fileName);
    releaseStacks();
    SGArray* result = m_pRootArray;
    m_pRootArray = nullptr;
    m_pArray = nullptr;
    return result;
}

void SGDictMaker::startElement(void*, const char* name, const char**) {
    if (name == nullptr) return;
    if (std::strcmp(name, "dict") == 0) {
        SGDictionary* dict = new SGDictionary();
        m_pCurDict = dict;
        if (m_eResultType == SAX_RESULT_DICT && m_pRootDict == nullptr) {
            m_pRootDict = dict;
            // The creation reference goes to the stack and is dropped at the closing tag, so the
            // result needs this second one.
            m_pRootDict->retain();
        }
        m_tState = SAX_DICT;
        if (!m_tStateStack.empty()) {
            // The new dictionary isn't pushed yet, so the stack tops still describe its parent.
            SGSAXState pre = m_tStateStack.top();
            if (pre == SAX_DICT && !m_tDictStack.empty()) {
                m_tDictStack.top()->setObject(dict, m_sCurKey);
            } else if (pre == SAX_ARRAY && !m_tArrayStack.empty()) {
                m_tArrayStack.top()->addObject(dict);
            }
        }
        m_tStateStack.push(SAX_DICT);
        m_tDictStack.push(dict);  // the creation reference
    } else if (std::strcmp(name, "key") == 0) {
        m_tState = SAX_KEY;
    } else if (std::strcmp(name, "integer") == 0) {
        m_tState = SAX_INT;
    } else if (std::strcmp(name, "real") == 0) {
        m_tState = SAX_REAL;
    } else if (std::strcmp(name, "string") == 0) {
        m_tState = SAX_STRING;
    } else if (std::strcmp(name, "array") == 0) {
        SGArray* array = new SGArray();
        m_tState = SAX_ARRAY;
        if (m_eResultType == SAX_RESULT_ARRAY && m_pRootArray == nullptr) {
            m_pRootArray = array;
            m_pRootArray->retain();
        }
        // For an array that opens the document, this gives SAX_DICT while m_pCurDict is still
        // null, so the array is attached to nothing.
        SGSAXState pre = m_tStateStack.empty() ? SAX_DICT : m_tStateStack.top();
        if (pre == SAX_DICT) {
            if (m_pCurDict != nullptr) m_pCurDict->setObject(array, m_sCurKey);
        } else if (pre == SAX_ARRAY && !m_tArrayStack.empty()) {
            m_tArrayStack.top()->addObject(array);
        }
        m_pArray = array;
        m_tStateStack.push(SAX_ARRAY);
        m_tArrayStack.push(array);
    } else {
        m_tState = SAX_NONE;
    }
}

void SGDictMaker::addValue(SGObject* value, SGSAXState enclosing) {
    if (enclosing == SAX_DICT) {
        if (m_pCurDict != nullptr) m_pCurDict->setObject(value, m_sCurKey);
    } else if (enclosing == SAX_ARRAY) {
        if (m_pArray != nullptr) m_pArray->addObject(value);
    }
}

void SGDictMaker::endElement(void*, const char* name) {
    if (name == nullptr) return;
    // Scalars never enter the state stack, so its top is the container that holds them: for an
    // integer 5 in an array under key "a", it is SAX_ARRAY, and the 5 goes into the array instead
    // of replacing the entry for "a".
    SGSAXState enclosing = m_tStateStack.empty() ? SAX_DICT : m_tStateStack.top();
    if (std::strcmp(name, "dict") == 0) {
        if (!m_tStateStack.empty()) m_tStateStack.pop();
        if (!m_tDictStack.empty()) {
            m_tDictStack.top()->release();
            m_tDictStack.pop();
        }
        // Once the outermost dictionary closes, only the root (if any) is
        // still alive to receive values.
        m_pCurDict = m_tDictStack.empty() ? m_pRootDict : m_tDictStack.top();
    } else if (std::strcmp(name, "array") == 0) {
        if (!m_tStateStack.empty()) m_tStateStack.pop();
        if (!m_tArrayStack.empty()) {
            m_tArrayStack.top()->release();
            m_tArrayStack.pop();
        }
        // Going back to the outer array puts later values in the right place: in [1, [2], 3] the 3
        // joins the outer array.
        m_pArray = m_tArrayStack.empty() ? m_pRootArray : m_tArrayStack.top();
    } else if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        SGString* s = new SGString(name[0] == 't' ? "1" : "0");
        addValue(s, enclosing);
        s->release();
    } else if (std::strcmp(name, "string") == 0 || std::strcmp(name, "integer") == 0 ||
               std::strcmp(name, "real") == 0) {
        SGString* s = new SGString(m_sCurValue);
        addValue(s, enclosing);
        s->release();
        m_sCurValue.clear();
    }
    m_tState = SAX_NONE;
}

void SGDictMaker::textHandler(void*, const char* s, int len) {
    // An end tag sets SAX_NONE, so whitespace between elements is dropped here.
    if (m_tState == SAX_NONE || s == nullptr || len < 0) return;
    std::string text(s, static_cast<size_t>(len));
    switch (m_tState) {
        case SAX_KEY:
            m_sCurKey = text;
            break;
        case SAX_INT:
        case SAX_REAL:
        case SAX_STRING:
            // The parser may deliver one value in pieces, so "12" and "34" add up to "1234" until
            // the closing tag stores it.
            m_sCurValue.append(text);
            break;
        default:
            break;
    }
}

}  // namespace sg2d
