#pragma once

#include "Game/core/widgets/QOR_TextFieldTTF.h"

/// A layer that hosts a text field of several lines: a tap inside its area opens the keyboard, a tap outside closes
/// it. A drag is no tap.
class KeyboardInputLayer : public engine::Layer {
public:
    KeyboardInputLayer();

    bool init() override;
    void setSize(Size size) override;
    std::string getContentText() const;
    QOR_TextFieldTTF* getTextField() const { return m_field; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    /// Whether the tap ended inside the area.
    virtual void onClickTrackNode(bool inside) = 0;

private:
    RefPtr<QOR_TextFieldTTF> m_field;
    Rect m_area;
    Vec2 m_start;
};
