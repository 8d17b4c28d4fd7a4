#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// The privileges of the VIP levels, a page of rich text for each, from level 1 on.
class QOR_VipLayerDescription : public QOR_ResWindow {
public:
    QOR_VipLayerDescription();

    /// Over the function window, the main menu and the role header.
    static void show();

    bool hasData(int page) const { return page >= 1 && page <= int(m_pages.size()); }
    /// False, and nothing changes, for a page that does not exist.
    bool jump(int page);
    int getCurrentPage() const { return m_currentPage; }

private:
    void onFinishedInitialize() override;
    void onTurnRightClicked();
    void onTurnleftClicked();

    int m_currentPage = 1;
    RefPtr<ScrollView> m_view;
    std::vector<std::string> m_pages;

    RefPtr<Label> m_pVipTitle;
    RefPtr<Node> m_pVipContainer;
    RefPtr<Node> m_pBtnRight;
    RefPtr<Node> m_pBtnLeft;
};
