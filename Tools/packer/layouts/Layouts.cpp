/*
 * Builds the packed layouts: shared styles and templates are gathered first, then each layout file
 * is expanded, styled and linked to its timelines. Only when all files are through are the layouts
 * checked and handed to the output store, because checking needs the full set of names. A file
 * that cannot be read as XML contributes nothing, and its error does not stop the others.
 */
#include "Tools/packer/layouts/Layouts.h"

#include "Tools/packer/core/Xml.h"
#include "Tools/packer/layouts/Checker.h"
#include "Tools/packer/layouts/Expander.h"
#include "Tools/packer/layouts/Timelines.h"

#include <algorithm>

namespace packer {
namespace {

// It also ends in ".xml", so the search for layout files finds these as well and has to skip them.
constexpr std::string_view kStylesExtension = ".styles.xml";

std::optional<Tag> readSource(const SourceFile& file, Diagnostics& diagnostics)
{
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* root = parseXml(file, document, diagnostics);
    // The tag holds copies of the names and values, so the document may go when this returns.
    return root ? std::optional(Tag::read(*root, file.path, diagnostics)) : std::nullopt;
}

Library readSharedLibrary(const Job& job)
{
    Library library(job.diagnostics);
    for (const SourceFile* file : job.sources.under("layouts", kStylesExtension)) {
        auto root = readSource(*file, job.diagnostics);
        if (!root)
            continue;
        // This moves the styles and templates out of the root, so whatever children remain do not
        // belong there.
        library.adopt(*root);
        for (const Tag& other : root->children)
            job.diagnostics.error(other.origin, "a styles file holds only <style> and <template>");
    }
    return library;
}

// Runs on the expanded tree, when the styles added by a template's user have joined the template's
// own.
void applyStyles(Tag& tag, const Library& library)
{
    library.applyStyles(tag);
    for (Tag& child : tag.children)
        applyStyles(child, library);
}

/// The one layout of a file, named after it, or all those of a <layouts> family.
std::vector<Tag> expandFile(const SourceFile& file, const Library& shared, Diagnostics& diagnostics)
{
    auto root = readSource(file, diagnostics);
    if (!root)
        return {};
    Library library(diagnostics, &shared);
    // Must come before the expansion, which would copy <style> and <template> into the layout as
    // ordinary elements.
    library.adopt(*root);
    // "layouts/mail_window.xml" is named "mail_window" unless its root says otherwise.
    if (!root->find("name"))
        root->set("name", std::filesystem::path(file.name).stem().string());

    // The root itself is expanded, so the result is empty if its condition rules it out, and a
    // family's repeats have become separate layouts.
    std::vector<Tag> layouts = Expander(library, diagnostics).expand(*root);
    // The exchange moves the children out before the assignment destroys the tag that held them.
    if (root->name == "layouts" && !layouts.empty())
        layouts = std::exchange(layouts.front().children, {});
    for (Tag& layout : layouts) {
        if (layout.name != "layout" || !layout.find("name"))
            diagnostics.error(layout.origin, "expected <layout>, or <layouts> holding <layout name=\"...\">");
        applyStyles(layout, library);
        linkTimelines(layout, diagnostics);
    }
    return layouts;
}

} // namespace

void packLayouts(Job& job)
{
    const Library shared = readSharedLibrary(job);
    std::vector<Tag> layouts;
    for (const SourceFile* file : job.sources.under("layouts", ".xml")) {
        if (!file->name.ends_with(kStylesExtension))
            std::ranges::move(expandFile(*file, shared, job.diagnostics), std::back_inserter(layouts));
    }

    // Names are collected from all files before any check, so layouts can embed one another
    // whatever their order.
    std::set<std::string> names;
    for (const Tag& layout : layouts)
        names.insert(packedLayoutName(layout.get("name")));
    const Checker checker(job, names);
    for (Tag& layout : layouts) {
        // The name serves only to form the file name; taking it keeps it from the checker and out
        // of the packed XML.
        const std::string name = packedLayoutName(layout.take("name").value_or(""));
        // The check rewrites values in place, so `toXml` must come after it.
        checker.check(layout);
        job.outputs.add(name, layout.origin, layout.toXml());
    }
}

} // namespace packer
