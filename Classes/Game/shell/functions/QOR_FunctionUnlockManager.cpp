/*
 * Loads the unlock rows and looks them up by ability name or by feature. If the root element is
 * not found, load() fails and the earlier rows stay.
 */
#include "Game/shell/functions/QOR_FunctionUnlockManager.h"

#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"
#include "Game/core/role/RoleLevel.h"
#include "Game/core/window/QOR_ResWindow.h"

bool QOR_FunctionUnlockManager::load()
{
    const auto root = QOR_XmlFile::create("config/unlock.xml").selectFirst("functions");
    if (!root)
        return false;
    m_rows = root->readNodesByName<QOR_FunctionUnlockData>("function");
    return true;
}

bool QOR_FunctionUnlockManager::isOpen(std::string_view name) const
{
    const auto* row = findBy(m_rows, &QOR_FunctionUnlockData::getName, name);
    // The null test must come first, as the level is read through the same pointer.
    if (!row || roleLevel() >= row->getLevel())
        return true;
    QOR_ResWindow::showMessage(row->getTips());
    return false;
}

bool QOR_FunctionUnlockManager::contains(FunctionType type, std::string& tips) const
{
    const auto* row = findBy(m_rows, &QOR_FunctionUnlockData::getFunctionID, type);
    // Without a row, tips keeps whatever the caller had in it.
    if (!row)
        return false;
    tips = row->getTips();
    return true;
}
