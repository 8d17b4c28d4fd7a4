/*
 * Runs the whole packer on small layout sources and compares the XML it writes. The fixture's
 * constructor supplies a shared colour, a picture, styles and templates; a test adds its own
 * layout, packs it and reads the result back as one line. The last test feeds in wrong layouts and
 * expects an error at the right file and line.
 */
#include "Tests/Tools/PackerFixture.h"

#include <regex>

namespace packer {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class LayoutPacking : public PackerFixture {
protected:
    LayoutPacking()
    {
        write("art/a.art", "color gold #ffd76a\ndot.png 2x2 fill gold\n");
        write("layouts/shared/a.styles.xml", R"(<styles>
            <style name="body" font="22" color="gold"/>
            <style name="big" style="body" font="40"/>
            <style name="faint" color="gold@0"/>
            <template name="card" text="required" tap="">
              <label style="big" text="$text" tag="1">
                <control if="$tap" kind="button" tap="$tap"/>
                <slot/>
                <node unless="$tap"/>
              </label>
            </template>
            <template name="opening"><timeline autoplay="true"/></template>
            <template name="endless"><use template="endless"/></template>
          </styles>)");
    }

    /// The packed layout on one line, with single quotes.
    std::string layout(const std::string& name) const
    {
        // Drops each line break with the indentation after it, so that expectations need not
        // follow the writer's formatting.
        std::string xml = std::regex_replace(output("res/" + name + ".ccbi"), std::regex("\n *"), "");
        std::ranges::replace(xml, '"', '\'');
        return xml;
    }
};

TEST_F(LayoutPacking, ExpandsTemplatesAndStyles)
{
    // In the first use, `faint` turns the inherited gold into alpha 00 while the font stays at the
    // 40 of `big`, and `$4.99` survives as plain text. In the second, an empty text still
    // satisfies `required`, and the missing tap defaults to empty, which drops the button and
    // keeps the node.
    write("layouts/x/cell(1).xml", R"(<layout size="screen">
        <use template="card" text="$4.99" tap="onBuy" tag="2" style="faint"><menu/></use>
        <use template="card" text="" font="18"/>
      </layout>)");
    packed();

    EXPECT_EQ(layout("cell(1)"),
              "<layout screen='true'>"
              "<label text='$4.99' tag='2' color='#ffd76a00' font='40'><button tap='onBuy'/><menu/></label>"
              "<label tag='1' font='18' color='#ffd76aff'><node/></label>"
              "</layout>");
}

TEST_F(LayoutPacking, RepeatsMakeMembersAndFamilies)
{
    // Both lists advance together: 09 goes with last=1 and gives D0x and D1x, 10 goes with last=0
    // and gives D0x alone.
    write("layouts/hits.xml", R"(<layouts><repeat n="09..10" last="1,0">
        <layout name="hit_$n"><repeat i="0..$last"><node member="D${i}x"/></repeat></layout>
      </repeat></layouts>)");
    packed();

    EXPECT_EQ(layout("hit_09"), "<layout><node member='D0x'/><node member='D1x'/></layout>");
    EXPECT_EQ(layout("hit_10"), "<layout><node member='D0x'/></layout>");
}

TEST_F(LayoutPacking, TimelinesMergeAndTracksMoveIntoTheirNodes)
{
    // The unnamed timelines merge into one, with autoplay from the template and the duration from
    // here. The track moves into the node whose id it names; gold is written out as #ffd76aff,
    // while #000000 passes unchanged.
    write("layouts/a.xml", R"(<layout>
        <use template="opening"/>
        <node id="card"/>
        <timeline duration="2"><track node="card" property="tint" keys="0:gold 1:#000000:out"/></timeline>
      </layout>)");
    packed();

    EXPECT_EQ(layout("a"), "<layout><node><track timeline='Default Timeline' tint='0:#ffd76aff 1:#000000:out'/></node>"
                           "<timeline autoplay='true' name='Default Timeline' duration='2'/></layout>");
}

TEST_F(LayoutPacking, RefusesMistakesByFileAndLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<lable/>", "unknown element <lable>"},
        {"<sprite text='a'/>", "no attribute \"text\""},
        {"<label style='bdy'/>", "unknown style"},
        {"<label color='puce'/>", "expected a colour"},
        {"<label>Hello</label>", "loose text"},
        {"<node at='50% - 3 4'/>", "two lengths"},
        {"<node member='$i'/>", "unknown variable"},
        {"<sprite picture='no.png'/>", "unknown picture"},
        {"<sprite><animate picture='0:dot.png 1:no.png'/></sprite>", "unknown picture"},
        {"<node><animate scale='1:1 0:2'/></node>", "order of time"},
        {"<bitmap-label font='no.fnt'/>", "unknown font"},
        {"<embed layout='no'/>", "unknown layout"},
        {"<grid/>", "needs columns"},
        {"<use template='crd'/>", "unknown template"},
        {"<use template='card'/>", "needs text"},
        {"<use template='card' text='a' titel='b'/>", "no attribute \"titel\""},
        {"<use template='endless'/>", "uses itself"},
        {"<style name='s' style='s'/><node style='s'/>", "inherits from itself"},
        {"<repeat i='1..3' name='a,b'/>", "equal length"},
        {"<timeline><track node='no' scale='0:1'/></timeline>", "no node has"},
        {"<timeline next='no'/>", "no <timeline>"},
        {"<track scale='0:1'/>", "no <timeline>"},
    };
    for (const auto& [line, message] : cases) {
        write("layouts/bad.xml", "<layout>\n" + line + "\n</layout>");
        EXPECT_THAT(run().errors, ElementsAre(AllOf(HasSubstr("bad.xml:2:"), HasSubstr(message)))) << line;
    }
}

} // namespace
} // namespace packer
