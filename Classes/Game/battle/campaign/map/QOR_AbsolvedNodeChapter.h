#pragma once

#include "Game/battle/campaign/QOR_AbsolvedCallBackProcess.h"
#include "Game/core/window/QOR_ResWindow.h"

/// A chapter on the map: its head picture, number, name, rating and star tally.
class QOR_AbsolvedNodeChapter : public QOR_ResWindow, public CampaignChild {
public:
    explicit QOR_AbsolvedNodeChapter(RefPtr<QOR_ChapterData> chapter);

    void setBestScore(std::string_view title, std::string_view tally);
    /// The mark of the frontier chapter.
    void enableEffect(bool on);
    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void onChapterClicked() { report(&Callbacks::onChapter, *m_chapter); }

    RefPtr<QOR_ChapterData> m_chapter;

    RefPtr<Menu> m_pMenu;
    std::array<RefPtr<Sprite>, 3> m_stars;
    RefPtr<Node> m_pNodeCurChapter;
    RefPtr<Node> m_pNodeNormal;
    RefPtr<Node> m_pNodeHard;
    RefPtr<Node> m_pNodeGod;
    RefPtr<Sprite> m_pHeadIcon;
    RefPtr<Sprite> m_pSpriteChapterBG;
    RefPtr<Label> m_pBestScore;
    RefPtr<Label> m_pTitle;
    RefPtr<Label> m_pLabelChapterNum;
};
