#pragma once

#include "Game/partners/data/QOR_PartnerView.h"

/// A fighter as the comparison of the two lineups lists it.
class QOR_PartnerDetail : public QOR_PartnerView {
public:
    bool getDead() const { return m_dead; }
    void setDead(bool dead) { m_dead = dead; }
    int getPos() const { return m_position; }
    void setPos(int position) { m_position = position; }

private:
    bool m_dead = false;
    int m_position = 0;
};
