/*
 * Declares the card window, which takes its partner, template, level and rank from
 * QOR_PartnerAblity and its layout from QOR_ResWindow. Both a reset and a refresh end in
 * onResetWnd, while the tap handlers all lead to showDetail, which alone changes the open section.
 * The bound members are filled from the layout in the constructor.
 */
#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/partners/card/QOR_PartnerAblity.h"

/// One partner as a large card, with its talents, its three forms and five sections that open over it.
class QOR_CardLayerMain : public QOR_ResWindow, public QOR_PartnerAblity {
public:
    // The values are separate bits, but m_section holds just one of them at a time.
    enum class Section { None = 0, Property = 1, TalentSkills = 2, EvolutionSkills = 4, Bonds = 8, Introduction = 16 };

    QOR_CardLayerMain();
    ~QOR_CardLayerMain() override;
    static RefPtr<QOR_CardLayerMain> create() { return make<QOR_CardLayerMain>(); }

    /// Opens the section in place of the open one, or closes it when it is that one.
    void showDetail(Section section);
    void onPropertyClicked() { showDetail(Section::Property); }
    void onTenlentSkillClicked() { showDetail(Section::TalentSkills); }
    void onEnhanceSkillClicked() { showDetail(Section::EvolutionSkills); }
    void onTeamSkillClicked() { showDetail(Section::Bonds); }
    void onIndroduceClicked() { showDetail(Section::Introduction); }

    /// Empty for a type without a picture.
    static RefPtr<Sprite> getBattleTypeSprite(QOR_PartnerTemplate::BattleType type);

    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void onRefresh() override { onResetWnd(); }

    void showValues(u16 level, i64 attack, i64 hp);
    void showForm(const QOR_PartnerTemplate& kind);
    void setTalentLabel(const QOR_PartnerTemplate& kind);
    void resetByPartnerTemplate(QOR_PartnerTemplate& kind);
    RefPtr<Node> createFormIcon(QOR_PartnerTemplate& kind, u16 rank);
    // Null for None, or when the section could not be created.
    RefPtr<Node> createDetail(Section section) const;
    void syncData(QOR_PartnerAblity& holder) const;
    void onPartnerDataClicked(QOR_PartnerData& partner);
    void onPartnerTemplateClicked(QOR_PartnerTemplate& kind, u16 level, u16 rank);

    // None while the container is empty. showDetail compares the tapped section with it to tell
    // opening from closing.
    Section m_section = Section::None;
    // The talent lines now on the card, kept so that setTalentLabel can remove them before it adds
    // new ones.
    RefList<Label> m_talentLines;

    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pFormName;
    RefPtr<Label> m_pLabelStatusSelf;
    RefPtr<Label> m_pLabelLevelSelf;
    RefPtr<Label> m_pLabelAttack;
    RefPtr<Label> m_pLabelHp;
    RefPtr<Label> m_pLabelTenlent;
    RefPtr<Sprite> m_pSpriteFrame;
    RefPtr<Sprite> m_pSpriteCard;
    RefPtr<Node> m_pNodeStar;
    RefPtr<Node> m_pNodeBattleType;
    // One holder for each entry of kFormRanks in the source file; the two lengths must change
    // together.
    std::array<RefPtr<Node>, 3> m_formHolders;
    RefPtr<NineSlice> m_pSpritePanel;
    RefPtr<Node> m_pLayerContainer;
    RefPtr<Node> m_pNodeMenu;
    RefPtr<MenuItem> m_pMenuProperty;
    RefPtr<MenuItem> m_pMenuTenlent;
    RefPtr<MenuItem> m_pMenuEnhanceSkill;
    RefPtr<MenuItem> m_pMenuTeamSkill;
};
