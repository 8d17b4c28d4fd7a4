#pragma once

#include "Game/core/window/QOR_FunctionAblity.h"
#include "Game/shell/tutorial/TutorialPause.h"

/// Shows the server's announcement. The tutorial waits until it is closed.
class QOR_NoticeMain : public QOR_FunctionAblity {
public:
    QOR_NoticeMain();

    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void onNextClicked();

    RefPtr<NineSlice> m_pScaleSpriteFrame;
    RefPtr<Node> m_pNodeContainel;
    RefPtr<ScrollView> m_view;
    TutorialPause m_pause{"QOR_NoticeMain"};
};
