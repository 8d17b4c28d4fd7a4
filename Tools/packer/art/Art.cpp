/*
 * Turns art statements into declared outputs in two passes. The first reads all files and hands
 * colours, macros and pictures to the catalogue, while sheets and font lists grow as text. The
 * second resolves each picture through the catalogue and gives the output store a fingerprint and
 * a function that paints and encodes it. The split lets a statement use names that a later file
 * defines.
 */
#include "Tools/packer/art/Art.h"

#include "Tools/packer/art/Catalogue.h"
#include "Tools/packer/core/Job.h"
#include "Tools/packer/raster/Png.h"

#include <utf8.h>

namespace packer {
namespace {

/// Gathers the statements of all art files, then declares their outputs.
class ArtPacker {
public:
    explicit ArtPacker(Job& job) : m_job(job), m_catalogue(job.sources, job.diagnostics) {}

    void read(const SourceFile& file)
    {
        // A sheet left open at the end of a file must not take in the pictures of the next one.
        m_openSheet = nullptr;
        for (Statement& statement : readStatements(file, m_job.diagnostics)) {
            // `end` closes a sheet only when it stands alone; `end 4x4 fill #fff` defines a
            // picture of that name.
            const Word& keyword = statement.words.front();
            if (keyword.is("color"))
                m_catalogue.palette().define(statement, m_job.diagnostics);
            else if (keyword.is("macro"))
                m_catalogue.defineMacro(statement);
            else if (keyword.is("sheet"))
                openSheet(statement);
            else if (keyword.is("end") && statement.words.size() == 1)
                m_openSheet = nullptr;
            else if (keyword.is("font"))
                defineFont(statement);
            else
                definePicture(std::move(statement));
        }
    }

    void declareOutputs()
    {
        m_catalogue.palette().check(m_job.diagnostics);
        // Layouts are packed later and look up their colours in the job.
        m_job.palette = m_catalogue.palette();
        for (const auto& [name, origin] : m_pictures)
            declarePicture(name, origin);
        for (const auto& [name, sheet] : m_sheets)
            m_job.outputs.add(name, sheet.origin, sheet.lines);
    }

private:
    struct Sheet {
        Origin origin;
        std::string lines;
    };

    void openSheet(const Statement& statement)
    {
        if (statement.words.size() != 2)
            return m_job.diagnostics.error(statement.origin, "expected: sheet NAME");
        // Opening a sheet again continues its list and keeps its first origin. The pointer stays
        // valid as more sheets are added, because a std::map does not move its elements.
        m_openSheet = &m_sheets.try_emplace(statement.words[1].text, Sheet{statement.origin}).first->second;
    }

    /// Each character becomes a picture of its own, named after the font and the character's code.
    void defineFont(const Statement& statement)
    {
        const std::vector<Word>& words = statement.words;
        if (words.size() < 5)
            return m_job.diagnostics.error(statement.origin, "expected: font NAME WIDTHxHEIGHT \"CHARACTERS\" LAYERS");
        const std::string folder = std::filesystem::path(words[1].text).replace_extension().string();
        const std::string& characters = words[3].text;
        // The layers act as a macro with the single parameter `char`, expanded once for each
        // character.
        const Macro layers{statement.origin, {"char"}, {words.begin() + 4, words.end()}};
        std::string lines;
        for (auto next = characters.begin(); next != characters.end();) {
            const auto first = next;
            // Reading the code also moves `next` past the character, so this must come before the
            // view from `first` to `next` is made. The character 1 of n.fnt gives n/49.png.
            const std::string name = fmt::format("{}/{}.png", folder, utf8::unchecked::next(next));
            const std::string_view character(first, next);
            Statement picture{statement.origin, layers.expand({character})};
            // Puts name and size in front, which makes an ordinary picture statement such as
            // `n/49.png 8x12 caption 1`. With a sheet open, that picture is listed there too.
            picture.words.insert(picture.words.begin(), {Word{name}, words[2]});
            definePicture(std::move(picture));
            lines += fmt::format("{} {}\n", character, name);
        }
        m_job.outputs.add(words[1].text, statement.origin, lines);
    }

    void definePicture(Statement statement)
    {
        // This refers into the statement, so it must not be used once the statement has been moved
        // into the catalogue.
        const std::string& name = statement.words.front().text;
        if (m_openSheet)
            m_openSheet->lines += name + '\n';
        m_pictures.emplace_back(name, statement.origin);
        m_catalogue.definePicture(std::move(statement));
    }

    void declarePicture(const std::string& name, const Origin& origin)
    {
        // The name is listed even if its recipe turns out to be wrong, so that the picture still
        // counts as defined.
        m_job.pictures.insert(name);
        Reporter reporter(m_job.diagnostics, origin);
        const std::shared_ptr<const Picture> picture = m_catalogue.picture(name, reporter);
        if (!picture)
            return;
        // The function shares ownership of the picture, because the catalogue is gone once packArt
        // returns.
        m_job.outputs.add(name, origin, picture->fingerprint, [picture](Reporter& baking) {
            std::optional<std::string> data = encodePng(picture->painter(picture->extent, baking));
            if (!data)
                baking.error("the picture cannot be encoded");
            return std::move(data).value_or("");
        });
    }

    Job& m_job;
    Catalogue m_catalogue;
    std::vector<std::pair<std::string, Origin>> m_pictures;
    std::map<std::string, Sheet> m_sheets;
    // Points into m_sheets, or is null while no sheet is open.
    Sheet* m_openSheet = nullptr;
};

} // namespace

void packArt(Job& job)
{
    ArtPacker art(job);
    for (const SourceFile* file : job.sources.under("art", ".art"))
        art.read(*file);
    art.declareOutputs();
}

} // namespace packer
