#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/social/mail/QOR_MailData.h"

/// One row of the mailbox: from whom, when, and the title.
class QOR_MailNodeSystem : public QOR_ResWindow {
public:
    using ViewCallback = std::function<void(const RefPtr<QOR_MailData>& mail)>;

    explicit QOR_MailNodeSystem(bool tutorial = false);

    /// Null when it cannot be built. Only the row that the tutorial points at keeps its tutorial node.
    static RefPtr<QOR_MailNodeSystem> create(const RefPtr<QOR_MailData>& mail, bool tutorial);
    static Size getNodeSize() { return nodeSizeOf<QOR_MailNodeSystem>(); }

    void setMailData(const RefPtr<QOR_MailData>& mail);
    void setViewCallBack(ViewCallback callback) { m_onView = std::move(callback); }

private:
    void onViewEmailClicked();

    RefPtr<QOR_MailData> m_mail;
    ViewCallback m_onView;
    bool m_tutorial;

    RefPtr<Node> m_pNodeSize;
    RefPtr<Sprite> m_pMailIcon;
    RefPtr<Node> m_pMailTitle;
    RefPtr<Label> m_pSourceText;
    RefPtr<Label> m_pTimeText;
    RefPtr<Label> m_pLableTitle;
};
