#pragma once

#include "Game/core/icons/CenteredWidget.h"

/// A player's portrait. It is 96 x 96 and centred on its origin; its taps also reach what lies under it.
class QOR_NodePlayerIcon : public CenteredWidget {
public:
    enum class Shape { Square = 1, Round = 2 };

    QOR_NodePlayerIcon();

    static RefPtr<QOR_NodePlayerIcon> create(u64 uid, bool male, u32 head, u8 title);
    static RefPtr<QOR_NodePlayerIcon> createSelfIcon();

    void setIconInfo(u64 uid, bool male, u32 head, u8 title);
    u64 getUID() const { return m_uid; }
    /// Whether the player is male.
    bool getIsMail() const { return m_male; }
    u32 getHeadID() const { return m_head; }
    u8 getTitle() const { return m_title; }

    void showIconShap(Shape shape);
    void setDetailVisible(bool visible) { m_pNodeDetail->setVisible(visible); }
    void setShadowVisible(bool visible) { m_pNodeShadow->setVisible(visible); }
    void setTouchEnable(bool enabled) { m_pMenu->setEnabled(enabled); }

    void onResetWnd() override;

protected:
    /// For a portrait that answers a tap.
    virtual void onIconClicked() {}

private:
    void onFinishedInitialize() override;

    u64 m_uid = 0;
    bool m_male = false;
    u32 m_head = 0;
    u8 m_title = 0;

    RefPtr<Sprite> m_pIcon;
    RefPtr<Sprite> m_pFrame;
    RefPtr<Node> m_pNodeShadow;
    RefPtr<Node> m_pNodeDetail;
    RefPtr<Menu> m_pMenu;
};
