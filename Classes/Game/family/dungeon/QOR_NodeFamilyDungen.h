#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/family/guild/QOR_FamilyDungenData.h"

class QOR_FunctionFamily;

/// One stage of a dungeon chapter: its boss, its name, its order, whether it is cleared, and the fight button of the
/// current stage.
class QOR_NodeFamilyDungen : public QOR_ResWindow {
public:
    QOR_NodeFamilyDungen();

    void setDataSource(QOR_FunctionFamily* family) { m_family = family; }
    void setData(const RefPtr<QOR_FamilyDungenData>& stage, bool isCurrent);
    void onResetWnd() override;
    void onFightClick();

    static Size getNodeSize() { return nodeSizeOf<QOR_NodeFamilyDungen>(); }

private:
    RefPtr<Node> m_pNodeSize;
    RefPtr<Node> m_pMonster;
    RefPtr<Label> m_pLableName;
    RefPtr<Node> m_pNodePass;
    RefPtr<Label> m_pOrder;
    RefPtr<Button> m_pBtFight;

    RefPtr<QOR_FamilyDungenData> m_stage;
    QOR_FunctionFamily* m_family = nullptr;
    bool m_isCurrent = false;
};

/// One member's blessing: the member's head and name, and a mark when it is chosen. Its tag is the member's id.
class QOR_NodeFamilyBlessIcon : public QOR_ResWindow {
public:
    QOR_NodeFamilyBlessIcon();

    void setIcon(bool isMale, u32 head, u8 title, const std::string& name);
    void setSelect(bool selected) { m_pNodeSelect->setVisible(selected); }
    void onIconClick();

    static Size getNodeSize() { return nodeSizeOf<QOR_NodeFamilyBlessIcon>(); }

private:
    RefPtr<Sprite> m_pSpriteIcon;
    RefPtr<Label> m_pLableName;
    RefPtr<Node> m_pNodeSelect;
    RefPtr<Node> m_pNodeSize;
};
