/*
 * A list line that keeps a shared reference to its board record and copies the record's values
 * into labels whenever it is set.
 */
#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/family/guild/QOR_FamilyBoardData.h"

/// One line of a contribution board.
class QOR_FamilyBoardNode : public QOR_ResWindow {
public:
    // The record may be left out and given later through setData.
    explicit QOR_FamilyBoardNode(RefPtr<QOR_FamilyBoardData> row = nullptr);

    void setData(const RefPtr<QOR_FamilyBoardData>& row);
    static Size getNodeSize();
    void highLight(bool on);

protected:
    void onFinishedInitialize() override;

private:
    RefPtr<Node> m_pNodeSize;
    RefPtr<Node> m_pSpriteNormal;
    RefPtr<Node> m_pSpriteSelect;
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelLevel;
    RefPtr<Label> m_pLabelTitle;
    RefPtr<Label> m_pLabelContri;

    // Null until a record is given.
    RefPtr<QOR_FamilyBoardData> m_row;
};
