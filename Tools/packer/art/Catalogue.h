#pragma once

#include "Tools/packer/art/Layer.h"
#include "Tools/packer/art/Palette.h"
#include "Tools/packer/core/Fingerprint.h"

#include <memory>

namespace packer {

/// A picture whose recipe has been read.
struct Picture {
    Extent extent;
    Painter painter;
    /// Covers the colours, macros, files and other pictures that the recipe uses.
    Fingerprint fingerprint;
};

/// Layers with parameters: `macro NAME PARAMETER... = LAYERS`.
struct Macro {
    Origin origin;
    std::vector<std::string> parameters;
    std::vector<Word> body;

    /// The body with each "$parameter" replaced by its value.
    std::vector<Word> expand(const std::vector<std::string_view>& values) const;
};

/// What the art files define. Names are shared by all files and may be used before their definition.
class Catalogue {
public:
    Catalogue(const Sources& sources, Diagnostics& diagnostics) : m_sources(sources), m_diagnostics(diagnostics) {}

    void defineMacro(const Statement& statement);
    /// Takes in `NAME WxH LAYERS` or `NAME = OTHER`.
    void definePicture(Statement statement);

    Palette& palette() { return m_palette; }
    const Sources& sources() const { return m_sources; }
    const Macro* findMacro(std::string_view name) const;
    /// Reads the picture's recipe on first use. Null after an error; `user` hears of a name that is unknown or
    /// that leads back to itself.
    std::shared_ptr<const Picture> picture(std::string_view name, Reporter& user);

private:
    enum class State { Unread, Reading, Read };

    struct Entry {
        Statement statement;
        State state = State::Unread;
        std::shared_ptr<const Picture> picture;
    };

    std::shared_ptr<const Picture> readPicture(const Statement& statement);

    const Sources& m_sources;
    Diagnostics& m_diagnostics;
    Palette m_palette;
    std::map<std::string, Macro, std::less<>> m_macros;
    std::map<std::string, Entry, std::less<>> m_pictures;
};

} // namespace packer
