#pragma once

#include "Game/battle/expedition/CrusadePopup.h"

/// Offers to open the expedition's closed road with keys, or says that too few are at hand.
class QOR_CrusadeLayerOpen : public CrusadePopup {
public:
    QOR_CrusadeLayerOpen();

    static RefPtr<QOR_CrusadeLayerOpen> create(QOR_FunctionCrusade& expedition)
    {
        return expedition.makeWindow<QOR_CrusadeLayerOpen>();
    }

    void onResetWnd() override;

private:
    void setEnoughType(bool enough);
    void onCommitClicked();

    RefPtr<Node> m_pNotEnoughNode;
    RefPtr<Node> m_pEnoughNode;
    RefPtr<Label> m_pUseNum;
    RefPtr<Label> m_pKeyNum;
};
