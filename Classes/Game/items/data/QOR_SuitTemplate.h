#pragma once

#include "Game/items/data/QOR_SuitActivateData.h"

/// A named set of equipment that gives bonuses when several of its pieces are worn together.
class QOR_SuitTemplate : public QOR_ClientData {
public:
    static constexpr std::size_t kMaxParts = 6;

    bool readXmlNode(const QOR_XmlNode& node) override;

    i32 getId() const { return m_id; }
    const std::string& getSuitName() const { return m_name; }
    /// The template ids of the pieces.
    const std::vector<u16>& getParts() const { return m_parts; }
    u16 getGroupCount() const { return u16(m_parts.size()); }
    const RefList<QOR_SuitActivateData>& getSteps() const { return m_steps; }

private:
    i32 m_id = 0;
    std::string m_name;
    std::vector<u16> m_parts;
    RefList<QOR_SuitActivateData> m_steps;
};
