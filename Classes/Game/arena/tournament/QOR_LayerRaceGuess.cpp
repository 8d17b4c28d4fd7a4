/*
 * Shows the group winners and the amounts as selectors and sends one bet on the chosen pair. The
 * two chosen indexes, both counted from 1, are the shared state: taps and setters move them, and
 * updatePlayer and updateMoney redraw one selector from them, creating it on first use.
 * setCoinList has to come before setGuessInfo, since a placed amount is found by its value in the
 * list. Once a bet is placed, m_betPlaced blocks both new choices and sending.
 */
#include "Game/arena/tournament/QOR_LayerRaceGuess.h"

#include "Game/arena/tournament/QOR_NodeSelectCoin.h"
#include "Game/arena/tournament/QOR_NodeSelectPlayer.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/core/text/Texts.h"

using namespace tournament;

QOR_LayerRaceGuess::QOR_LayerRaceGuess() : FeatureWindow("res/monsterrace_layer_bet.ccbi", Modal::FullScreen)
{
    bindMembers("m_pNode{}", m_playerHolders);
    bindMembers("m_pNodeCoin{}", m_coinHolders);
    QOR_BIND(m_pBtnGuess);
    bindClose("onCloseClick");
    QOR_TAP(onBetClick);
    onReply(msg::GuessReply, &QOR_LayerRaceGuess::recv_race_guess);
}

void QOR_LayerRaceGuess::onResetWnd()
{
    for (int position = 1; position <= kPlayers; ++position)
        updatePlayer(position);
    for (int index = 1; index <= kCoins; ++index)
        updateMoney(index);
    m_pBtnGuess->setEnabled(!m_betPlaced);
}

// The selector's tag is the position itself, so it is found again on the next call and not built
// twice. A position without a finalist stays empty, and a later call can still fill it. On a
// selector that already exists only the mark changes, not the name or portrait.
void QOR_LayerRaceGuess::updatePlayer(int position)
{
    if (position < 1 || position > kPlayers)
        return;
    Node& holder = *m_playerHolders[std::size_t(position - 1)];
    auto* selector = engine::as<QOR_NodeSelectPlayer>(holder.childByTag(position));
    if (!selector) {
        const auto finalist = controller().queryFinalPlayerByPos(position);
        if (!finalist)
            return;
        const auto created = make<QOR_NodeSelectPlayer>();
        if (!created)
            return;
        created->setText(finalist->getRoleName());
        created->setHeadID(finalist->getIsMale(), finalist->getHead(), finalist->getTitle());
        created->setClicked([this](QOR_NodeSelectControl& tapped) { onControlClicked(tapped); });
        holder.addChild(created, 0, position);
        selector = created.get();
    }
    if (position == m_selectedPos)
        selector->select();
    else
        selector->unselect();
}

void QOR_LayerRaceGuess::updateMoney(int index)
{
    if (index < 1 || index > kCoins)
        return;
    Node& holder = *m_coinHolders[std::size_t(index - 1)];
    // Coin tags run from 11 to 13, clear of the player tags 1 to 8, which is how onControlClicked
    // tells the two kinds apart.
    auto* selector = engine::as<QOR_NodeSelectControl>(holder.childByTag(kCoinTags + index));
    if (!selector) {
        const auto created = make<QOR_NodeSelectCoin>();
        if (!created)
            return;
        created->setText("");
        created->setClicked([this](QOR_NodeSelectControl& tapped) { onControlClicked(tapped); });
        holder.addChild(created, 0, kCoinTags + index);
        selector = created.get();
    }
    if (index == m_selectedCoin)
        selector->select();
    else
        selector->unselect();
}

void QOR_LayerRaceGuess::setCoinList(const std::vector<u32>& amounts)
{
    for (std::size_t i = 0; i < std::min<std::size_t>(amounts.size(), kCoins); ++i) {
        m_amounts[i] = amounts[i];
        // This creates the selector if need be, so it has to run before the lookup that writes the
        // caption.
        updateMoney(int(i) + 1);
        if (auto* selector = engine::as<QOR_NodeSelectControl>(m_coinHolders[i]->childByTag(kCoinTags + int(i) + 1)))
            selector->setText(std::to_string(amounts[i]));
    }
}

