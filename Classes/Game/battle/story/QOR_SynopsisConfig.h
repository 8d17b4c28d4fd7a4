#pragma once

#include "Game/battle/story/QOR_SynopsisItem.h"
#include "Game/core/config/QOR_NativeData.h"

/// The table of the dialogues around battles.
class QOR_SynopsisConfig : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override { m_items.clear(); }

    /// The first with both keys, or null.
    const QOR_SynopsisItem* querySynopsisItem(int dungeonId, int condition) const;

private:
    RefList<QOR_SynopsisItem> m_items;
};
