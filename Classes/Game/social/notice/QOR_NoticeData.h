#pragma once

#include "Engine/scene/Node.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/net/QOR_MsgDeliver.h"

/// The announcement that is shown after every login. Its message also carries the list of activities.
class QOR_NoticeData : public QOR_MsgDeliver {
public:
    QOR_NoticeData();

    void sendMessageNotice() const;

    u8 getNoticePicID() const { return m_pictureId; }
    u32 getNoticeID() const { return m_noticeId; }
    const std::string& getNotice() const { return m_text; }

    RefPtr<engine::Node> createMainWindow();
    /// Once the notice has been shown, offers the day's sign-in while it is open. Only once in a login.
    void goNextWindow();

private:
    void onList(QOR_MsgBuffer& buffer);

    void recvMessageNotice(QOR_MsgBuffer& reply);
    /// Of both lists in the message, the second entry is the notice and any further ones are ignored.
    void noteEntry(int index, u32 id);

    u8 m_pictureId = 0;
    u32 m_noticeId = 0;
    u32 m_lastNoticeId = 0;
    std::string m_text;
    enum class WindowState { NothingShown, NoticeShown, SignInOffered };
    WindowState m_windowState = WindowState::NothingShown;
};
