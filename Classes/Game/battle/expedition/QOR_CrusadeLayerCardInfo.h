/*
 * Declares the popup for the opponent of the current stage. create is the way in, as it also names
 * the stage through the private setChapterData. The rest of the content waits for the
 * OpponentReply, so the opener has to send that request itself.
 */
#pragma once

#include "Game/battle/expedition/CrusadePopup.h"

/// The opponent of the expedition's current stage, to be fought or skipped. Its opener asks the server for them.
class QOR_CrusadeLayerCardInfo : public CrusadePopup {
public:
    QOR_CrusadeLayerCardInfo();

    static RefPtr<QOR_CrusadeLayerCardInfo> create(QOR_FunctionCrusade& expedition,
                                                   const QOR_CrusadeChapterData& chapter);

private:
    void setChapterData(const QOR_CrusadeChapterData& chapter);
    void showOpponent(const QOR_CrusadeCardIofoProtocol& opponent);
    void showLineup(const RefList<QOR_CrusadeCardlistProtocol>& cards);
    void onOpponent(const expedition::OpponentReply& reply);
    void onSkipReply(const expedition::Outcome<expedition::SkipFightResult>& reply);

    void onCommitClicked();
    void onSkipClicked();

    RefPtr<Node> m_pHeadNode;
    RefPtr<Sprite> m_pHeadIcon;
    RefPtr<Label> m_pRoleName;
    RefPtr<Label> m_pFamilyName;
    RefPtr<Label> m_pFightPower;
    RefPtr<Label> m_pLabelLevel;
    RefPtr<Label> m_pCrusadeLevel;
    // showLineup checks positions against this size, so it sets how many places of a lineup can be
    // shown.
    std::array<RefPtr<Node>, 6> m_slots;
};
