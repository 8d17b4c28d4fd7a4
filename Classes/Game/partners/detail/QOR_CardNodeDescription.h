#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// The card window's section that introduces a partner in a few words.
class QOR_CardNodeDescription : public QOR_ResWindow {
public:
    QOR_CardNodeDescription() : QOR_ResWindow("res/card_node_description.ccbi")
    {
        bindSize();
        QOR_BIND(m_pLabelDescription);
    }

    void setDescription(std::string_view text) { m_pLabelDescription->setText(text); }

private:
    void onFinishedInitialize() override { m_pLabelDescription->setShadow(engine::color::Black, {2, -2}); }

    RefPtr<Label> m_pLabelDescription;
};
