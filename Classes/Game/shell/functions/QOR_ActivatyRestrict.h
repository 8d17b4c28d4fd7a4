#pragma once

#include "Game/core/config/QOR_ClientData.h"
#include "Game/core/function/FunctionType.h"

/// The role level and the VIP level that a feature asks for together.
class QOR_ActivatyRestrict : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    FunctionType getType() const { return m_type; }
    u16 getRestrictRoleLevel() const { return m_roleLevel; }
    u8 getRestrictVipLevel() const { return m_vipLevel; }
    /// Whether the player's role has both.
    bool isActivated() const;

private:
    FunctionType m_type = FunctionType::None;
    u16 m_roleLevel = 0;
    u8 m_vipLevel = 0;
};
