#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// A page with a title, a count and a list, whose rows come from its owner's source. It fills the screen between
/// the role header and the main menu; the list is 608 wide.
class QOR_PartnerLayerMain : public QOR_ResWindow {
public:
    QOR_PartnerLayerMain();

    void setTitle(const UiText& title);
    /// The caller keeps the source for as long as the page is on stage.
    void setDataSource(engine::TableSource& source);
    void reload();
    /// Runs in place of closing the page.
    void setCloseCallBack(Callback onClose) { m_onClose = std::move(onClose); }

private:
    void onFinishedInitialize() override;
    void onCloseClicked();

    engine::TableSource* m_source = nullptr;
    Callback m_onClose;

    RefPtr<Node> m_pNodeContainer;
    RefPtr<Label> m_pLabelTitle;
    RefPtr<Label> m_pLabelCount;
    RefPtr<TableView> m_table;
};
