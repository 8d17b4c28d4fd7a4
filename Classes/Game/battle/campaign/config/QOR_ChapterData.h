#pragma once

#include "Engine/base/Geometry.h"
#include "Game/battle/campaign/CampaignIds.h"
#include "Game/core/config/QOR_ClientData.h"
#include "Game/core/reward/QOR_RewardData.h"

#include <array>
#include <string>

/// A configured chapter: its place on the map and its star boxes.
class QOR_ChapterData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    u32 getChapterId() const { return m_id; }
    u8 getChapterNum() const { return m_number; }
    const std::string& getName() const { return m_name; }
    const std::string& getDescription() const { return m_description; }
    const std::string& getActovateIcon() const { return m_activateIcon; }
    const std::string& getDisableIcon() const { return m_disableIcon; }
    /// The partner template whose face stands for the chapter.
    u32 getIcon() const { return m_icon; }
    u32 getNeedLevel() const { return m_needLevel; }
    u32 getNeedPass() const { return m_needPass; }
    /// In percent of the page's width and height.
    engine::Vec2 getLocation() const { return m_location; }

    /// The stars that open box 1, 2 or 3, and what it holds.
    u8 getStarNum(u8 box) const { return m_boxes.at(box - 1u).starNeed; }
    const RewardList& getBoxRewards(u8 box) const { return m_boxes.at(box - 1u).rewards; }

private:
    struct StarBox {
        u8 starNeed = 0;
        RewardList rewards;
    };

    u32 m_id = 0;
    u8 m_number = 0;
    std::string m_name;
    std::string m_description;
    std::string m_activateIcon;
    std::string m_disableIcon;
    u32 m_icon = 0;
    u32 m_needLevel = 0;
    u32 m_needPass = 0;
    engine::Vec2 m_location;
    std::array<StarBox, campaign::kBoxCount> m_boxes;
};
