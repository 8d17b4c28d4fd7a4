#pragma once

#include "Game/core/window/QOR_Window.h"

/// Holds any layout, mostly an effect, without a class of its own. Its members are looked up by name.
class QOR_CustomWindow : public QOR_Window, private engine::LayoutOwner {
public:
    /// Null when the layout cannot be read.
    static RefPtr<QOR_CustomWindow> create(std::string_view path);
    static RefPtr<QOR_CustomWindow> createWithData(std::string_view bytes);

    /// Both drop all that the window held before.
    bool setWindowRes(std::string_view path);
    bool setWindowCCBData(std::string_view bytes);

    /// The first member of that name, or null.
    Node* getNodeByName(std::string_view name) const;
    /// The layout's root and its timelines.
    Node* getTarget() const { return m_layout.root; }
    engine::Animator* animator() const { return m_layout.animator; }

protected:
    void onExit() override;

private:
    struct QOR_MemberPair {
        std::string name;
        RefPtr<Node> node;
    };

    bool load(engine::Layout (*read)(std::string_view, engine::LayoutOwner*), std::string_view source);
    bool bindMember(std::string_view name, Node& node) override;

    std::vector<QOR_MemberPair> m_members;
    engine::Layout m_layout;
};
