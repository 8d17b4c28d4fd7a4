/*
 * Shows a title row, either a numbered round name or a free text. Both create functions go through
 * setGroup, and a free text is then written over the round name.
 */
#include "Game/arena/tournament/QOR_NodePerfectRaceRround.h"

#include "Game/arena/tournament/TournamentIds.h"
#include "Game/core/text/Texts.h"

#include <array>

QOR_NodePerfectRaceRround::QOR_NodePerfectRaceRround() : QOR_ResWindow("res/monsterrace_node_title0.ccbi")
{
    bindMember("ttf_round", m_ttfRound);
}

RefPtr<QOR_NodePerfectRaceRround> QOR_NodePerfectRaceRround::create(u8 index)
{
    const auto node = make<QOR_NodePerfectRaceRround>();
    if (node)
        node->setGroup(index);
    return node;
}

RefPtr<QOR_NodePerfectRaceRround> QOR_NodePerfectRaceRround::create(const std::string& title)
{
    // Index 0 is a mere placeholder here. m_index keeps it, so a later onResetWnd would put round
    // name 0 back over the title.
    const auto node = create(0);
    if (node)
        node->forceSetShowString(title);
    return node;
}

void QOR_NodePerfectRaceRround::onFinishedInitialize()
{
    constexpr float kOutline = 3;
    m_ttfRound->setOutline(tournament::kOutlineRed, kOutline);
}

void QOR_NodePerfectRaceRround::setGroup(u8 index)
{
    m_index = index;
    onResetWnd();
}

void QOR_NodePerfectRaceRround::onResetWnd()
{
    // The ten names are fetched on the first call and shared by all rows from then on; index 9 is
    // the last.
    static const std::array<std::string, 10> names = [] {
        std::array<std::string, 10> all;
        for (std::size_t index = 0; index < all.size(); ++index)
            all[index] = getMsg(TextId(tournament::text::RoundNames + index));
        return all;
    }();
    if (m_index < names.size())
        m_ttfRound->setText(names[m_index]);
}

void QOR_NodePerfectRaceRround::forceSetShowString(const std::string& text)
{
    m_ttfRound->setText(text);
}
