/*
 * Runs the screen where a new player picks a card and a name. Setup loads the name parts and the
 * cards on offer, then fills in a random name and selects the first card, so the player can
 * confirm at once. Confirming checks the name locally and sends the request under a loading cover;
 * the reply either replaces the scene with the loading scene or shows why no role was made.
 */
#include "Game/shell/login/QOR_RoleLayerCreate.h"

#include "Engine/loop/Random.h"
#include "Engine/ui/EditBox.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/net/Requests.h"
#include "Game/core/scene/QOR_LayerSceneLoading.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/core/text/Texts.h"
#include "Game/shell/login/LoginIds.h"
#include "Game/social/filter/QOR_DirtyWordsManager.h"

namespace text = login::text;

namespace {

constexpr u8 kMale = 1;

// The list must not be empty, since the remainder is taken by its size; randomName() checks that
// first.
const std::string& pickOne(const std::vector<std::string>& parts)
{
    return parts[engine::random::next() % parts.size()];
}

} // namespace

RefPtr<engine::Scene> QOR_RoleLayerCreate::scene()
{
    auto scene = make<engine::Scene>();
    scene->addChild(make<QOR_RoleLayerCreate>());
    return scene;
}

QOR_RoleLayerCreate::QOR_RoleLayerCreate() : QOR_MsgWindow("res/card_layer_choose.ccbi")
{
    // The members are numbered by column and the cards' tags by row.
    bindMember("m_pNodeCard1", m_highlights[0]);
    // Slots follow the tags: a card with tag 2 lights slot 1, which is the member numbered 3.
    bindMember("m_pNodeCard3", m_highlights[1]);
    bindMember("m_pNodeCard2", m_highlights[2]);
    bindMember("m_pNodeCard4", m_highlights[3]);
    QOR_BIND(m_pEditRoleName);
    QOR_TAP(onOkClicked);
    bindTap("onRandomNameClicked", [this] { randomName(); });
    bindTap("onRoleClicked", [this](Node& card) { select(card.tag()); });
    onReply(login::msg::CreateRoleReply, &QOR_RoleLayerCreate::onCreateRoleReply);
}

QOR_RoleLayerCreate::~QOR_RoleLayerCreate() = default;

void QOR_RoleLayerCreate::onFinishedInitialize()
{
    // The lists must be read first, because both the random name and the selection draw on them.
    initName();
    randomName();
    select(1);
}

void QOR_RoleLayerCreate::initName()
{
    // Types 0 and 1 are first halves of a name and 2 and 3 are second halves; other types are
    // skipped.
    for (const QOR_XmlNode& part : QOR_XmlFile::create("config/role_name.xml").select("init|name")) {
        const int type = part.get<int>("type");
        if (type == 0 || type == 1)
            m_nameStarts.push_back(part.get<std::string>("name"));
        else if (type == 2 || type == 3)
            m_nameEnds.push_back(part.get<std::string>("name"));
    }
    // File order decides which card belongs to which choice: the first pet goes with tag 1.
    for (const QOR_XmlNode& pet : QOR_XmlFile::create("config/firstcard.xml").select("petlist|pet"))
        m_firstCards.push_back(pet.get<u32>("typeid"));
}

void QOR_RoleLayerCreate::randomName()
{
    // With either half missing, the name field keeps its text.
    if (m_nameStarts.empty() || m_nameEnds.empty())
        return;
    const std::string& start = pickOne(m_nameStarts);
    m_pEditRoleName->setText(start + pickOne(m_nameEnds));
}

void QOR_RoleLayerCreate::select(int choice)
{
    // A choice of 0 wraps round to a huge index and is turned away by the same test as one that is
    // too large. The earlier selection then stays.
    const auto index = std::size_t(choice - 1);
    if (index >= kChoices || index >= m_firstCards.size())
        return;
    m_selectedCard = m_firstCards[index];
    for (std::size_t slot = 0; slot < kChoices; ++slot)
        m_highlights[slot]->setVisible(slot == index);
}

void QOR_RoleLayerCreate::onOkClicked()
{
    const std::string& name = m_pEditRoleName->text();
    const auto& filter = instance<QOR_DirtyWordsManager>();
    // Tested before the filters so that an empty field gets its own message.
    if (name.empty())
        return showMessage(common::text::Notice, text::NameMissing, common::text::Ok);
    // The two checks have opposite senses: the first is true for a forbidden word, the second for
    // an acceptable name.
    if (filter.checkDirtyWords(name) || !filter.checkName(name))
        return showMessage(common::text::Notice, text::NameNotAllowed, common::text::Ok);
    showLoading();
    send_role_create();
}

void QOR_RoleLayerCreate::send_role_create() const
{
    sendRequest(login::msg::CreateRole, m_pEditRoleName->text(), kMale, m_selectedCard);
}

void QOR_RoleLayerCreate::onCreateRoleReply(QOR_MsgBuffer& buffer)
{
    // Lifted for every result, so the player can change the name and try again after a refusal.
    removeLoading();
    recv_role_create(buffer);
}

void QOR_RoleLayerCreate::recv_role_create(QOR_MsgBuffer& reply)
{
    using login::CreateRoleResult;
    // Two results share one text, as the player is told the same for both.
    static constexpr ResultText kRefusals[] = {
        {CreateRoleResult::NotCreated, text::RoleNotCreated}, {CreateRoleResult::Refused, text::RoleNotCreated},
        {CreateRoleResult::NameTaken, text::NameTaken},       {CreateRoleResult::NameLength, text::NameLength},
        {CreateRoleResult::NameRefused, text::NameRefused},   {CreateRoleResult::NoNewRoles, text::NoNewRoles}};

    if (const auto result = reply.next<CreateRoleResult>(); result == CreateRoleResult::Created)
        engine::scenes::replace(QOR_LayerSceneLoading::scene());
    else
        showResult(result, kRefusals);
}
