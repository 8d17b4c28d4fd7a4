/*
 * Builds a settings row from a title, an info line and two optional buttons. The factories fill in
 * the texts, and SetCallBack later supplies what the buttons do; until then a tap does nothing.
 */
#include "Game/shell/settings/QOR_SettingNodeBase.h"

namespace {

constexpr float kBigButtonFactor = 1.2f;

void setUpButton(Button& button, const UiText& title)
{
    button.setTitle(title.str());
    button.setVisible(!title.str().empty());
}

// Takes a copy on purpose: the callback may lead to the row being destroyed, and with it the
// stored member, while the copy lives until the call ends.
void callIfSet(QOR_ResWindow::Callback callback)
{
    if (callback)
        callback();
}

} // namespace

QOR_SettingNodeBase::QOR_SettingNodeBase() : QOR_ResWindow("res/setting_node_base.ccbi")
{
    QOR_BIND(m_pLabelTitle, m_pLabelInfo, m_pBtn0, m_pBtn1);
    bindSize();
    bindTap("onBtn0Click", [this] { callIfSet(m_onLeft); });
    bindTap("onBtn1Click", [this] { callIfSet(m_onRight); });
}

RefPtr<QOR_SettingNodeBase> QOR_SettingNodeBase::create(const UiText& title, const UiText& info, const UiText& left,
                                                        const UiText& right)
{
    const auto row = make<QOR_SettingNodeBase>();
    if (!row)
        return nullptr;
    row->m_pLabelTitle->setText(title.str());
    row->m_pLabelInfo->setText(info.str());
    setUpButton(*row->m_pBtn0, left);
    setUpButton(*row->m_pBtn1, right);
    return row;
}

RefPtr<QOR_SettingNodeBase> QOR_SettingNodeBase::createBig(const UiText& title, const UiText& info,
                                                           const UiText& button)
{
    const auto row = create(title, info, "", button);
    if (!row)
        return nullptr;
    // The anchor is the middle of the right edge, so the added width extends to the left: a button
    // 100 wide becomes 120.
    Button& big = *row->m_pBtn1;
    big.setAnchor({1, 0.5f});
    big.setSize({big.size().width * kBigButtonFactor, big.size().height});
    return row;
}

void QOR_SettingNodeBase::SetCallBack(Callback onLeft, Callback onRight)
{
    m_onLeft = std::move(onLeft);
    m_onRight = std::move(onRight);
}
