/*
 * Gathers the timelines of a layout tree into one list, hands their tracks to the nodes they
 * target, and puts the emptied timelines back at the root. The steps depend on their order:
 * timelines leave the tree before nodes are searched, ids stay until the tracks have been placed
 * by them, and names are checked once the full list is known. Errors are reported and the work
 * goes on, so one run can show several.
 */
#include "Tools/packer/layouts/Timelines.h"

#include <algorithm>

namespace packer {
namespace {

const std::string kDefaultTimeline = "Default Timeline";

Tag* findTimeline(std::vector<Tag>& timelines, std::string_view name)
{
    const auto found = std::ranges::find(timelines, name, [](const Tag& timeline) { return timeline.get("name"); });
    return found == timelines.end() ? nullptr : &*found;
}

/// Timelines of one name become one, so that a layout can add to the timeline of a template that it uses.
void collect(Tag& parent, std::vector<Tag>& timelines)
{
    // Inner timelines go in first. Where two share a name, the outer one therefore overwrites the
    // attributes of the inner one, and its tracks follow the inner ones.
    for (Tag& child : parent.children)
        collect(child, timelines);
    for (Tag& timeline : parent.takeChildren("timeline")) {
        if (!timeline.find("name"))
            timeline.set("name", kDefaultTimeline);
        if (Tag* earlier = findTimeline(timelines, timeline.get("name"))) {
            for (const auto& [name, value] : timeline.attributes)
                earlier->set(name, value);
            std::ranges::move(timeline.children, std::back_inserter(earlier->children));
        } else {
            timelines.push_back(std::move(timeline));
        }
    }
}

/// Gives the track to every node of that id or member name, and counts them.
int attach(const Tag& track, std::string_view target, Tag& node)
{
    int count = 0;
    // Children are searched before the track is added below, so the new copy is not searched
    // itself.
    for (Tag& child : node.children)
        count += attach(track, target, child);
    if (node.get("id") != target && node.get("member") != target)
        return count;
    // A copy, because several nodes may match: a member name found on three nodes gives three
    // tracks and a count of 3.
    node.children.push_back(track);
    return count + 1;
}

void distributeTracks(Tag& timeline, Tag& layout, Diagnostics& diagnostics)
{
    // Taking the children out leaves the timeline as a bare declaration, which is what later
    // returns to the root.
    for (Tag& track : std::exchange(timeline.children, {})) {
        const auto target = track.take("node");
        track.set("timeline", std::string(timeline.get("name")));
        if (track.name != "track" || !target)
            diagnostics.error(track.origin, "a timeline holds only <track node=\"...\">");
        else if (*target == "root")
            layout.children.push_back(std::move(track));
        else if (attach(track, *target, layout) == 0)
            diagnostics.error(track.origin, "no node has the id or member name \"{}\"", *target);
    }
}

void finishTracks(Tag& tag, std::vector<Tag>& timelines, Diagnostics& diagnostics)
{
    // Ids have served their purpose once the tracks are placed. Member names stay.
    tag.take("id");
    for (Tag& child : tag.children)
        finishTracks(child, timelines, diagnostics);
    if (tag.name != "track" && tag.name != "animate")
        return;

    // The property's name becomes an attribute of its own: property="alpha" keys="0 1" turns into
    // alpha="0 1". Without keys the value is empty.
    if (const auto property = tag.take("property"))
        tag.set(*property, tag.take("keys").value_or(""));
    if (tag.name == "animate")
        return;
    // Tracks written directly inside a node may lack a timeline; those from a timeline got its
    // name in distributeTracks.
    if (!tag.find("timeline"))
        tag.set("timeline", kDefaultTimeline);
    if (!findTimeline(timelines, tag.get("timeline")))
        diagnostics.error(tag.origin, "no <timeline> is named \"{}\"", tag.get("timeline"));
}

void checkOrder(std::vector<Tag>& timelines, Diagnostics& diagnostics)
{
    bool autoplays = false;
    for (const Tag& timeline : timelines) {
        if (timeline.find("next") && !findTimeline(timelines, timeline.get("next")))
            diagnostics.error(timeline.origin, "no <timeline> is named \"{}\"", timeline.get("next"));
        // The exchange gives the old value, so the first autoplaying timeline passes and later
        // ones are reported.
        if (timeline.get("autoplay") == "true" && std::exchange(autoplays, true))
            diagnostics.error(timeline.origin, "only one timeline can play by itself");
    }
}

} // namespace

void linkTimelines(Tag& layout, Diagnostics& diagnostics)
{
    std::vector<Tag> timelines;
    collect(layout, timelines);
    for (Tag& timeline : timelines)
        distributeTracks(timeline, layout, diagnostics);
    finishTracks(layout, timelines, diagnostics);
    checkOrder(timelines, diagnostics);
    std::ranges::move(timelines, std::back_inserter(layout.children));
}

} // namespace packer
