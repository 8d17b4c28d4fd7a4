#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// A row of the settings list: a title, a line about it and up to two buttons. Like the other rows, it has its
/// origin at its bottom-left corner.
class QOR_SettingNodeBase : public QOR_ResWindow {
public:
    QOR_SettingNodeBase();

    /// A button without a title is hidden.
    static RefPtr<QOR_SettingNodeBase> create(const UiText& title, const UiText& info, const UiText& left,
                                              const UiText& right);
    /// With one wider button, on the right.
    static RefPtr<QOR_SettingNodeBase> createBig(const UiText& title, const UiText& info, const UiText& button);
    static Size getUnitSize() { return nodeSizeOf<QOR_SettingNodeBase>(); }

    void SetCallBack(Callback onLeft, Callback onRight);

private:
    Callback m_onLeft;
    Callback m_onRight;
    RefPtr<Label> m_pLabelTitle;
    RefPtr<Label> m_pLabelInfo;
    RefPtr<Button> m_pBtn0;
    RefPtr<Button> m_pBtn1;
};
