#pragma once

#include "Game/battle/expedition/ExpeditionIds.h"
#include "Game/core/icons/CenteredWidget.h"

class QOR_CrusadeChapterData;
class QOR_CrusadeListProtocol;
class QOR_CrusadeServerChapterData;

/// A stage on the expedition's map: an opponent, a box or a choice. It is built anew whenever the road changes.
class QOR_CrusadeNodeChapter : public CenteredWidget {
public:
    /// What a tap on a stage asks of the map's window. Without them the stage takes no taps.
    struct WindowCalls {
        std::function<void(const RefPtr<Node>& popup)> push;
        std::function<void(QOR_CrusadeChapterData* chapter)> showOpponent;
        std::function<void()> offerRebirth;
    };

    QOR_CrusadeNodeChapter();
    ~QOR_CrusadeNodeChapter() override;

    static RefPtr<QOR_CrusadeNodeChapter> create(const RefPtr<QOR_CrusadeChapterData>& chapter, WindowCalls window);

    /// The stage's battle number.
    int getCrusadeBattleID() const;

    void onResetWnd() override;

private:
    enum class BoxLook { Closed, Grey, Open };

    void onExit() override;

    void setChapterData(const RefPtr<QOR_CrusadeChapterData>& chapter);
    void setVisibleType(expedition::StageType type);
    void showBattle(bool waiting);
    void showBox(bool waiting);
    void setRewardStatus(BoxLook look);
    void setRewardMoreStatus(bool waiting);
    void showArrow();

    /// Whether this is the stage to play. One that lies behind the player says so with `whenPassed`.
    bool answersTap(TextId whenPassed) const;
    void onChapterClicked();
    void onRewardClicked();
    void onRewardMoreClicked();

    RefPtr<QOR_CrusadeChapterData> m_chapter;
    WindowCalls m_window;
    /// Without these two the node takes no taps.
    RefPtr<QOR_CrusadeListProtocol> m_today;
    RefPtr<QOR_CrusadeServerChapterData> m_stage;
    RefPtr<engine::Animator> m_boxOpening;

    RefPtr<Node> m_pNodeChapter;
    RefPtr<Node> m_pNodeReward;
    RefPtr<Node> m_pBoxAmiation;
    RefPtr<Node> m_pNodeRewardMore;
    RefPtr<Node> m_pRewardIconMore;
    RefPtr<Sprite> m_pHeadIcon;
    RefPtr<Sprite> m_pCurrentArrow;
    RefPtr<Sprite> m_pRewardIcon;
    RefPtr<Sprite> m_pCustoms;
    RefPtr<MenuItem> m_pRewardItem;
    RefPtr<MenuItem> m_pRewardMoreItem;
    RefPtr<MenuItem> m_pHeadItem;
    RefPtr<Label> m_pCrusadeLevel;
};
