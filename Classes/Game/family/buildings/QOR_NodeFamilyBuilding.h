#pragma once

#include "Game/core/window/FeatureWindow.h"
#include "Game/family/guild/QOR_FamilyConCost.h"

class QOR_FunctionFamily;

/// One way to contribute to the hall: its price, what the family and the giver gain, and its button.
class QOR_NodeFamilyBuilding : public FeatureWindow<QOR_FunctionFamily> {
public:
    QOR_NodeFamilyBuilding();

    void setData(const RefPtr<QOR_FamilyConCost>& option);
    void onResetWnd() override;
    void onBuildingClicked();

    /// Measured once.
    static Size getCellSize(QOR_FunctionFamily& family);

private:
    RefPtr<Label> m_pRubyNum;
    RefPtr<Sprite> m_pSpriteIcon;
    RefPtr<Label> m_pDescription1;
    RefPtr<Label> m_pDescription2;
    RefPtr<Node> m_pContentSize;
    RefPtr<Button> m_pBtBuild;
    RefPtr<Sprite> m_pSpriteCostType;

    RefPtr<QOR_FamilyConCost> m_option;
};
