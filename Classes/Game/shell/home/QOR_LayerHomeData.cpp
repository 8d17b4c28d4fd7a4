/*
 * Reads the home screen's table from XML into four lists, one for each group of entries, and
 * empties them again on destroy.
 */
#include "Game/shell/home/QOR_LayerHomeData.h"

#include "Game/core/config/QOR_XmlFile.h"

bool QOR_LayerHomeData::load()
{
    // A file without child nodes makes the load fail before read() runs, so the lists keep what
    // they held.
    const QOR_XmlFile file = QOR_XmlFile::create("config/layer_home.xml");
    if (file.getChilden().empty())
        return false;
    read(file);
    return true;
}

void QOR_LayerHomeData::read(const QOR_XmlNode& file)
{
    m_hangButtons = file.readNodesByName<QOR_HomeHangData>("layer|hangbutton|button");
    m_activities = file.readNodesByName<QOR_HomeActivityData>("layer|activity|node");
    m_banners = file.readNodesByName<QOR_HomeBannerData>("layer|banners|banner");
    m_moreButtons = file.readNodesByName<QOR_HomeMoreData>("layer|morebutton|more");
}

void QOR_LayerHomeData::destroy()
{
    m_hangButtons.clear();
    m_activities.clear();
    m_banners.clear();
    m_moreButtons.clear();
}
