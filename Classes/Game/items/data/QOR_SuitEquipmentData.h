#pragma once

#include "Game/core/config/QOR_NativeData.h"
#include "Game/items/data/QOR_SuitTemplate.h"

/// The table of suits. The client only shows their bonuses; the server applies them.
class QOR_SuitEquipmentData : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override;

    /// Null for an unknown id.
    QOR_SuitTemplate* getSuitTemplateBy(i32 id) const;

private:
    RefList<QOR_SuitTemplate> m_suits;
};
