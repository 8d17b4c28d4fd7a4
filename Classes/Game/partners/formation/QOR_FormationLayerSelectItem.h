#pragma once

#include "Game/items/list/QOR_ItemSelector.h"
#include "Game/partners/formation/FormationChooser.h"
#include "Game/partners/formation/QOR_ItemDataSource.h"

/// Lets the player pick a piece of one type for a team member. The opener names the equip position and the partner.
class QOR_FormationLayerSelectItem : public FormationChooser {
public:
    explicit QOR_FormationLayerSelectItem(ItemType type);

    bool init() override;

    u64 getTargetUid() const { return m_targetUid; }
    void setTargetUid(u64 uid) { m_targetUid = uid; }
    /// Runs once the piece is on and the chooser has closed.
    void setEquippedCallBack(Callback onEquipped) { m_onEquipped = std::move(onEquipped); }

private:
    void onEquipReply();

    void onSelectItem(const QOR_ItemData& piece) const;

    QOR_ItemSelector m_selector;
    QOR_ItemDataSource m_source;
    u64 m_targetUid = 0;
    Callback m_onEquipped;
};
