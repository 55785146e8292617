// Builds SGDictionary / SGArray trees from Apple XML property lists, as a
// delegate of the SAX parser. Every scalar becomes an SGString ("1"/"0" for
// booleans); "date" and "data" elements are dropped.
#pragma once

#include <stack>
#include <string>

#include "engine/platform/SGSAXParser.h"

namespace sg2d {

class SGArray;
class SGDictionary;
class SGObject;

class SGDictMaker : public SGSAXDelegator {
public:
    enum SGSAXState {
        SAX_NONE = 0,
        SAX_KEY = 1,
        SAX_DICT = 2,
        SAX_INT = 3,
        SAX_REAL = 4,
        SAX_STRING = 5,
        SAX_ARRAY = 6,
    };
    enum SGSAXResult { SAX_RESULT_NONE = 0, SAX_RESULT_DICT = 1, SAX_RESULT_ARRAY = 2 };

    SGDictMaker() = default;
    ~SGDictMaker() override;
    SGDictMaker(const SGDictMaker&) = delete;
    SGDictMaker& operator=(const SGDictMaker&) = delete;

    // The caller owns the one reference of the result; null when nothing was built.
    SGDictionary* dictionaryWithContentsOfFile(const char* fileName);
    SGArray* arrayWithContentsOfFile(const char* fileName);
    // The same over bytes already in memory.
    SGDictionary* dictionaryWithData(const char* data, unsigned int length);
    SGArray* arrayWithData(const char* data, unsigned int length);

    void startElement(void* ctx, const char* name, const char** atts) override;
    void endElement(void* ctx, const char* name) override;
    void textHandler(void* ctx, const char* s, int len) override;

private:
    void reset(SGSAXResult type);
    void releaseStacks();
    void addValue(SGObject* value, SGSAXState enclosing);

    SGSAXResult m_eResultType = SAX_RESULT_NONE;
    SGArray* m_pRootArray = nullptr;
    SGDictionary* m_pRootDict = nullptr;
    SGDictionary* m_pCurDict = nullptr;
    // Each entry holds the maker's reference to a container being built.
    std::stack<SGDictionary*> m_tDictStack;
    std::string m_sCurKey;
    std::string m_sCurValue;
    SGSAXState m_tState = SAX_NONE;
    SGArray* m_pArray = nullptr;
    std::stack<SGArray*> m_tArrayStack;
    std::stack<SGSAXState> m_tStateStack;
};

}  // namespace sg2d
