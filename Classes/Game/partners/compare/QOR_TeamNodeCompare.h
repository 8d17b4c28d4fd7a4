#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// One fighter in the comparison of two teams. It is centred on its origin.
class QOR_TeamNodeCompare : public QOR_ResWindow {
public:
    using DetailCallback = std::function<void(u32 templateId)>;

    QOR_TeamNodeCompare();
    static Size getNodeSize() { return nodeSizeOf<QOR_TeamNodeCompare>(); }

    /// An unknown template leaves the row empty.
    void setDetail(u32 templateId, u16 level, u16 rank);
    void setResult(bool fallen) { m_pNodeAlive->setVisible(fallen); }
    void setDetailCallBack(DetailCallback callback) { m_onDetail = std::move(callback); }

private:
    void onDetailClicked();

    u32 m_templateId = 0;
    DetailCallback m_onDetail;
    RefPtr<Node> m_pNodeIcon;
    RefPtr<Label> m_pLabelName;
    /// Shows the level.
    RefPtr<Label> m_pLabelPower;
    /// The mark of a fallen fighter.
    RefPtr<Node> m_pNodeAlive;
};
