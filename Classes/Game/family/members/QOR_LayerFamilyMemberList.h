#pragma once

#include "Game/core/lists/UnitSource.h"
#include "Game/core/window/QOR_FunctionWindow.h"
#include "Game/family/guild/QOR_FamilyMemberData.h"
#include "Game/family/guild/QOR_FamilyRequestData.h"

class QOR_FunctionFamily;

/// The family's members, or the requests to join it, one row each with what the viewer may do.
class QOR_LayerFamilyMemberList : public QOR_FunctionWindowOf<QOR_FunctionFamily>, private UnitSource {
public:
    enum Mode { kMembers = 1, kRequests = 2 };

    QOR_LayerFamilyMemberList();

    /// The lists are the controller's own, which it refills in place.
    void setData(int mode, const RefList<QOR_FamilyMemberData>& members, int ownTitle);
    void setData(int mode, const RefList<QOR_FamilyRequestData>& requests, int ownTitle);
    int getMode() const { return m_mode; }
    void onMsgDeliver(MessageId id, QOR_MsgBuffer& buffer) override;

protected:
    void onFinishedInitialize() override;

private:
    std::size_t cellCount() override;
    RefPtr<Node> createUnitAt(std::size_t row) override;
    void setMode(int mode, int ownTitle);
    void refreshTitle();
    void resort();
    void reload();

    RefPtr<Label> m_pLableTitle;
    RefPtr<Node> m_pNodeList;

    RefPtr<TableView> m_table;
    int m_mode = kMembers;
    int m_ownTitle = 3;
    const RefList<QOR_FamilyMemberData>* m_members = nullptr;
    const RefList<QOR_FamilyRequestData>* m_requests = nullptr;
};
