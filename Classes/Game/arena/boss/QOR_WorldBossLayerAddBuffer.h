#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// The choice among three ways of buying a buff of the world boss. It stays open until the purchase succeeds.
class QOR_WorldBossLayerAddBuffer : public QOR_ResWindow {
public:
    using Select = std::function<void(u8 option)>;

    explicit QOR_WorldBossLayerAddBuffer(std::string layoutPath = "res/boss_layer_addbuff.ccbi");

    void setSelectCallBack(Select select) { m_select = std::move(select); }

private:
    void choose(u8 option);

    Select m_select;
};
