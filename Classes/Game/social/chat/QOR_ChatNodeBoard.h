#pragma once

#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionChat;

/// The popup on a sender's name: ask them to be friends, or compare lineups.
class QOR_ChatNodeBoard : public FeatureWindow<QOR_FunctionChat> {
public:
    /// Sends the lineup request for the window that will show the answer.
    using CompareCallback = std::function<void(u32 roleId)>;

    QOR_ChatNodeBoard(std::string name, u32 roleId, CompareCallback onCompare);

    void onResetWnd() override;

private:
    void onAddFriendClick();
    void onCompareClick();

    std::string m_name;
    u32 m_roleId;
    CompareCallback m_onCompare;

    RefPtr<Label> m_pRoleName;
    RefPtr<Button> m_pBtnAddFriend;
};
