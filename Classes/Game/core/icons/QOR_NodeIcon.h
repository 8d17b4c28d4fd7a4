#pragma once

#include "Game/core/icons/CenteredWidget.h"

/// A base for icons that draw themselves into the portrait's layout, with rank, level and count. It is 96 x 96 and
/// centred on its origin.
class QOR_NodeIcon : public CenteredWidget {
protected:
    QOR_NodeIcon();

    virtual void resetByUid(u64 uid) = 0;
    virtual void resetById(u16 templateId) = 0;
    virtual void resetShape(u8 shape) = 0;

    u64 m_uid = 0;
    u16 m_templateId = 0;
    std::function<void(u64 uid)> m_onUidClicked;
    std::function<void(u16 templateId)> m_onTemplateClicked;

    RefPtr<Sprite> m_pIcon;
    RefPtr<Sprite> m_pFrame;
    RefPtr<Node> m_pNodeShadow;
    RefPtr<Node> m_pNodeDetail;
    RefPtr<Label> m_pRank;
    RefPtr<Label> m_pLevel;
    RefPtr<Label> m_pCount;
    RefPtr<Menu> m_pMenu;

private:
    void onIconClicked();
};
