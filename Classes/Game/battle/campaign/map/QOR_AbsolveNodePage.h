#pragma once

#include "Game/battle/campaign/QOR_AbsolvedCallBackProcess.h"
#include "Game/core/window/QOR_MsgWindow.h"

class QOR_BattleProgress;
class QOR_ChapterPage;

/// One page of the map: its picture, and on it the chapters that the player has reached.
class QOR_AbsolveNodePage : public QOR_MsgWindow, public CampaignChild {
public:
    /// Without a progress record the page shows no chapters.
    explicit QOR_AbsolveNodePage(RefPtr<QOR_ChapterPage> page = {}, RefPtr<QOR_BattleProgress> progress = {});

    static Size getUnitSize() { return nodeSizeOf<QOR_AbsolveNodePage>(); }

    void SetCallBackProcess(const Callbacks& callbacks) override;
    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void addChapter(const RefPtr<QOR_ChapterData>& chapter);

    RefPtr<QOR_ChapterPage> m_page;
    RefPtr<QOR_BattleProgress> m_progress;

    RefPtr<Sprite> m_pSpriteBG;
    RefPtr<Node> m_chapterHolder;
};
