/*
 * Loads the features, their restrictions and the help texts from two XML files and answers queries
 * on them. The picture sheets named by the function table are added to the engine's cache on
 * loading and removed by destroy() or the destructor, with m_sheets as the record of what to
 * remove. Help texts are turned into nodes on request.
 */
#include "Game/shell/functions/QOR_FunctionConfigure.h"

#include "Game/core/Theme.h"
#include "Game/core/Ui.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"
#include "Game/core/helper/Strings.h"
#include "Game/core/widgets/QOR_RichText.h"
#include "Game/shell/functions/QOR_ActivatyRestrict.h"
#include "Game/shell/functions/QOR_RuleData.h"

#include <algorithm>

namespace {

constexpr float kRuleFontSize = 24;

// Gives null for a missing rule, so callers must check the result. Only the width of the size is
// used, for rich and plain text alike.
RefPtr<Node> nodeOf(const QOR_RuleData* rule, Size size)
{
    if (!rule)
        return nullptr;
    if (rule->getRichText()) {
        const auto text = make<QOR_RichText>(size.width);
        text->setRichText(rule->getContent());
        return text;
    }
    const auto label = make<Label>(rule->getContent(), kRuleFontSize);
    label->setTextColor(theme::Text);
    label->setBox({size.width, 0});
    return label;
}

} // namespace

QOR_FunctionConfigure::~QOR_FunctionConfigure()
{
    removeResourceFromCache();
}

bool QOR_FunctionConfigure::load()
{
    const bool hasFunctions = init();
    // loadRule() stands on the left so that it runs even when the function table failed to load;
    // the other way round, && would skip it.
    return loadRule() && hasFunctions;
}

void QOR_FunctionConfigure::destroy()
{
    // The sheets are removed by the names in m_sheets, so this comes before the list is cleared.
    // The destructor then finds an empty list and removes nothing twice.
    removeResourceFromCache();
    m_sheets.clear();
    m_items.clear();
    m_restricts.clear();
}

bool QOR_FunctionConfigure::init()
{
    const auto root = QOR_XmlFile::create("config/functions.xml").selectFirst("functions");
    if (!root)
        return false;
    // Old data is dropped only once the new root is found, so a failed reload keeps the previous
    // table. It must also happen before m_sheets is refilled, or the old sheets would stay in the
    // cache.
    destroy();
    for (const char* attribute : {"resource", "resource1", "resource2"})
        std::ranges::move(NSGameHelper::splitEx(root->queryAttributeByName(attribute), ","),
                          std::back_inserter(m_sheets));
    loadResource2SpriteCache();

    // Rows directly under the root go in ahead of those in pages. As lookups take the first match,
    // a root row wins over a page row of the same type.
    addPage(*root);
    for (const QOR_XmlNode& page : root->select("page"))
        addPage(page);
    m_restricts = root->readNodesByName<QOR_ActivatyRestrict>("restricts|restrict");
    return true;
}

void QOR_FunctionConfigure::addPage(const QOR_XmlNode& page)
{
    std::ranges::move(page.readNodesByName<QOR_FunctionItem>("function"), std::back_inserter(m_items));
}

bool QOR_FunctionConfigure::loadRule()
{
    // Read into a local first, so that an empty result leaves the earlier rules in place.
    auto rules = readRows<QOR_RuleData>("config/rules.xml", "Rules|Rule");
    if (rules.empty())
        return false;
    m_rules = std::move(rules);
    return true;
}

QOR_FunctionItem* QOR_FunctionConfigure::queryFunctionItemByType(FunctionType type) const
{
    return findBy(m_items, &QOR_FunctionItem::getFunctionType, type);
}

QOR_ActivatyRestrict* QOR_FunctionConfigure::queryActivatRestrictItemByType(FunctionType type) const
{
    return findBy(m_restricts, &QOR_ActivatyRestrict::getType, type);
}

int QOR_FunctionConfigure::getFunctionLimitLevel(FunctionType type) const
{
    const QOR_FunctionItem* item = queryFunctionItemByType(type);
    return item ? item->getNeedLevel() : 0;
}

bool QOR_FunctionConfigure::getIsRoleOutOfRestrict(FunctionType type) const
{
    // A restriction replaces the item's own level instead of adding to it. With a restriction of
    // level 30 and an item level of 10, a role at level 20 gets false.
    if (const QOR_ActivatyRestrict* restriction = queryActivatRestrictItemByType(type))
        return restriction->isActivated();
    const QOR_FunctionItem* item = queryFunctionItemByType(type);
    return item && item->isLevelReached();
}

QOR_RuleData* QOR_FunctionConfigure::queryRuleData(FunctionType type) const
{
    return findBy(m_rules, &QOR_RuleData::getType, type);
}

QOR_RuleData* QOR_FunctionConfigure::queryRuleData(std::string_view name) const
{
    return findBy(m_rules, &QOR_RuleData::getName, name);
}

RefPtr<Node> QOR_FunctionConfigure::createRuleNode(FunctionType type, Size size) const
{
    return nodeOf(queryRuleData(type), size);
}

RefPtr<Node> QOR_FunctionConfigure::createRuleNode(std::string_view name, Size size) const
{
    return nodeOf(queryRuleData(name), size);
}

void QOR_FunctionConfigure::loadResource2SpriteCache() const
{
    for (const std::string& sheet : m_sheets)
        engine::pictures::addSheet(sheet);
}

void QOR_FunctionConfigure::removeResourceFromCache() const
{
    for (const std::string& sheet : m_sheets)
        engine::pictures::removeSheet(sheet);
}
