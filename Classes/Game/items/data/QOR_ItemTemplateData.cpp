/*
 * Fills two tables from two files: templates by id, and the experience that food items give. The
 * second file also holds the use limits that go to `QOR_RechargeSystem`. Other code reaches the
 * templates through `findItemTemplate`, which asks the shared instance.
 */
#include "Game/items/data/QOR_ItemTemplateData.h"

#include "Game/commerce/recharge/QOR_RechargeSystem.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"
#include "Game/items/data/QOR_ExpCardData.h"

bool QOR_ItemTemplateData::load()
{
    const bool hasTemplates = loadItemTemplate();
    // `loadExtData` stands first so that it runs even when the templates failed to load; the other
    // way round, `&&` would skip it.
    return loadExtData() && hasTemplates;
}

void QOR_ItemTemplateData::destroy()
{
    m_templates.clear();
}

QOR_ItemTemplate* QOR_ItemTemplateData::getItemTemplate(u32 id) const
{
    // The keys are 16 bits wide, so an id has to be below 65536.
    const auto found = m_templates.find(u16(id));
    return found == m_templates.end() ? nullptr : found->second.get();
}

u32 QOR_ItemTemplateData::getExpByTid(u16 id) const
{
    const QOR_ExpCardData* food = findBy(m_expCards, &QOR_ExpCardData::getTid, id);
    return food ? food->getExp() : 0;
}

bool QOR_ItemTemplateData::loadItemTemplate()
{
    // Empties the table before the file is read, so a failed load leaves no templates.
    destroy();
    const auto roots = QOR_XmlFile::create("config/item.cb").getChilden();
    if (roots.empty())
        return false;

    // From the first "Item" on every element is a row, whatever its name.
    const auto rows = roots.front().getChilden();
    for (auto row = std::ranges::find(rows, "Item", &QOR_XmlNode::getName); row != rows.end(); ++row) {
        const auto itemTemplate = make<QOR_ItemTemplate>();
        itemTemplate->readXmlNode(*row);
        // The first row with an id wins; later ones with the same id are ignored.
        m_templates.try_emplace(itemTemplate->getTypeId(), itemTemplate);
    }
    return true;
}

bool QOR_ItemTemplateData::loadExtData()
{
    const auto file = QOR_XmlFile::create("config/item_point.xml");
    m_expCards = file.readNodesByName<QOR_ExpCardData>("data|exps|exp");
    instance<QOR_RechargeSystem>().readUseItem(file, "data|time|times");
    return !file.getChilden().empty();
}

QOR_ItemTemplate* findItemTemplate(u32 id)
{
    return instance<QOR_ItemTemplateData>().getItemTemplate(id);
}
