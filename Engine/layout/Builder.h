#pragma once

#include "Engine/layout/Layout.h"
#include "Engine/layout/format/Element.h"

#include <memory>

namespace engine::layout {

struct Score;

/// Makes one instance of a parsed layout.
class Builder {
public:
    /// Reads the layout that an <embed> names.
    using Embedder = std::function<RefPtr<Node>(std::string_view path)>;

    /// `name` is for error lines.
    Builder(std::shared_ptr<const Element> source, std::string_view name, LayoutOwner* owner, Embedder embedder);

    Layout build();

private:
    struct Built {
        const Element* element;
        RefPtr<Node> node;
        Size parentSize;
    };

    RefPtr<Node> buildNode(const Element& element, Size parentSize);
    void fill(Node& node, const Element& element, Size size);
    void fillInOrder(Node& node, const Element& element, Size parentSize);
    std::unique_ptr<Score> compose() const;
    void connect(const Element& element, Node& node) const;

    std::shared_ptr<const Element> m_source;
    std::string_view m_name;
    LayoutOwner* m_owner;
    Embedder m_embedder;
    /// In file order.
    std::vector<Built> m_built;
};

} // namespace engine::layout
