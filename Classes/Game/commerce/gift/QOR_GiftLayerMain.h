#pragma once

#include "Game/commerce/gift/QOR_DailyRewrdInfo.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"

#include <array>

class QOR_FunctionGift;

/// The gift centre: a page of goals for each kind, each page's button with the count of goals that can be claimed.
class QOR_GiftLayerMain : public FeatureWindow<QOR_FunctionGift> {
public:
    QOR_GiftLayerMain();

    void go2Page(gift::EGiftType kind);
    void onResetWnd() override;

private:
    using Source = QOR_TableViewDataSource<RefPtr<QOR_DailyRewrd>>;
    /// The pages' order on the screen: login days, level, online time.
    static constexpr std::array kPages{gift::EGiftType::LoginDays, gift::EGiftType::Level, gift::EGiftType::Online};

    static constexpr std::size_t slotOf(gift::EGiftType kind) { return std::size_t(kind) - 1; }

    void onFinishedInitialize() override;
    void checkGuiding();
    void onCloseClick();
    void onBtn0Clicked() { go2Page(gift::EGiftType::LoginDays); }
    void onBtn1Clicked();
    void onBtn2Clicked() { go2Page(gift::EGiftType::Online); }
    RefPtr<Node> createGiftNode(const RefPtr<QOR_DailyRewrd>& entry, int index);
    void DrawDaily(const RefPtr<QOR_DailyRewrd>& entry);
    void onClaimReply(const gift::ClaimReply& reply);
    /// Goals that have not been claimed, in the kind's list.
    int unclaimed(gift::EGiftType kind) const;
    static void sortEntries(RefList<QOR_DailyRewrd>& entries);

    gift::EGiftType m_page{};
    /// Held so that the lists stay while the window shows them; indexed by kind.
    std::array<RefPtr<QOR_DailyRewrdInfo>, 3> m_lists;
    std::array<Source, 3> m_sources;
    RefPtr<TableView> m_table;
    bool m_skipOffset = false;

    std::array<RefPtr<Button>, 3> m_pBtn;
    std::array<RefPtr<Node>, 3> m_pNodeNum;
    std::array<RefPtr<Label>, 3> m_pLabelNum;
    RefPtr<Node> m_pContainer;
    RefPtr<Label> m_pDeLabel;
};
