#pragma once

#include "Game/core/window/FeatureWindow.h"
#include "Game/partners/handbook/HandBookIds.h"

class QOR_FunctionHandBook;

/// The album: a tab of partners and one of equipment, each grouped by star. The treasure tab stays hidden.
class QOR_HandBookLayerMain : public FeatureWindow<QOR_FunctionHandBook> {
public:
    QOR_HandBookLayerMain();

private:
    void onFinishedInitialize() override;
    void showTab(handbook::Kind tab);
    RefPtr<Node> createPage(handbook::Kind tab) const;

    RefPtr<ScrollView> m_view;
    /// Built on first use, so what is collected later shows only in the next window.
    std::map<handbook::Kind, RefPtr<Node>> m_pages;

    RefPtr<Label> m_pLableTreasure;
    RefPtr<NineSlice> m_pMenuBgImg;
    RefPtr<MenuItem> m_pMenuTreasure;
    RefPtr<MenuItem> m_pMenuEquip;
    RefPtr<MenuItem> m_pMenuPartner;
    RefPtr<Node> m_pNodeContainer;
};