void QOR_LayerRaceGuess::setGuessInfo(u32 roleId, u32 coin)
{
    setGuessedRole(roleId);
    setGuessedCoin(coin);
    m_betPlaced = roleId != 0;
    m_pBtnGuess->setEnabled(roleId == 0);
}

// A role that holds none of the positions up to 8 leaves the choice as it was.
void QOR_LayerRaceGuess::setGuessedRole(u32 roleId)
{
    const auto finalist = controller().queryFinalPlayerByRoleID(roleId, kPlayers);
    if (!finalist)
        return;
    const int old = m_selectedPos;
    m_selectedPos = finalist->getPos();
    updatePlayer(old);
    updatePlayer(m_selectedPos);
}

// With amounts of 100, 200 and 500, a coin of 200 chooses index 2. An amount that is not in the
// list changes nothing, and among equal amounts the last one ends up chosen.
void QOR_LayerRaceGuess::setGuessedCoin(u32 coin)
{
    for (int index = 1; index <= kCoins; ++index) {
        if (m_amounts[std::size_t(index - 1)] != coin)
            continue;
        const int old = m_selectedCoin;
        m_selectedCoin = index;
        updateMoney(old);
        updateMoney(index);
    }
}

u32 QOR_LayerRaceGuess::getSelectRoleID() const
{
    const auto finalist = controller().queryFinalPlayerByPos(m_selectedPos);
    return finalist ? finalist->getRoleId() : 0;
}

u32 QOR_LayerRaceGuess::getSelectMoney() const
{
    return m_selectedCoin >= 1 && m_selectedCoin <= kCoins ? m_amounts[std::size_t(m_selectedCoin - 1)] : 0;
}

void QOR_LayerRaceGuess::onControlClicked(Node& sender)
{
    if (m_betPlaced)
        return showMessage(text::BetLocked);
    // Tag 3 is player 3, while tag 12 is 12 - 10, the second amount.
    const int tag = sender.tag();
    if (tag > 9)
        onNewMoneySelect(tag - kCoinTags);
    else
        onNewPlayerSelect(tag);
}

void QOR_LayerRaceGuess::onNewPlayerSelect(int position)
{
    if (position == m_selectedPos)
        return;
    // The old position is kept until after the change, because updatePlayer clears a mark by
    // comparing with the new m_selectedPos.
    const int old = m_selectedPos;
    m_selectedPos = position;
    updatePlayer(old);
    updatePlayer(position);
}

void QOR_LayerRaceGuess::onNewMoneySelect(int index)
{
    if (index == m_selectedCoin)
        return;
    const int old = m_selectedCoin;
    m_selectedCoin = index;
    updateMoney(old);
    updateMoney(index);
}

void QOR_LayerRaceGuess::onBetClick()
{
    if (m_betPlaced)
        return;
    // The role is looked up at the moment of the tap; an unfilled position gives 0, and nothing is
    // sent.
    const u32 roleId = getSelectRoleID();
    if (roleId == 0)
        return showMessage(text::PickAPlayer);
    showLoading();
    QOR_PerfectRaceInterface::send_race_guess(roleId, getSelectMoney());
}

void QOR_LayerRaceGuess::recv_race_guess(QOR_MsgBuffer& buffer)
{
    static constexpr ResultText kResults[] = {
        {GuessResult::Placed, text::BetPlaced},        {GuessResult::TooPoor, common::text::TooFewCoins},
        {GuessResult::Closed, text::BetRefused2},      {GuessResult::Already, text::BetRefused3},
        {GuessResult::NotFinalist, text::BetRefused4}, {GuessResult::NoSuchAmount, text::BetRefused5}};
    removeLoading();
    const auto result = buffer.next<GuessResult>();
    showResult(result, kResults);
    // Other results leave the choice open, so the player can change it and send again.
    if (result == GuessResult::Placed) {
        m_betPlaced = true;
        m_pBtnGuess->setEnabled(false);
    }
}
