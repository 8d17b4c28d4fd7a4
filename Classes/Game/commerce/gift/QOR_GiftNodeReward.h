#pragma once

#include "Game/commerce/gift/QOR_DailyRewrd.h"
#include "Game/core/window/QOR_ResWindow.h"

/// One goal of the gift centre, in the layout of its kind, with its rewards and its claim button.
class QOR_GiftNodeReward : public QOR_ResWindow {
public:
    using Claim = std::function<void(const RefPtr<QOR_DailyRewrd>&)>;

    /// Measured on a row without a goal.
    static Size getUnitSize();

    /// With `guided`, the row's tutorial node is the one that the tutorial points at.
    explicit QOR_GiftNodeReward(RefPtr<QOR_DailyRewrd> entry = nullptr, bool guided = false);

    void setClaimCallback(Claim claim) { m_claim = std::move(claim); }
    void onResetWnd() override;

private:
    static std::string layoutOf(const QOR_DailyRewrd* entry);
    TextId buttonTitle() const;
    std::string goalText() const;
    void onCommitClicked();

    RefPtr<QOR_DailyRewrd> m_entry;
    bool m_guided;
    Claim m_claim;

    RefPtr<Label> m_pLabelNeedValue;
    RefPtr<Button> m_pBtGive;
    RefPtr<Node> m_pNodePos;
};
