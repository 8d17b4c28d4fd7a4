#pragma once

#include "Engine/base/Color.h"
#include "Game/core/Types.h"
#include "Game/core/config/QOR_ClientData.h"

#include <array>

/// The frames and the colour of one star grade.
class QOR_IconDecoration : public QOR_ClientData {
public:
    static constexpr int kTopStar = 7;

    /// False for a star outside 1 to 7.
    bool readXmlNode(const QOR_XmlNode& node) override;

    u8 getStar() const { return m_star; }
    engine::Color getcolor() const { return m_color; }
    const std::string& getPartnerCardFrame() const { return m_cardFrame; }
    const std::string& getPartnerIconFrame() const { return m_partnerIconFrame; }
    const std::string& getItemIconFrame() const { return m_itemIconFrame; }
    const std::string& getPartnerCircleFrame() const { return m_partnerCircleFrame; }
    const std::string& getItemCircleFrame() const { return m_itemCircleFrame; }

    /// An ornament that lies over a card.
    const std::string& getRankFrame(int rank) const { return getRankFrameByShape(rank / 10 + 1); }
    /// Shapes 1 to 3 have their own; any other has the first.
    const std::string& getRankFrameByShape(int shape) const;

private:
    u8 m_star = 0;
    engine::Color m_color = engine::color::Black;
    std::string m_cardFrame;
    std::string m_partnerIconFrame;
    std::string m_itemIconFrame;
    std::string m_partnerCircleFrame;
    std::string m_itemCircleFrame;
    std::array<std::string, 3> m_rankFrames;
};
