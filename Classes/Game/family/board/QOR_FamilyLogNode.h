#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/family/guild/QOR_FamilyLogData.h"

/// The family log of one day, its newest line at the top.
class QOR_FamilyLogNode : public QOR_ResWindow {
public:
    static constexpr float kLineHeight = 34;

    /// The day's lines, the newest first.
    explicit QOR_FamilyLogNode(RefList<QOR_FamilyLogData> day = {});

    void setData(const RefList<QOR_FamilyLogData>& day);

protected:
    void onFinishedInitialize() override;

private:
    RefPtr<Node> m_pNodeContent;
    RefPtr<Label> m_pLabelDate;
    RefPtr<Node> m_pNodeTitle;

    RefList<QOR_FamilyLogData> m_day;
};
