#pragma once

#include "Game/partners/detail/QOR_CardNodeCustomContainer.h"

class QOR_PartnerTemplate;

/// The card window's list of the skills that a partner gains by evolving.
class QOR_CardNodeEvolutionSkills : public QOR_CardNodeCustomContainer {
public:
    void setTemplate(const QOR_PartnerTemplate* kind, u8 rank);
};
