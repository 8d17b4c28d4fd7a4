/*
 * Turns a source file's text into an XML tree, reporting the line of whatever stops it; the
 * returned element belongs to `document`, which the caller must keep alive.
 */
#include "Tools/packer/core/Xml.h"

#include <utf8.h>

#include <algorithm>

namespace packer {

const tinyxml2::XMLElement* parseXml(const SourceFile& file, tinyxml2::XMLDocument& document, Diagnostics& diagnostics)
{
    const char* const begin = file.text.data();
    const char* const end = begin + file.text.size();
    if (const char* invalid = utf8::find_invalid(begin, end); invalid != end) {
        diagnostics.error(file.at(1 + int(std::count(begin, invalid, '\n'))), "this is not UTF-8");
        return nullptr;
    }
    if (document.Parse(begin, file.text.size()) != tinyxml2::XML_SUCCESS) {
        diagnostics.error(file.at(std::max(1, document.ErrorLineNum())), "malformed XML: {}", document.ErrorName());
        return nullptr;
    }
    // A text can parse and still hold no element, only a comment for instance; the null root is
    // then returned after this error.
    if (!document.RootElement())
        diagnostics.error(file.at(1), "there is no root element");
    return document.RootElement();
}

} // namespace packer
