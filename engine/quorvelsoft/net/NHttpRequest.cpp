#include "engine/quorvelsoft/net/NHttpRequest.h"

#include "engine/quorvelsoft/net/NHttpClient.h"

namespace qv {

bool NHttpRequest::FormOptValue::isStringOption(int16_t option) {
    switch (option) {
        case kFormCopyName:
        case kFormPtrName:
        case kFormCopyContents:
        case kFormPtrContents:
        case kFormFileContent:
        case kFormFile:
        case kFormBuffer:
        case kFormContentType:
        case kFormFileName:
            return true;
        default:
            return false;
    }
}

bool NHttpRequest::FormOptValue::isPointerOption(int16_t option) {
    return option == kFormArray || option == kFormBufferPtr || option == kFormContentHeader ||
           option == kFormStream;
}

NHttpRequest::FormOptValue::FormOptValue(int16_t opt, const std::string& text) : option(opt) {
    if (isStringOption(opt)) stringValue = text;
}

NHttpRequest::FormOptValue::FormOptValue(int16_t opt, void* pointer) : option(opt) {
    if (isPointerOption(opt)) pointerValue = pointer;
}

NHttpRequest::~NHttpRequest() {
    for (auto& part : formOptions)
        for (FormOptValue* v : part) delete v;
    // A request deleted unperformed still lets go of its file.
    if (file != nullptr) std::fclose(file);
}

void NHttpRequest::setUrl(const std::string& address) {
    std::string out;
    uint16_t p = 80;
    if (NHttpClient::splitPort(address, out, p)) {
        url = out;
        port = p;
    } else {
        url = address;
        port = 80;
    }
}

void NHttpRequest::addFormOption(const std::vector<FormOptValue*>& part) { formOptions.push_back(part); }

}  // namespace qv
