#pragma once

#include "Game/core/window/FeatureWindow.h"
#include "Game/family/battle/StageCountdown.h"

class QOR_FunctionFamily;
class QOR_MsgBuffer;

/// The guild battle outside its fight and its result: the sign-up, the wait for a rival, and the wait of a family
/// that takes no part, each with its countdown.
class QOR_FamilyBattleLayerSign : public FeatureWindow<QOR_FunctionFamily> {
public:
    QOR_FamilyBattleLayerSign();
    ~QOR_FamilyBattleLayerSign() override;

    void onResetWnd() override;
    void updateImmediately();
    void updateTime();
    void waitForNextBattle();

private:
    void onHelpClicked();
    void onBtnRewardClicked();
    void onBtnSignClicked();
    void onSign(QOR_MsgBuffer& reply);
    void onTitleChanged(QOR_MsgBuffer& reply);
    void onBattleInfo();

    RefPtr<Label> m_pLabelStage;
    RefPtr<Label> m_pLabelTimeDesc;
    RefPtr<Label> m_pLabelTimeLeft;
    RefPtr<Button> m_pBtnSign;
    RefPtr<Label> m_pLabelSigned;
    RefPtr<Label> m_pLabelNotSigned;
    RefPtr<Label> m_pLabelWait;

    StageCountdown m_countdown;
};
