#pragma once

#include "Game/core/config/QOR_NativeData.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/net/QOR_MsgDeliver.h"
#include "Game/social/broadcast/QOR_SystemRemoteMsgParam.h"

#include <deque>
#include <map>

/// Receives what the server announces to every player, and keeps it until the bar has shown it.
class QOR_SystemRemoteMsg : public QOR_MsgDeliver, public QOR_NativeData {
public:
    QOR_SystemRemoteMsg();

    bool load() override;
    void destroy() override { m_templates.clear(); }

    /// A broadcast that finds more than this many waiting is ignored.
    static constexpr std::size_t getCapacity() { return 50; }
    /// The oldest broadcast; null when none waits.
    RefPtr<QOR_SystemRemoteMsgParam> popFront();

private:
    void onPartnerGained(QOR_MsgBuffer& buffer);
    void onItemGained(QOR_MsgBuffer& buffer);
    void onLiteral(QOR_MsgBuffer& buffer);
    void onTemplate(QOR_MsgBuffer& buffer);
    void onFilledTemplate(QOR_MsgBuffer& buffer);
    void onDrop(QOR_MsgBuffer& buffer);
    /// Unless it is empty or too many wait; a filled template reads its values from `values`.
    void enqueue(std::string text, QOR_MsgBuffer* values = nullptr);
    /// The text of the template that the buffer names; empty for an unknown one.
    std::string readTemplate(QOR_MsgBuffer& buffer) const;

    std::deque<RefPtr<QOR_SystemRemoteMsgParam>> m_queue;
    std::map<u16, std::string> m_templates;
};
