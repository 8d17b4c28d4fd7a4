#pragma once

#include "Game/core/window/QOR_FunctionAblity.h"

class UnitSource;

/// All of `QOR_SelectLayerList` that does not depend on the type of its rows.
class SelectListWindow : public QOR_FunctionAblity {
public:
    using CloseCallback = std::function<void(SelectListWindow& list)>;

    /// Sent by whoever picks several rows, with their number as an `int`.
    static constexpr std::string_view kChosenCountEvent = "onChooseCardMsgReadEvent";

    void setTitle(const UiText& title);
    /// The counter of chosen rows and its caption.
    void setChooseVisible(bool visible);
    void showChosenCount(int count);

    /// The close mark runs the first of these that is set, in place of closing the window.
    void setCloseCallback(CloseCallback callback) { m_onClose = std::move(callback); }
    void setSecondCloseCallback(CloseCallback callback) { m_onSecondClose = std::move(callback); }

    /// Shows the source's present rows: from the top, or where the list stands.
    void reloadData(bool fromTop = true);

protected:
    SelectListWindow();

    void onFinishedInitialize() override;

private:
    virtual UnitSource& units() = 0;
    virtual bool hasSelection() const = 0;
    virtual RefPtr<Node> createSelectedUnit() const = 0;

    /// Gives the height that it takes.
    float showSelectedUnit();
    void onCloseClicked();

    CloseCallback m_onClose;
    CloseCallback m_onSecondClose;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Label> m_pLabelTitle;
    RefPtr<Label> m_pLabelCount;
    RefPtr<Label> m_pChooseNum;
    RefPtr<Label> m_pLabelChoose;
    RefPtr<TableView> m_table;
};
