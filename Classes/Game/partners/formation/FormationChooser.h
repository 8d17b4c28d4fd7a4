#pragma once

#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionFormation;
class QOR_PartnerLayerMain;

/// What the partner and the equipment chooser share: they have no layout of their own, but show a list page.
class FormationChooser : public FeatureWindow<QOR_FunctionFormation> {
public:
    /// The team or equip position that the choice is for; 0 for none.
    u8 getSourcePos() const { return m_sourcePos; }
    void setSourcePos(u8 pos) { m_sourcePos = pos; }

protected:
    FormationChooser();

    /// False for a page that could not be made.
    bool showList(const RefPtr<QOR_PartnerLayerMain>& page, TextId title, engine::TableSource& source);

private:
    u8 m_sourcePos = 0;
};
