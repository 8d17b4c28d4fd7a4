#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/social/friends/QOR_FriendProcess.h"

/// What the rows of the friends window share: a role's face, level, name and power, and the callbacks.
class FriendRow : public QOR_ResWindow {
public:
    explicit FriendRow(std::string layoutPath);

    void setProcessCallBack(const QOR_FriendProcess* callbacks) { m_callbacks = callbacks; }

protected:
    void onFinishedInitialize() override;

    void showRole(bool male, u32 head, u8 title, int level, const std::string& name, u64 power);
    /// Tints the face, and writes how long ago the role left into `logout` when there is one.
    void showOnline(u32 logoutTime, Label* logout);
    /// Calls the callback, when there is one.
    void call(QOR_FriendProcess::ByRole QOR_FriendProcess::*callback, u32 roleId) const;
    const QOR_FriendProcess* callbacks() const { return m_callbacks; }

    RefPtr<Sprite> m_pSpriteRoleIcon;
    RefPtr<Label> m_pLabelPower;
    /// Menus that let a drag on the row scroll the list.
    RefPtr<Menu> m_pMenuRoot;

private:
    virtual Label* levelLabel() const = 0;
    virtual Label* nameLabel() const = 0;

    const QOR_FriendProcess* m_callbacks = nullptr;
};
