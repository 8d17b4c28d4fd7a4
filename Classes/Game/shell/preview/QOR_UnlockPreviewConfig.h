#pragma once

#include "Game/core/config/QOR_NativeData.h"
#include "Game/shell/preview/QOR_UnlockPreviewData.h"

/// The table of the growth road's milestones.
class QOR_UnlockPreviewConfig : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override { m_milestones.clear(); }

    /// The file's last one first, because the road climbs.
    const RefList<QOR_UnlockPreviewData>& getMilestones() const { return m_milestones; }
    /// Null when there is none.
    QOR_UnlockPreviewData* getUnlockDataById(u8 id) const;

private:
    RefList<QOR_UnlockPreviewData> m_milestones;
};
