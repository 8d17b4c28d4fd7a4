/*
 * Parses descriptions of layers into painters and hashes what they are made from. readLayers() is
 * the way in: it splits the words, gives each layer to the reader for its kind and is entered
 * again for the expansion of a macro. Only references to the catalogue, fingerprint and reporter
 * are kept, so these must outlive the reader.
 */
#pragma once

#include "Tools/packer/art/Catalogue.h"
#include "Tools/packer/recipes/Arguments.h"

namespace packer {

/// Reads the layers of one recipe, adding all that they depend on to its fingerprint.
class LayerReader {
public:
    LayerReader(Catalogue& catalogue, Fingerprint& fingerprint, Reporter& reporter);

    static bool isBuiltIn(std::string_view kind) { return findKind(kind) != nullptr; }

    Painter readLayers(Words words);

private:
    using ReadKind = Painter (LayerReader::*)(Arguments&);

    // Null if the name is no built-in kind, which isBuiltIn() relies on.
    static ReadKind findKind(std::string_view kind);

    Layer readLayer(Words words);
    void readPlacement(Arguments& arguments, Layer& layer);
    void readTreatment(Arguments& arguments, Layer& layer);

    Painter readFill(Arguments& arguments);
    Painter readPanel(Arguments& arguments);
    Painter readCircle(Arguments& arguments);
    Painter readGlow(Arguments& arguments);
    Painter readVignette(Arguments& arguments);
    Painter readGlyph(Arguments& arguments);
    Painter readCaption(Arguments& arguments);
    Painter readSvg(Arguments& arguments);
    Painter readScatter(Arguments& arguments);
    Painter readPicture(Arguments& arguments);
    Painter readLike(Arguments& arguments);
    Painter readMacroCall(const Macro& macro, Arguments& arguments);

    std::shared_ptr<const Picture> usePicture(Arguments& arguments);
    Gradient toGradient(std::string_view text);
    Gradient takeFill(Arguments& arguments);
    Stroke takeStroke(Arguments& arguments, std::string_view key);
    Length toLength(std::string_view text);

    Catalogue& m_catalogue;
    Fingerprint& m_fingerprint;
    Reporter& m_reporter;
    // Expansions now open; back at 0 when the outermost readLayers() returns.
    int m_macroDepth = 0;
};

} // namespace packer
