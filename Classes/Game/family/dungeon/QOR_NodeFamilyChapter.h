#pragma once

#include "Game/core/window/FeatureWindow.h"
#include "Game/family/guild/QOR_FamilyChapterData.h"

class QOR_FunctionFamily;

/// A chapter of the dungeon: its picture, its state and the bonus that the dungeon's level gives its rewards. A tap
/// on an open chapter opens its stages above the dungeon window.
class QOR_NodeFamilyChapter : public FeatureWindow<QOR_FunctionFamily> {
public:
    QOR_NodeFamilyChapter();

    void setData(const RefPtr<QOR_FamilyChapterData>& chapter);
    void setRewardTimeValue(int value);
    void onResetWnd() override;
    void onChapterClick();

    /// The bonus step of a chapter at that dungeon level.
    static int rewardTimeValue(u16 dungeonLevel, u16 chapterNumber);

private:
    void onFight();

    RefPtr<Node> m_pNodeSize;
    RefPtr<MenuItem> m_pBtChapter;
    RefPtr<Node> m_pNodeClose;
    RefPtr<Node> m_pNodeLock;
    RefPtr<Label> m_pLableLock;
    RefPtr<Label> m_pLableName;
    RefPtr<Node> m_pNodeTime1;
    RefPtr<Node> m_pNodeTime2;

    RefPtr<QOR_FamilyChapterData> m_chapter;
};
