#pragma once

#include "Engine/gfx/Label.h"
#include "Engine/ui/Keyboard.h"

namespace engine {

/// A label that can be typed into, at its end and over several lines. It takes no touches: its owner attaches it
/// to the keyboard and detaches it. To hear of the keyboard coming, listen to `keyboard::kWillShowEvent`.
class TextField : public Label, private KeyboardReceiver {
public:
    /// Asked before each insertion; false refuses it. It may rewrite `inserted`, and set the field's text.
    using InsertFilter = std::function<bool(TextField& field, std::string& inserted)>;

    explicit TextField(std::string_view placeholder = {}, float fontSize = 24);

    /// What was typed or set; `Label::text` is what shows.
    const std::string& text() const { return m_typed; }
    /// Typing goes through here too.
    void setText(std::string_view text) override;
    std::size_t characterCount() const;

    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(std::string_view placeholder);
    void setInsertFilter(InsertFilter filter) { m_insertFilter = std::move(filter); }

    bool hasKeyboard() const;
    void attachKeyboard();
    void detachKeyboard();

protected:
    /// Shows the text with `suffix`, such as a caret, behind it; or the placeholder when there is no text.
    void showText(std::string_view suffix = {});

    void onExit() override;
    void draw(Canvas& canvas) override;

private:
    void onTyped(std::string_view text) override;
    void onComposition(std::string_view text) override;
    void onKey(keyboard::Key key) override;
    void onKeyboardLost() override;
    Rect inputArea() const override { return worldBounds(); }

    bool showsPlaceholder() const { return m_typed.empty() && m_composition.empty(); }

    std::string m_typed;
    std::string m_placeholder;
    std::string m_composition;
    InsertFilter m_insertFilter;
    bool m_showedPlaceholder = true;
};

} // namespace engine
