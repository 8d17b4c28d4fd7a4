/*
 * Pages through the texts that QOR_ShopTemplateData holds for the VIP levels, with one page in
 * view at a time. Once the layout is ready, onFinishedInitialize builds the scroll view, fetches
 * the texts and jumps to page 1. From then on both arrow handlers go through jump, which alone
 * changes the page, the title and the arrows.
 */
#include "Game/commerce/rechargeshop/QOR_VipLayerDescription.h"

#include "Game/commerce/shop/QOR_ShopTemplateData.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/widgets/QOR_RichText.h"

namespace {

constexpr float kTitleOutline = 4;

} // namespace

QOR_VipLayerDescription::QOR_VipLayerDescription() : QOR_ResWindow("res/vip_layer_description.ccbi", Modal::AboveMenu)
{
    QOR_BIND(m_pVipTitle, m_pVipContainer, m_pBtnRight, m_pBtnLeft);
    QOR_TAP(onTurnRightClicked, onTurnleftClicked);
    bindClose("onCloseClick");
}

void QOR_VipLayerDescription::show()
{
    // The recharge shop and the VIP gifts hide the role header's layer, which would hide the pages with it; the
    // layer above it covers the same.
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        scene->pushDetailWindow(make<QOR_VipLayerDescription>());
}

void QOR_VipLayerDescription::onFinishedInitialize()
{
    // The view has to exist before jump, which reads its size and fills it.
    m_view = m_pVipContainer->emplaceChild<ScrollView>(m_pVipContainer->size());
    m_pVipTitle->setOutline(engine::color::Black, kTitleOutline);
    m_pages = instance<QOR_ShopTemplateData>().getVipContent();
    jump(1);
}

bool QOR_VipLayerDescription::jump(int page)
{
    // Pages count from 1 and the texts from 0, so this test also guards the index page - 1 below.
    if (!hasData(page))
        return false;
    const Size view = m_view->size();
    const auto text = make<QOR_RichText>(view.width);
    text->setRichText(m_pages[std::size_t(page - 1)]);
    m_view->setContainer(text);
    // Lines up the top of the text with the top of the view: a view 300 high and a text 500 high
    // give an offset of -200.
    m_view->setOffset({0, view.height - text->size().height});

    m_currentPage = page;
    m_pVipTitle->setText("Vip" + std::to_string(page));
    // With three pages, page 1 hides the left arrow and page 3 the right one.
    m_pBtnLeft->setVisible(hasData(page - 1));
    m_pBtnRight->setVisible(hasData(page + 1));
    return true;
}

void QOR_VipLayerDescription::onTurnRightClicked()
{
    jump(m_currentPage + 1);
}

void QOR_VipLayerDescription::onTurnleftClicked()
{
    jump(m_currentPage - 1);
}
