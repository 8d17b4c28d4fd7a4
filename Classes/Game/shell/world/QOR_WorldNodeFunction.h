#pragma once

#include "Game/core/window/QOR_FunctionWindow.h"

class QOR_FunctionItem;

/// A feature's node on the world map, centred on its origin. The feature's `createEntrance` gives
/// `makeWindow<QOR_WorldNodeFunction>()`, or a `MarkedWorldNode`, which also keeps the marker up to date.
class QOR_WorldNodeFunction : public QOR_FunctionWindow {
public:
    using SelectCallback = std::function<void(const QOR_FunctionItem&, QOR_WorldNodeFunction&)>;

    QOR_WorldNodeFunction();
    ~QOR_WorldNodeFunction() override;

    static Size getNodeSize() { return nodeSizeOf<QOR_WorldNodeFunction>(); }

    void onResetWnd() override;
    /// The role header is the map's business.
    void onTurn() override {}

    void setFunctionItem(RefPtr<QOR_FunctionItem> item);
    /// `None` without a row in the function table; such a node cannot be selected.
    FunctionType getFunctionType() const;
    /// Whether the role had the feature's level at the last refresh.
    bool isOpen() const { return m_open; }

    /// The marker that says that the feature has something to do.
    void activated(bool active) { m_pNodeActivated->setVisible(active); }
    bool isActivated() const { return m_pNodeActivated->isVisible(); }

    void setSelect(bool selected) { m_pNodeSelected->setVisible(selected); }
    void setSelectCallBack(SelectCallback callback) { m_onSelect = std::move(callback); }
    void onFunctionSelectedClicked();

protected:
    void onFinishedInitialize() override;

private:
    RefPtr<QOR_FunctionItem> m_item;
    bool m_open = false;
    SelectCallback m_onSelect;

    RefPtr<Menu> m_pMenuRoot;
    RefPtr<MenuItem> m_pMenuImage;
    RefPtr<Label> m_pLabelTitle;
    RefPtr<Node> m_pNodeSelected;
    RefPtr<Node> m_pNodeActivated;
};
