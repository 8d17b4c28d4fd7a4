#pragma once

#include "Game/core/window/FeatureWindow.h"
#include "Game/family/guild/GuildIds.h"

class QOR_FunctionFamily;

/// A building's window, with the header that all of them share: the building's name and the cost of its next
/// level, the family's level and active points, and the player's contribution, coin and gold.
class QOR_FamilyBuildingWindow : public FeatureWindow<QOR_FunctionFamily> {
public:
    QOR_FamilyBuildingWindow(std::string layoutPath, guild::Building building);

    void updateBuildInfo();

protected:
    /// The own contribution changed.
    void onContribution();

    RefPtr<Sprite> m_pSpriteBuildingName;
    RefPtr<Label> m_pLableCon;
    RefPtr<Label> m_pLableCoin;
    RefPtr<Label> m_pLableGold;
    RefPtr<Label> m_pLabelFamilyLevel;
    RefPtr<Label> m_pLableActivePoint;
    RefPtr<Label> m_pLabelBuildName;
    RefPtr<Label> m_pLableNeedPoint;

private:
    guild::Building m_building;
};
