#pragma once

#include "Game/commerce/activity/QOR_AcitivityData.h"
#include "Game/core/function/QOR_Function.h"

/// The server's timed activities: the list of those that run, each one's detail once read, the claims and the
/// pushes that change them. The list also comes inside the notice after the login.
class QOR_FunctionActivity : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Activity;

    QOR_FunctionActivity();
    ~QOR_FunctionActivity() override;

    /// Null while no registry holds one.
    static QOR_FunctionActivity* getInstance() { return s_instance; }

    /// Asks for the list, unless an earlier request is still unanswered; true when it asked.
    bool SendActivityGetList();
    static void SendActivityInfoGet(u16 activityId);
    static void SendActivityDraw(u16 activityId, u16 drawId);

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override { SendActivityGetList(); }

    /// Read from where the buffer stands, also from inside the notice.
    void RecvActivityGetList(QOR_MsgBuffer& buffer);
    void RecvActivityInfoGet(QOR_MsgBuffer& buffer);

    const RefList<QOR_AcitivityData>& getActivities() const { return m_activities; }
    QOR_AcitivityData* queryActivityByID(u16 activityId) const;
    void RemoveActivityData(u16 activityId);

    std::vector<u32> getOtherFunctionIDList() const { return m_otherFunctions; }
    void setOtherFunctionIDList(std::vector<u32> types) { m_otherFunctions = std::move(types); }

private:
    void RecvActivityDraw(const activity::ClaimReply& reply);
    void onListChanged();
    void RecvActivityUpdate(QOR_MsgBuffer& push);
    void RecvActivityRecordUpdate(QOR_MsgBuffer& push);

    static inline QOR_FunctionActivity* s_instance = nullptr;

    RefList<QOR_AcitivityData> m_activities;
    std::vector<u32> m_otherFunctions;
    bool m_listRequested = false;
};
