/*
 * Ties each of three prizes to the layout nodes that show it, and keeps the single choice that
 * decides which one is marked and which is sent.
 */
#pragma once

#include "Game/battle/expedition/CrusadePopup.h"

#include <optional>

/// The three options of a choice stage: an attribute bonus, or one of two rewards.
class QOR_CrusadeLayerRewardMore : public CrusadePopup {
public:
    QOR_CrusadeLayerRewardMore();

    static RefPtr<QOR_CrusadeLayerRewardMore> create(QOR_FunctionCrusade& expedition,
                                                     const QOR_CrusadeServerChapterData& stage);

    void onResetWnd() override;

private:
    struct Option {
        expedition::Prize prize;
        RefPtr<Node> icon;
        RefPtr<Sprite> frame;
        RefPtr<Sprite> tick;
    };

    void bindOption(Option& option, const std::string& word, std::string_view tap);
    void setChapterData(const QOR_CrusadeServerChapterData& stage);
    void onCommitClicked();

    // Empty until an option is tapped; while it is empty, onResetWnd disables the commit button.
    std::optional<expedition::Prize> m_choice;
    // The order follows the words One, Two and Three in the constructor. The prizes are set here,
    // before the constructor's body, because bindOption copies them.
    std::array<Option, 3> m_options{{{.prize = expedition::Prize::Bonus},
                                     {.prize = expedition::Prize::FirstReward},
                                     {.prize = expedition::Prize::SecondReward}}};
    RefPtr<Label> m_pNameOne;
    RefPtr<Button> m_pCliskedBtn;
};
