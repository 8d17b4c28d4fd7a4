#pragma once

#include "Game/core/widgets/QOR_TextFieldTTF.h"

/// The family notice as it is typed: a field that fills its holder, takes the keyboard when its holder is touched
/// and lets it go at a touch elsewhere, and refuses text that would make the notice too wide.
class FamilyNoticeField {
public:
    /// Display width that a notice stays below.
    static constexpr int kWidthLimit = 81;

    /// `mayEdit` is asked at each touch.
    void create(Node& holder, Node& touchParent, float fontSize, std::function<bool()> mayEdit = {});

    QOR_TextFieldTTF* field() const { return m_field.get(); }
    std::string text() const { return m_field ? m_field->text() : std::string(); }
    /// Shows the text, without the blinking bar.
    void show(std::string_view text);
    void detach();

    /// Whether the insertion keeps the notice narrow enough; a text with a line feed is let through.
    static bool allowsInsertion(std::string_view current, std::string_view inserted);

private:
    void onTouch(Vec2 point);

    RefPtr<QOR_TextFieldTTF> m_field;
    RefPtr<Node> m_holder;
    std::function<bool()> m_mayEdit;
};
