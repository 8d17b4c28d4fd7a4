#pragma once

#include "Game/core/icons/CenteredWidget.h"

/// A base for units that bring their own icon, with a title under it. It is 136 x 148 and centred on its origin.
class QOR_IconNodeUnit : public CenteredWidget {
public:
    QOR_IconNodeUnit() : CenteredWidget("res/item_node.ccbi")
    {
        bindSize();
        QOR_BIND(m_pNodeIcon, m_pText, m_pLabelNum);
    }

    void setTitle(const UiText& title) { m_pText->setText(title.str()); }

protected:
    RefPtr<Node> m_pNodeIcon;
    RefPtr<Label> m_pText;
    RefPtr<Label> m_pLabelNum;
};
