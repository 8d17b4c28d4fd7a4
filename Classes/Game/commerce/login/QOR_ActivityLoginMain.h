#pragma once

#include "Game/commerce/login/QOR_ActivityLoginData.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"

#include <array>

class QOR_FunctionActivityLogin;

/// The login reward: the days of the activity, the last day's prize and the button that claims the next day.
class QOR_ActivityLoginMain : public FeatureWindow<QOR_FunctionActivityLogin> {
public:
    QOR_ActivityLoginMain();

    void onResetWnd() override;

protected:
    void onFinishedInitialize() override;

private:
    void onBtnConfirm();
    void updateDate();
    void onDays();
    void onClaim(const login::ClaimReply& reply);

    QOR_TableViewDataSource<RefPtr<QOR_ActivityLoginData>> m_source;
    RefPtr<TableView> m_table;
    RefPtr<Sprite> m_pSpritePanel;
    RefPtr<Label> m_pLabelTime;
    RefPtr<Label> m_pLabelDesc;
    RefPtr<Node> m_pNodeContainer;
    std::array<RefPtr<Node>, login::kShownRewards> m_lastRewards;
    RefPtr<Button> m_pBtnConfirm;
};
