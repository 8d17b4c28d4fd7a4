#pragma once

#include "Game/battle/campaign/QOR_AbsolvedCallBackProcess.h"
#include "Game/core/window/QOR_ResWindow.h"

/// The popup of a star box: what it holds, what it takes, and the button to claim it.
class QOR_AbsolvedLayerPerfectRewad : public QOR_ResWindow, public CampaignChild {
public:
    enum class State { Locked = 1, Claimable = 2, Taken = 3 };

    QOR_AbsolvedLayerPerfectRewad(RefPtr<QOR_ChapterData> chapter, State state, u8 box);

private:
    void onFinishedInitialize() override;
    TextId buttonTitle() const;
    void onCommitClicked();
    void onCloseClick();

    RefPtr<QOR_ChapterData> m_chapter;
    State m_state;
    u8 m_box;

    RefPtr<Button> m_pBtGive;
    RefPtr<Node> m_pNodeReward;
    RefPtr<Label> m_pLabelStar;
};
