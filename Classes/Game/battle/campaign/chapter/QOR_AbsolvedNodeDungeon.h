#pragma once

#include "Game/battle/campaign/QOR_AbsolvedCallBackProcess.h"
#include "Game/core/window/QOR_ResWindow.h"

class QOR_Dungeon;

/// A stage's row in the chapter's list. It is centred on its origin.
class QOR_AbsolvedNodeDungeon : public QOR_ResWindow, public CampaignChild {
public:
    /// `record` is null for a stage that has not been fought.
    explicit QOR_AbsolvedNodeDungeon(RefPtr<QOR_DungeonTemplate> stage = {}, RefPtr<QOR_Dungeon> record = {});

    static Size getUnitSize() { return nodeSizeOf<QOR_AbsolvedNodeDungeon>(); }

    void onResetWnd() override;

private:
    bool isOpen() const;
    void showRecord();
    void showMonster();
    void onDungeonClicked();

    RefPtr<QOR_DungeonTemplate> m_stage;
    RefPtr<QOR_Dungeon> m_record;

    RefPtr<Node> m_pNodeActivated;
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelTimes;
    RefPtr<Label> m_pLabelExp;
    RefPtr<Label> m_pLabelCoin;
    RefPtr<Label> m_pOrder;
    std::array<RefPtr<Sprite>, 3> m_stars;
    RefPtr<Node> m_pMonster;
    RefPtr<NineSlice> m_pBgBlue;
    RefPtr<NineSlice> m_pBgRed;
    RefPtr<NineSlice> m_pBgGray;
    RefPtr<Button> m_pEnter;
    RefPtr<Sprite> m_pIconNomal;
    RefPtr<Sprite> m_pBgClose;
};
