#pragma once

#include "Engine/gfx/Label.h"
#include "Engine/gfx/NineSlice.h"
#include "Engine/scene/Layer.h"
#include "Engine/ui/Keyboard.h"

namespace engine {

/// One line of input, anchored at its centre. A tap starts the editing; return, escape, a tap elsewhere or leaving
/// the stage ends it. Text too long for the box scrolls with the caret.
class EditBox : public Node, private KeyboardReceiver {
public:
    /// Setting the text from code calls none of these.
    struct Callbacks {
        std::function<void()> began;
        std::function<void()> changed;
        std::function<void()> ended;
        /// Follows `ended` when the return key ended the editing.
        std::function<void()> returned;
    };

    explicit EditBox(Size size = {});

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(std::string_view placeholder);

    void setPassword(bool masked);
    /// Takes only what a telephone's keys give.
    void setPhoneMode(bool phone) { m_phoneMode = phone; }
    /// Limits what can be typed, in characters. 0 is no limit.
    void setMaxLength(std::size_t characters) { m_maxLength = characters; }
    void setCallbacks(Callbacks callbacks) { m_callbacks = std::move(callbacks); }

    void setSize(Size size) override;
    void setFontSize(float size);
    void setTextColor(Color color);
    void setPlaceholderColor(Color color);
    /// Stretched behind the text. It has no picture at first.
    NineSlice& background() { return *m_background; }

    bool isEditing() const;
    void beginEditing();
    void endEditing();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool yieldsToDrag() const override { return true; }

protected:
    void onExit() override;

private:
    void onTyped(std::string_view text) override;
    void onComposition(std::string_view text) override;
    void onKey(keyboard::Key key) override;
    void onKeyboardLost() override;
    void onControlTapped() override { endEditing(); }
    Rect inputArea() const override { return worldBounds(); }

    void replace(std::size_t from, std::size_t to, std::string_view text);
    void moveCaret(std::size_t offset);
    void notify(std::function<void()> callback);
    void blink();
    void refresh();
    std::string masked(std::string text) const;

    std::string m_text;
    std::string m_placeholder;
    std::string m_composition;
    std::size_t m_caretOffset = 0;
    std::size_t m_maxLength = 0;
    bool m_password = false;
    bool m_phoneMode = false;
    Color m_textColor = color::White;
    Color m_placeholderColor = color::Grey;
    Callbacks m_callbacks;

    RefPtr<NineSlice> m_background;
    RefPtr<Node> m_viewport;
    RefPtr<Label> m_label;
    RefPtr<ColorLayer> m_caret;
};

} // namespace engine
