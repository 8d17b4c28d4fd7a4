/*
 * Draws an item or its template into the base icon and sends taps to replaceable handlers.
 * onResetWnd fills frame, picture and debris mark from the template, and a refresh runs the same
 * path. A tap offers the owned item to its handler first and falls back to the template; the
 * default handlers open a detail window.
 */
#include "Game/core/icons/QOR_ItemNodeIcon.h"

#include "Game/core/Hooks.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/scene/DetailWindows.h"
#include "Game/core/tables/QOR_IconDecorationData.h"

void QOR_ItemNodeIcon::onFinishedInitialize()
{
    // The base step runs first and sets the starting state of the shared parts.
    QOR_IconNodeBase::onFinishedInitialize();
    m_name = emplaceChild<Label>("", 24.0f);
    m_name->setPosition({0, -75});
    m_name->setMaxWidth(kSize.width + 20);
    // Hidden until setItemName gives it a text, so plain icons show no name.
    m_name->setVisible(false);
}

void QOR_ItemNodeIcon::onResetWnd()
{
    // Without a template the icon keeps what it last showed.
    if (!m_itemTemplate)
        return;
    instance<QOR_IconDecorationData>().setItemIconFrame(m_frame, m_itemTemplate->getItemStar());
    NSGameHelper::setSpriteFrame(m_picture, m_itemTemplate->getIcon());
    enableShadow(item::isDebris(m_itemTemplate->getType()));
}

void QOR_ItemNodeIcon::setItemName(const UiText& name)
{
    m_name->setText(name.str());
    m_name->setVisible(true);
}

void QOR_ItemNodeIcon::setIconClicked(TemplateHandler onTemplate, DataHandler onData)
{
    m_onTemplateClicked = std::move(onTemplate);
    m_onDataClicked = std::move(onData);
}

// On copies, because a handler may give the icon another item or other handlers.
void QOR_ItemNodeIcon::invokeIconClick()
{
    // An owned item without a data handler isn't the end of the tap: the template branch gets its
    // chance next. With neither pair complete, the tap does nothing.
    if (const auto item = m_item; item && m_onDataClicked)
        DataHandler{m_onDataClicked}(*this, *item);
    else if (const auto itemTemplate = m_itemTemplate; itemTemplate && m_onTemplateClicked)
        TemplateHandler{m_onTemplateClicked}(*this, *itemTemplate, m_level, m_rank);
}

void QOR_ItemNodeIcon::showInList(QOR_ItemData& item)
{
    // An item outside a suit is passed on as template, level and rank. A suit item keeps its own
    // data, and its details open at the suit page.
    if (item.getItemTemplate()->getSuitID() == 0)
        return setItemTemplate(item.getItemTemplate(), item.getLevel(), item.getRank());
    setItemData(&item);
    setEnterType(ItemPage::SuitOnly);
}

void QOR_ItemNodeIcon::onItemTemplateClicked(QOR_ItemNodeIcon&, QOR_ItemTemplate& itemTemplate, u16 level, u16 rank)
{
    pushDetailWindow(hooks::makeItemDetail(itemTemplate, level, rank));
}

void QOR_ItemNodeIcon::onItemDataClicked(QOR_ItemNodeIcon& icon, QOR_ItemData& item)
{
    pushDetailWindow(hooks::makeItemDetail(item, icon.getEnterType()));
}
