#pragma once

#include "Game/core/lists/QOR_SelectUnitDataSource.h"
#include "Game/core/window/QOR_ResWindow.h"
#include "Game/items/data/QOR_ItemData.h"
#include "Game/items/list/QOR_ItemSelector.h"

/// The list from which the material for enhancing is picked. The most improved piece is on top.
class QOR_LayerListItemEnhance : public QOR_ResWindow {
public:
    explicit QOR_LayerListItemEnhance(ItemList materials);

    void setTitle(const UiText& title) { m_pLabelTitle->setText(title.str()); }
    /// Runs just before the list closes.
    void setChooseCallBack(QOR_ItemSelector::Callback onChosen) { m_onChosen = std::move(onChosen); }

private:
    void onFinishedInitialize() override;
    void onEquipChoose(QOR_ItemData& material);

    QOR_SelectUnitDataSource<RefPtr<QOR_ItemData>> m_source;
    QOR_ItemSelector m_selector;
    QOR_ItemSelector::Callback m_onChosen;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Node> m_pNodeEmpty;
    RefPtr<Label> m_pLabelTitle;
};
