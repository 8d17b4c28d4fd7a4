#pragma once

#include "Game/core/icons/CenteredWidget.h"

/// One stat as its icon and its value. It is 136 x 36 and centred on its origin.
class QOR_NodeIconProperty : public CenteredWidget {
public:
    QOR_NodeIconProperty();

    static RefPtr<QOR_NodeIconProperty> create(int type, float value);
    static Size getNodeSize() { return nodeSizeOf<QOR_NodeIconProperty>(); }

    void setAttribute(int type, float value);

private:
    RefPtr<Label> m_pAttribute;
    RefPtr<Sprite> m_pAttributeIcon;
};
