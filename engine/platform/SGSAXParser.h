// A small event-style XML reader: parses a whole file or buffer with
// tinyxml2 and walks the document, turning elements and text into callbacks
// on a delegator. The property-list builder is its one client.
//
//   SGSAXParser parser;                 // a plain object, on the stack
//   parser.init("UTF-8");
//   parser.setDelegator(&maker);
//   parser.parse("res://data/list.plist");
#pragma once

namespace sg2d {

class SGSAXDelegator {
public:
    virtual ~SGSAXDelegator() = default;
    // atts: name, value, name, value, ..., nullptr.
    virtual void startElement(void* ctx, const char* name, const char** atts) = 0;
    virtual void endElement(void* ctx, const char* name) = 0;
    virtual void textHandler(void* ctx, const char* s, int len) = 0;
};

class SGSAXParser {
public:
    SGSAXParser() = default;

    // Accepts any encoding name.
    bool init(const char* encoding);
    void setDelegator(SGSAXDelegator* delegator) { m_pDelegator = delegator; }
    SGSAXDelegator* getDelegator() const { return m_pDelegator; }

    // Reads the whole file through the resource file reader; false when
    // there is no file.
    bool parse(const char* fileName);
    // A malformed document yields the callbacks for what was built before
    // the error.
    bool parse(const char* xmlData, unsigned int dataLength);

    static void startElement(void* ctx, const unsigned char* name, const unsigned char** atts);
    static void endElement(void* ctx, const unsigned char* name);
    static void textHandler(void* ctx, const unsigned char* name, int len);

private:
    SGSAXDelegator* m_pDelegator = nullptr;
};

}  // namespace sg2d
