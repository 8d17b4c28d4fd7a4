#pragma once

#include "Game/core/window/FeatureWindow.h"
#include "Game/partners/formation/FormationIds.h"

#include <map>

class QOR_HomeNodeSelect;
class QOR_PartnerData;
class QOR_TeamPartner;

class QOR_FunctionHome;

/// The home screen: the team with the chosen partner's card, pages of hanging entrances, the open activities, the
/// banners and the city bar.
class QOR_LayerHome : public FeatureWindow<QOR_FunctionHome> {
public:
    QOR_LayerHome();
    ~QOR_LayerHome() override;

    void onResetWnd() override;
    /// Where the partner card's frame is drawn, in the floating icons' space.
    Rect cardBox() const;

private:
    void onRoleChanged();

    static constexpr std::size_t kHangSlots = 6;
    static constexpr std::size_t kTeamSlots = formation::kPositionCount;

    void onFinishedInitialize() override;
    void onEnter() override;

    void showHangPage();
    void onPreviousPageClicked();
    void onNextPageClicked();

    void addTeamSlots();
    void updatePartnerData();
    void showTeam();
    void showCard(const QOR_PartnerData& partner);
    void onIconClicked(Node& slot);

    void reloadFloatBtn();
    void checkActivityOpenState();

    void addPrompts();
    void checkPveAvailable(float seconds);
    void hidePveBubble();

    std::size_t m_page = 0;
    std::size_t m_selected = 0;
    /// The team as it stood when the screen was built.
    std::array<RefPtr<QOR_TeamPartner>, kTeamSlots> m_team;
    std::array<RefPtr<QOR_HomeNodeSelect>, kTeamSlots> m_teamNodes;
    RefPtr<Sprite> m_selectionFrame;
    std::map<FunctionType, RefPtr<Node>> m_floatingIcons;
    RefPtr<Node> m_bubble;
    RefPtr<engine::Animator> m_bubbleTimelines;
    float m_bubbleSeconds = 0;

    RefPtr<Node> m_pNodeRoot;
    std::array<RefPtr<Node>, kHangSlots> m_hangSlots;
    std::array<RefPtr<Node>, kTeamSlots> m_teamSlots;
    RefPtr<Node> m_pNodeCard;
    RefPtr<Sprite> m_pSpriteCardFrame;
    RefPtr<Node> m_pNodeStars;
    RefPtr<Label> m_pLabelName;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Node> m_pNodeMenu;
    RefPtr<Node> m_pNodeRanking;
    RefPtr<Node> m_pNodeUnlockPreview;
};
