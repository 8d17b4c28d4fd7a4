#pragma once

#include "Game/partners/formation/FormationChooser.h"
#include "Game/partners/formation/QOR_FormationPartnerDataSource.h"

/// Lets the player pick a partner from the bench for one position. Its opener closes it when the reply comes.
class QOR_FormationLayerSelectPartner : public FormationChooser {
public:
    QOR_FormationLayerSelectPartner();

    bool init() override;

private:
    void onPartnerSelected(const QOR_PartnerData& partner) const;

    QOR_FormationPartnerDataSource m_source;
};
