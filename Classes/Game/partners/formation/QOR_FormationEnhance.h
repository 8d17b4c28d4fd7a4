#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/partners/formation/FormationIds.h"

class QOR_EnhanceChain;
class QOR_TeamPartner;

/// The enhance chain of one team member: the step that its six pieces have reached, the next one, and how far each
/// piece is from that.
class QOR_FormationEnhance : public QOR_ResWindow {
public:
    explicit QOR_FormationEnhance(RefPtr<QOR_TeamPartner> slot);
    static RefPtr<QOR_FormationEnhance> create(const RefPtr<QOR_TeamPartner>& slot);

    /// The number of steps reached; more than the chain has counts as all of them.
    void setEnhanceLevel(u8 steps);

    void onResetWnd() override;

private:
    template <class T>
    using PerEquip = std::array<RefPtr<T>, formation::kEquipPositionCount>;

    /// The labels of one step.
    struct Column {
        RefPtr<Label> name;
        std::array<RefPtr<Label>, 6> bonuses;
    };

    void bindColumn(Column& column, std::string_view side);
    /// Null empties the column.
    static void showStep(const Column& column, const QOR_EnhanceChain* step);
    void showLevelBars(int neededLevel);

    RefPtr<QOR_TeamPartner> m_slot;
    Column m_reached;
    Column m_next;
    RefPtr<Label> m_pEnhanceNeedLevel;
    PerEquip<Node> m_iconHolders;
    PerEquip<Node> m_barHolders;
    PerEquip<Label> m_names;
    PerEquip<Label> m_levels;
};
