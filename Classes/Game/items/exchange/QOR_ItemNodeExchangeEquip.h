#pragma once

#include "Game/core/window/QOR_ResWindow.h"

class QOR_ItemData;

/// One piece in the exchange list, with its wearer and the button that puts it on. It is drawn around its origin.
class QOR_ItemNodeExchangeEquip : public QOR_ResWindow {
public:
    using ExchangeProc = std::function<void(QOR_ItemData& piece)>;

    QOR_ItemNodeExchangeEquip();

    /// `isTutorialTarget` lets the tutorial point at this cell's button.
    static RefPtr<QOR_ItemNodeExchangeEquip> create(bool isTutorialTarget);
    static Size getNodeSize() { return nodeSizeOf<QOR_ItemNodeExchangeEquip>(); }

    void setData(QOR_ItemData* piece);
    void setExchangeProc(ExchangeProc onExchange) { m_onExchange = std::move(onExchange); }
    void setExchangeEnable(bool enabled) { m_pMenuExchange->setEnabled(enabled); }

    void onResetWnd() override;

private:
    void showIcon();
    void showWearer();
    void setProperty(const std::vector<std::string>& stats);
    void onExchangeClicked();

    RefPtr<QOR_ItemData> m_item;
    ExchangeProc m_onExchange;
    RefPtr<Node> m_pNodeItemIcon;
    RefPtr<Label> m_pLabelName;
    RefPtr<Node> m_pNodeTargetPartner;
    RefPtr<Node> m_pNodeStar;
    RefPtr<Label> m_pLabelAttribute1;
    RefPtr<Label> m_pLabelAttribute2;
    RefPtr<Button> m_pMenuExchange;
};
