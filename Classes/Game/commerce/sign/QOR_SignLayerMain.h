#pragma once

#include "Game/commerce/sign/SignIds.h"
#include "Game/core/window/FeatureWindow.h"
#include "Game/shell/tutorial/TutorialPause.h"

#include <memory>

class QOR_FunctionSign;
class QOR_SignDataSource;

/// The coming thirty sign-in days with their rewards, and the button that signs today. After the login notice it
/// has no close button: the reward of the sign-in closes it.
class QOR_SignLayerMain : public FeatureWindow<QOR_FunctionSign> {
public:
    /// Today's sign-in as the last window saw it; the days of later windows read it.
    static inline sign::SignState m_uIsGet = sign::SignState::None;

    QOR_SignLayerMain();
    ~QOR_SignLayerMain() override;

    void setIsNoticeWindow(bool notice);
    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void onSignClicked();
    void onCloseClicked();
    /// Goes on from the notice to whatever follows it.
    void goNoticeWindow();
    void onLoginRewards();
    void RecvDailyDraw(const sign::DrawReply& reply);
    void showPreview();

    int m_day = 1;
    bool m_isNotice = false;
    std::unique_ptr<QOR_SignDataSource> m_source;
    RefPtr<TableView> m_table;
    TutorialPause m_pause{"QOR_SignLayerMain"};

    RefPtr<NineSlice> m_pScaleSpriteFrame;
    RefPtr<Menu> m_pMenuClose;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Button> m_pBtnSign;
};
