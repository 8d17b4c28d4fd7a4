#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// An experience bar on which a gain grows behind the present value. With the gain's number to its right it is 400
/// by 24 from its bottom-left corner.
class QOR_ProgressUnit : public QOR_ResWindow {
public:
    QOR_ProgressUnit();

    void setBaseParams(float current, float maximum);
    /// Names the gain, and lets its bar grow or shrink to it as far as there is room.
    void setProgress(float gain);
    void setBlinkAction(bool on);

    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void moveGain(float seconds);
    /// The part of the bar that `value` fills.
    float share(float value) const;

    float m_current = 0;
    float m_maximum = 0;
    float m_shownGain = 0;
    float m_targetGain = 0;
    RefPtr<NineSlice> m_pSpriteGreen;
    RefPtr<NineSlice> m_pSpriteOrange;
    RefPtr<Label> m_pLabelNum;
};
