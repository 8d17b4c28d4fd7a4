#pragma once

#include "Game/commerce/activity/QOR_ActivityDraw.h"
#include "Game/core/window/QOR_ResWindow.h"

#include <array>

struct QOR_ActivityCallBackProcess;

/// One reward entry of an activity, in the layout of its activity's kind: the condition, up to four rewards, the
/// claims left and the collect button.
class QOR_ActivityNodeDraw : public QOR_ResWindow {
public:
    explicit QOR_ActivityNodeDraw(RefPtr<QOR_ActivityDraw> draw = nullptr);

    static RefPtr<QOR_ActivityNodeDraw> create(const RefPtr<QOR_ActivityDraw>& draw);
    /// Every kind's cell takes the size of the default one.
    static Size getUnitSize() { return nodeSizeOf<QOR_ActivityNodeDraw>(); }
    void SetCallBackProcess(QOR_ActivityCallBackProcess* process) { m_process = process; }

    void onResetWnd() override;

    /// What the player holds of a currency or an item.
    static u32 getSelfNum(u32 templateId);

protected:
    void onFinishedInitialize() override;

private:
    static std::string layoutOf(const QOR_ActivityDraw* draw);
    void addItem(const QOR_RewardData& reward, Node* node) const;
    /// The non-zero entries of the reward into the holders from `first` on.
    void addRewards(const QOR_RewardInfo& rewards, std::size_t first);
    void AtcivityType1();
    void AtcivityType5();
    void AtcivityType7();
    void AtcivityType2346();
    void showClaims();
    void onClickCollect();

    RefPtr<QOR_ActivityDraw> m_draw;
    QOR_ActivityCallBackProcess* m_process = nullptr;
    RefPtr<Label> m_pMutilCollect;
    std::array<RefPtr<Node>, 4> m_icons;
    RefPtr<Label> m_pCancollect;
    RefPtr<Button> m_pCollectBt;
    /// Only in the description's layout, which an entry of a description activity shares.
    RefPtr<Node> m_pDescPart;
};
