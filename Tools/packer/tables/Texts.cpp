/*
 * Merges all text files into one map by id, then writes it as a single scrambled XML table.
 * readText checks each element and reports a bad one without stopping, so the rest is still read.
 * The map sorts by id, so the order of the table does not depend on which file holds a text.
 */
#include "Tools/packer/tables/Texts.h"

#include "Tools/packer/core/Job.h"
#include "Tools/packer/core/Parse.h"
#include "Tools/packer/core/Xml.h"
#include "Tools/packer/tables/Tables.h"

#include <algorithm>

namespace packer {
namespace {

struct Text {
    Origin origin;
    std::string content;
    int placeholderCount = 0;
};

using TextsById = std::map<int, Text>;

/// The client blanks a text unless its placeholders are ##0 to ##(count - 1), each once.
std::optional<int> countPlaceholders(std::string_view content)
{
    constexpr std::string_view kMarker = "##";
    constexpr std::string_view kDigits = "0123456789";
    std::string indices;
    for (std::size_t at = content.find(kMarker); at != content.npos; at = content.find(kMarker, at)) {
        at += kMarker.size();
        // A marker at the very end adds a null character, which is no digit and so fails the test.
        indices += at < content.size() ? content[at] : '\0';
    }
    std::ranges::sort(indices);
    return kDigits.starts_with(indices) ? std::optional(int(indices.size())) : std::nullopt;
}

void readText(const tinyxml2::XMLElement& element, const Origin& origin, TextsById& texts, Diagnostics& diagnostics)
{
    if (element.Name() != std::string_view("text") || element.FirstChildElement())
        return diagnostics.error(origin, "expected <text id=\"...\"> with plain text in it");
    const char* const idText = element.Attribute("id");
    // Parsing as 16 bits sets the upper limit of the ids.
    const auto id = parseNumber<std::uint16_t>(idText ? idText : "");
    if (!id)
        return diagnostics.error(origin, "a text needs an id from 0 to 65535");
    // GetText is null for an element without text. A backslash followed by n in the file becomes a
    // real line break.
    const std::string content = replaceAll(element.GetText() ? element.GetText() : "", "\\n", "\n");
    const std::optional<int> count = countPlaceholders(content);
    if (!count)
        return diagnostics.error(origin, "the placeholders of text {} must count up from ##0, each used once", *id);
    // try_emplace leaves an existing entry alone, so the first definition stays and the error can
    // point to it.
    const auto [text, added] = texts.try_emplace(*id, Text{origin, content, *count});
    if (!added)
        diagnostics.error(origin, "text {} is already defined at {}", *id, text->second.origin.toString());
}

std::string toTable(const TextsById& texts)
{
    tinyxml2::XMLPrinter printer;
    printer.OpenElement("messages");
    for (const auto& [id, text] : texts) {
        printer.OpenElement("message");
        printer.PushAttribute("messageid", id);
        printer.PushAttribute("messageContent", text.content.c_str());
        printer.PushAttribute("paramsnum", text.placeholderCount);
        printer.CloseElement();
    }
    printer.CloseElement();
    // The printer owns the characters, and the returned string copies them before it goes.
    return printer.CStr();
}

} // namespace

void packTexts(Job& job)
{
    TextsById texts;
    for (const SourceFile* file : job.sources.under("texts", ".xml")) {
        tinyxml2::XMLDocument document;
        const tinyxml2::XMLElement* root = parseXml(*file, document, job.diagnostics);
        if (!root)
            continue;
        // XML allows one root, but tinyxml2 also reads several, so a second one is looked for
        // here.
        if (root->Name() != std::string_view("texts") || root->NextSiblingElement()) {
            job.diagnostics.error(file->at(root->GetLineNum()), "expected one root element, <texts>");
            continue;
        }
        for (const auto* element = root->FirstChildElement(); element; element = element->NextSiblingElement())
            readText(*element, file->at(element->GetLineNum()), texts, job.diagnostics);
    }
    // Only the ids of texts that passed the checks get here.
    for (const auto& [id, text] : texts)
        job.textIds.insert(id);
    job.outputs.add("config/localization.cb", {"texts"}, scramble(toTable(texts)));
}

} // namespace packer
