/*
 * Declares a window that is also the data source of its own table, through private inheritance
 * from UnitSource. One overload of setData serves each kind of list, and m_mode tells the row
 * factory which pointer to read. The title handlers are thin wrappers that pass their direction to
 * onTitled.
 */
#pragma once

#include "Game/core/lists/UnitSource.h"
#include "Game/core/window/FeatureWindow.h"
#include "Game/family/guild/GuildIds.h"
#include "Game/family/guild/QOR_FamilyMemberData.h"
#include "Game/family/guild/QOR_FamilyRequestData.h"

class QOR_FunctionFamily;

/// The family's members, or the requests to join it, one row each with what the viewer may do.
class QOR_LayerFamilyMemberList : public FeatureWindow<QOR_FunctionFamily>, private UnitSource {
public:
    // Must match the values of QOR_NodeFamilyMember::Mode, since the mode is passed to the rows as
    // a plain int.
    enum Mode { kMembers = 1, kRequests = 2 };

    QOR_LayerFamilyMemberList();

    /// The lists are the controller's own, which it refills in place.
    void setData(int mode, const RefList<QOR_FamilyMemberData>& members, int ownTitle);
    void setData(int mode, const RefList<QOR_FamilyRequestData>& requests, int ownTitle);
    int getMode() const { return m_mode; }

protected:
    void onFinishedInitialize() override;

private:
    std::size_t cellCount() override;
    RefPtr<Node> createUnitAt(std::size_t row) override;
    void setMode(int mode, int ownTitle);
    void refreshTitle();
    void resort();
    void reload();
    void onFriendAsked(QOR_MsgBuffer& reply);
    void onAgreed(const guild::AgreeReply& reply);
    void onRefused(const guild::RefuseReply& reply);
    void onListChanged();
    void onLeft(const guild::LeaveReply& reply);
    void onTitled(const guild::TitleReply& reply, bool promoted);
    void onPromoted(const guild::TitleReply& reply) { onTitled(reply, true); }
    void onDemoted(const guild::TitleReply& reply) { onTitled(reply, false); }
    void onMemberChanged();

    RefPtr<Label> m_pLableTitle;
    RefPtr<Node> m_pNodeList;

    RefPtr<TableView> m_table;
    int m_mode = kMembers;
    // The viewer's rank, where a lower number may do more and 0 is the leader. It starts at 3,
    // which can neither manage members nor answer requests.
    int m_ownTitle = 3;
    // Not owned. Each setData sets one of these two and clears the other.
    const RefList<QOR_FamilyMemberData>* m_members = nullptr;
    const RefList<QOR_FamilyRequestData>* m_requests = nullptr;
};
