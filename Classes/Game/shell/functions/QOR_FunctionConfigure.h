#pragma once

#include "Engine/scene/Node.h"
#include "Game/core/config/QOR_NativeData.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/shell/functions/QOR_FunctionItem.h"

class QOR_ActivatyRestrict;
class QOR_RuleData;

/// The function table: how each feature looks, when it opens, and its help text. Of two rows with one key the
/// first counts; a query that finds none gives null.
class QOR_FunctionConfigure : public QOR_NativeData {
public:
    ~QOR_FunctionConfigure() override;

    bool load() override;
    void destroy() override;

    QOR_FunctionItem* queryFunctionItemByType(FunctionType type) const;
    QOR_ActivatyRestrict* queryActivatRestrictItemByType(FunctionType type) const;
    /// 0 for a feature without a row.
    int getFunctionLimitLevel(FunctionType type) const;
    /// Whether the role meets the feature's restriction or, without one, its level. False without either.
    bool getIsRoleOutOfRestrict(FunctionType type) const;

    QOR_RuleData* queryRuleData(FunctionType type) const;
    QOR_RuleData* queryRuleData(std::string_view name) const;
    /// The help text, wrapped to the width of `size`.
    RefPtr<engine::Node> createRuleNode(FunctionType type, engine::Size size) const;
    RefPtr<engine::Node> createRuleNode(std::string_view name, engine::Size size) const;

    void loadResource2SpriteCache() const;
    void removeResourceFromCache() const;

private:
    bool init();
    bool loadRule();
    void addPage(const QOR_XmlNode& page);

    std::vector<std::string> m_sheets;
    RefList<QOR_FunctionItem> m_items;
    RefList<QOR_ActivatyRestrict> m_restricts;
    RefList<QOR_RuleData> m_rules;
};
