#pragma once

#include "Game/core/function/FunctionType.h"
#include "Game/core/window/QOR_ResWindow.h"

/// The home screen's row of five entrances, and the "more" button that unfolds a panel with further ones and the
/// notice. It is centred on the point that holds it.
class QOR_NodeCityButtonUnit : public QOR_ResWindow {
public:
    QOR_NodeCityButtonUnit();

    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void updateStatus();
    void togglePanel();
    void onMoreClicked();
    void onNoticeClicked();
    void onPreviousPageClicked();
    void onNextPageClicked();

    RefPtr<Node> m_pNodeContainer;
    RefPtr<Node> m_pNodeMore;
    RefPtr<Sprite> m_pSpriteRedPoint;
    std::array<RefPtr<Node>, 5> m_fixedSlots;
    std::array<RefPtr<Node>, 7> m_moreSlots;
    /// The features of the panel's slots, which are the same on every page.
    std::vector<FunctionType> m_moreTypes;
    std::size_t m_page = 1;
};
