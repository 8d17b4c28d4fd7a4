#pragma once

#include "Game/core/Ui.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"

class QOR_LayerRotateMenu;

/// The team's six positions on a carousel. A tap opens the formation at that position.
class QOR_LayerRotateMenuInstantiation : public engine::Layer {
public:
    explicit QOR_LayerRotateMenuInstantiation(QOR_FunctionFormation& controller) : m_controller(&controller) {}

    bool init() override;
    void syncData();

private:
    void initHeadIcon();
    void addPosition(QOR_LayerRotateMenu& carousel, int position);
    void menuItemCallback(int position);
    QOR_PartnerData* occupantOf(int position) const;

    engine::Weak<QOR_FunctionFormation> m_controller;
    QOR_FunctionFormation::Team m_team;
};
