/*
 * Fills one script row from its XML attributes and lets it take over three values from the row
 * after it.
 */
#include "Game/shell/tutorial/QOR_TutorialTemplete.h"

bool QOR_TutorialTemplete::readXmlNode(const QOR_XmlNode& node)
{
    node.read("type", m_type);
    node.read("tagid", m_tagId);
    node.read("rolelevel", m_roleLevel);
    node.read("part", m_part);
    node.read("partname", m_partName);
    node.read("comp", m_isCompleteNode);
    node.read("cellIndex", m_cellIndex);
    node.read("gataOpenSkip", m_gataOpenSkip);
    node.read("gohome", m_gohome);
    node.read("sound", m_soundId);
    node.read("funid", m_funId);
    node.read("text", m_text);
    return true;
}

void QOR_TutorialTemplete::lookAheadTo(const QOR_TutorialTemplete& next)
{
    // Has to run before the next row looks ahead itself, or values from two rows on would arrive
    // here.
    m_cellIndex = next.m_cellIndex;
    m_gataOpenSkip = next.m_gataOpenSkip;
    m_funId = next.m_funId;
}
