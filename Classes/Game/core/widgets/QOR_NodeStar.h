#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// A row of up to seven stars, 26 points each, centred on its position. Scale its holder to change its size.
class QOR_NodeStar : public QOR_ResWindow {
public:
    static constexpr int kMostStars = 7;

    enum class Alignment {
        /// From where the full row begins.
        Left,
        Center,
        /// Hides as many stars as the count, from the left, and shows the rest.
        Remainder,
    };

    QOR_NodeStar();

    /// Null for more than seven.
    static RefPtr<QOR_NodeStar> create(int count);
    /// Makes a new row the holder's only child.
    static void showIn(Node& holder, int count, Alignment alignment = Alignment::Center);

    /// False, and nothing changes, for more than seven.
    bool setStars(int count);
    /// Takes effect with the next `setStars`.
    void setAlignment(Alignment alignment) { m_alignment = alignment; }

    void onResetWnd() override;

private:
    void onFinishedInitialize() override;

    int m_count = 0;
    Alignment m_alignment = Alignment::Center;
    float m_rowStart = 0;
    RefPtr<Node> m_pNodeStar;
    std::array<RefPtr<Sprite>, kMostStars> m_stars;
};
