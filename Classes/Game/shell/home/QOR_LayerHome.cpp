#include "Game/shell/home/QOR_LayerHome.h"

#include "Engine/gfx/Picture.h"
#include "Engine/loop/Rest.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/role/RoleIds.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/widgets/QOR_NodeStar.h"
#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/partners/formation/QOR_TeamPartner.h"
#include "Game/shell/entrance/QOR_NodeHoverEntry.h"
#include "Game/shell/home/HomeIds.h"
#include "Game/shell/home/QOR_HomeNodeBanner.h"
#include "Game/shell/home/QOR_HomeNodeSelect.h"
#include "Game/shell/home/QOR_LayerHomeData.h"
#include "Game/shell/menu/QOR_NodeCityButtonUnit.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// The floating icons run leftwards from the first, which keeps its distance from the screen's right edge.
constexpr float kFloatingFromRight = 70;
constexpr float kFloatingBelowTop = 280;
constexpr float kFloatingStep = 100;
constexpr float kFloatingScale = 0.95f;
/// When the rows beside the card cannot hold every icon, they shrink step by step, down to the last scale.
constexpr std::array kFloatingScales{kFloatingScale, 0.9f, 0.85f, 0.8f};
constexpr float kFloatingGap = 0.5f;
/// Half the drawn part of an icon with its caption, before scaling.
constexpr Size kFloatingHalf{48, 52};
/// How far a long name may reach beyond the card's sides.
constexpr float kNameOverhang = 40;
/// Half a team slot's height.
constexpr float kTeamSlotHalf = 44;

/// What the floating icons keep clear of, in their parent's space.
struct FloatingRoom {
    Vec2 first;
    /// The lowest that an icon's lower edge may reach.
    float floor = 0;
    std::vector<Rect> obstacles;
};

bool overlaps(const Rect& a, const Rect& b)
{
    return a.left() < b.right() && a.right() > b.left() && a.bottom() < b.top() && a.top() > b.bottom();
}

Rect floatingBox(Vec2 place, float scale)
{
    const Vec2 half{kFloatingHalf.width * scale, kFloatingHalf.height * scale};
    return {place - half, {2 * half.x, 2 * half.y}};
}

using FloatingRows = std::vector<std::vector<Vec2>>;
/// How far the icons of the last of the rows reach below their pictures, at their scale.
using RowReach = std::function<float(const FloatingRows&)>;

/// Rows of places at the scale, from the right, each stepping past whatever it would cover, until there are
/// `wanted` places or the rows reach the floor. A row lies lower by what the row above hangs under its icons.
FloatingRows floatingRows(std::size_t wanted, float scale, const FloatingRoom& room, const RowReach& reach = {})
{
    const float step = kFloatingStep * scale / kFloatingScale;
    const Vec2 half{kFloatingHalf.width * scale, kFloatingHalf.height * scale};
    FloatingRows rows(1);
    std::size_t found = 0;
    Vec2 place = room.first;
    while (found < wanted && place.y - half.y >= room.floor) {
        if (place.x - half.x < 0) {
            place = {room.first.x, place.y - step - (reach ? reach(rows) : 0)};
            rows.emplace_back();
            continue;
        }
        const Rect here = floatingBox(place, scale);
        if (const auto hit = std::ranges::find_if(room.obstacles, [&](const Rect& box) { return overlaps(here, box); });
            hit != room.obstacles.end()) {
            // Half a point more, so that rounding cannot leave the icon touching what it stepped past.
            place.x = hit->left() - half.x - kFloatingGap;
            continue;
        }
        rows.back().push_back(place);
        ++found;
        place.x -= step;
    }
    return rows;
}

/// Where the floating icons go, and the ranking and preview entrances with them.
struct FloatingPlaces {
    std::vector<Vec2> icons;
    std::optional<Vec2> ranking;
    std::optional<Vec2> preview;
};

/// The second row begins with the preview entrance, when it is on show, and ends with the ranking entrance; the
/// icons take the other places in order.
FloatingPlaces arrangeFloating(FloatingRows rows, bool withPreview)
{
    FloatingPlaces places;
    if (rows.size() > 1 && rows[1].size() >= (withPreview ? 2u : 1u)) {
        places.ranking = rows[1].back();
        rows[1].pop_back();
        if (withPreview) {
            places.preview = rows[1].front();
            rows[1].erase(rows[1].begin());
        }
    }
    for (const auto& row : rows)
        places.icons.insert(places.icons.end(), row.begin(), row.end());
    return places;
}

// On a screen 640 wide: over the main menu's campaign entrance, and on the city bar's summons.
constexpr Vec2 kBubblePlace{270, 110};
constexpr Vec2 kSummonEffectPlace{373, 156};

constexpr float kFirstPromptSeconds = 6;
constexpr float kPromptPeriod = 8;
constexpr int kPromptLeastEnergy = 5;
constexpr int kPromptLastLevel = 19;

Vec2 centredOnScreen(Vec2 place)
{
    return place + Vec2{(engine::screenSize().width - 640) / 2, 0};
}

bool needsBattlePrompt()
{
    const QOR_RoleData& role = instance<QOR_RoleData>();
    return role.getEnergy() >= kPromptLeastEnergy && role.getLevel() <= kPromptLastLevel;
}

bool isOpen(FunctionType type)
{
    QOR_Function* controller = QOR_FunctionManager::getInstance()->getFunctionByType(type);
    return controller && controller->getIsOpened();
}

Node* bindEntrance(Node* holder, FunctionType type)
{
    return QOR_FunctionManager::getInstance()->bindFunction2Node(holder, type);
}

const RefList<QOR_HomeHangData>& hangButtons()
{
    return instance<QOR_LayerHomeData>().getHangButtons();
}

} // namespace

QOR_LayerHome::QOR_LayerHome() : FeatureWindow("res/main_layer_background_new.ccbi")
{
    QOR_BIND(m_pNodeRoot, m_pNodeCard, m_pSpriteCardFrame, m_pNodeStars, m_pLabelName, m_pNodeContainer, m_pNodeMenu,
             m_pNodeRanking, m_pNodeUnlockPreview);
    bindMembers("m_pNodeHang{}", m_hangSlots);
    bindMembers("m_pNodeIcon{}", m_teamSlots);
    QOR_TAP(onPreviousPageClicked, onNextPageClicked);
    onReply(role::msg::Level, &QOR_LayerHome::onRoleChanged);
    onReply(role::msg::BuyTimesReply, &QOR_LayerHome::onRoleChanged);
    onReply(role::msg::Energy, &QOR_LayerHome::onRoleChanged);
}

QOR_LayerHome::~QOR_LayerHome() = default;

void QOR_LayerHome::onFinishedInitialize()
{
    bindEntrance(this, FunctionType::Chat);
    bindEntrance(m_pNodeRanking, FunctionType::Ranking);
    addTeamSlots();
    m_pNodeContainer->emplaceChild<QOR_HomeNodeBanner>();
    m_pNodeMenu->emplaceChild<QOR_NodeCityButtonUnit>();
    addPrompts();
    // The card's frame first: the floating icons keep clear of it.
    updatePartnerData();
    reloadFloatBtn();
}

void QOR_LayerHome::onEnter()
{
    FeatureWindow::onEnter();
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        scene->getMainMenuLayer()->setVisible(true);
    startTimer(&QOR_LayerHome::checkActivityOpenState, Timing::every(1));
    if (!m_bubble || !m_bubbleTimelines)
        return;
    // Set on each entering, because the bubble forgets it when another scene covers this one.
    m_bubbleTimelines->setOnFinished(guarded([this] { m_bubble->setVisible(false); }));
    // It counts the seconds that it is given, and asks for the frame of its next prompt itself.
    startTimer(&QOR_LayerHome::checkPveAvailable, Timing::every(0.05f).passively());
}

void QOR_LayerHome::onResetWnd()
{
    showHangPage();
    showTeam();
}

void QOR_LayerHome::onRoleChanged()
{
    hidePveBubble();
}

void QOR_LayerHome::showHangPage()
{
    std::size_t row = m_page * kHangSlots;
    for (const RefPtr<Node>& slot : m_hangSlots) {
        slot->removeAllChildren();
        if (row < hangButtons().size())
            bindEntrance(slot, hangButtons()[row++]->getFunctionType());
    }
}

void QOR_LayerHome::onPreviousPageClicked()
{
    if (m_page == 0)
        return showMessage(home::text::FirstPage);
    --m_page;
    showHangPage();
}

void QOR_LayerHome::onNextPageClicked()
{
    if ((m_page + 1) * kHangSlots >= hangButtons().size())
        return showMessage(home::text::LastPage);
    ++m_page;
    showHangPage();
}

void QOR_LayerHome::addTeamSlots()
{
    if (const auto* formation = findFunction<QOR_FunctionFormation>())
        m_team = formation->getTeam();
    for (std::size_t index = 0; index < kTeamSlots; ++index) {
        m_teamNodes[index] = make<QOR_HomeNodeSelect>(guarded([this](Node& slot) { onIconClicked(slot); }));
        m_teamSlots[index]->addChild(m_teamNodes[index], 0, int(index) + 1);
    }
    m_selectionFrame = make<Sprite>("sy_xuanzhong_kuang.png");
}

void QOR_LayerHome::updatePartnerData()
{
    const auto filled = std::ranges::find_if(m_team, [](const auto& slot) { return slot != nullptr; });
    if (!m_team[m_selected] && filled != m_team.end())
        m_selected = std::size_t(filled - m_team.begin());
    onResetWnd();
}

void QOR_LayerHome::showTeam()
{
    m_pNodeCard->removeAllChildren();
    m_pNodeStars->removeAllChildren();
    m_pLabelName->setText("");
    m_pSpriteCardFrame->setVisible(false);
    m_selectionFrame->removeFromParent();

    for (std::size_t index = 0; index < kTeamSlots; ++index) {
        QOR_PartnerData* partner = m_team[index] ? m_team[index]->getPartnerData() : nullptr;
        if (!partner || !m_teamNodes[index])
            continue;
        m_teamNodes[index]->setPartnerData(partner);
        if (index != m_selected)
            continue;
        showCard(*partner);
        m_teamSlots[index]->addChild(m_selectionFrame);
    }
}

void QOR_LayerHome::showCard(const QOR_PartnerData& partner)
{
    const QOR_PartnerTemplate* kind = partner.getPartnerTemplate();
    if (!kind)
        return;
    Sprite* card = m_pNodeCard->emplaceChild<Sprite>(partner.getCard());
    card->setSize(m_pNodeCard->size());
    card->setAnchor(engine::anchor::BottomLeft);

    const auto& decorations = instance<QOR_IconDecorationData>();
    m_pSpriteCardFrame->setVisible(decorations.setPartnerCardFrame(m_pSpriteCardFrame, kind->getStar()));
    QOR_NodeStar::showIn(*m_pNodeStars, kind->getStar());
    m_pLabelName->setText(partner.getName());
    decorations.setTextColor(m_pLabelName, kind->getStar());
    animator()->play("choose");
}

void QOR_LayerHome::onIconClicked(Node& slot)
{
    m_selected = std::size_t(slot.tag() - 1);
    showTeam();
}

void QOR_LayerHome::reloadFloatBtn()
{
    for (const auto& [type, holder] : std::exchange(m_floatingIcons, {}))
        holder->removeFromParent();

    std::vector<FunctionType> open;
    for (const auto& row : instance<QOR_LayerHomeData>().getActivities()) {
        const FunctionType type = row->getFunctionType();
        if (isOpen(type) && std::ranges::find(open, type) == open.end())
            open.push_back(type);
    }

    // The icons keep clear of the card, the partner's name under it and the team, and share their rows with the
    // ranking and preview entrances. When there is no room for them all, they shrink; at the smallest they may lie
    // over the card, and beyond that the rows go on below.
    const Size screen = engine::screenSize();
    FloatingRoom room{{screen.width - kFloatingFromRight, screen.height - kFloatingBelowTop},
                      m_pNodeRoot->toLocal(m_teamSlots[0]->toWorld({0, kTeamSlotHalf})).y,
                      {}};
    FloatingRoom overCard = room;
    const Rect card = cardBox();
    const Rect nameBounds = m_pLabelName->worldBounds();
    const float nameLow = m_pNodeRoot->toLocal(nameBounds.origin).y;
    const float nameHigh = m_pNodeRoot->toLocal(nameBounds.origin + Vec2{0, nameBounds.size.height}).y;
    room.obstacles.push_back(card);
    room.obstacles.push_back(
        {{card.left() - kNameOverhang, nameLow}, {card.size.width + 2 * kNameOverhang, nameHigh - nameLow}});

    // Each icon's entrance first, for what it hangs under its icon.
    std::vector<Node*> holders;
    std::vector<float> reaches;
    for (const FunctionType type : open) {
        Node* holder = m_pNodeRoot->emplaceChild<Node>();
        m_floatingIcons[type] = holder;
        const auto* entrance = dynamic_cast<const QOR_NodeHoverEntry*>(bindEntrance(holder, type));
        holders.push_back(holder);
        reaches.push_back(entrance ? entrance->reachBelowIcon() : 0);
    }

    const bool withPreview = isOpen(FunctionType::UnlockPreview);
    const std::size_t wanted = open.size() + (withPreview ? 2 : 1);
    const auto reachAt = [&](float scale) {
        return [&, scale](const FloatingRows& rows) {
            // The icons that the last row holds, as the places are shared out.
            const std::size_t from =
                arrangeFloating(FloatingRows(rows.begin(), rows.end() - 1), withPreview).icons.size();
            const std::size_t to = std::min(arrangeFloating(rows, withPreview).icons.size(), reaches.size());
            float most = 0;
            for (std::size_t index = from; index < to; ++index)
                most = std::max(most, reaches[index]);
            return most * scale;
        };
    };
    float scale = kFloatingScales.back();
    FloatingPlaces places;
    for (const float each : kFloatingScales) {
        places = arrangeFloating(floatingRows(wanted, each, room, reachAt(each)), withPreview);
        if (places.icons.size() >= open.size()) {
            scale = each;
            break;
        }
    }
    if (places.icons.size() < open.size()) {
        // The rest go over the card, clear of what has its place already.
        for (const Vec2 place : places.icons)
            overCard.obstacles.push_back(floatingBox(place, scale));
        for (const auto& place : {places.ranking, places.preview}) {
            if (place)
                overCard.obstacles.push_back(floatingBox(*place, scale));
        }
        const std::size_t rest = open.size() - places.icons.size();
        auto rows = floatingRows(rest, scale, overCard);
        if (std::accumulate(rows.begin(), rows.end(), std::size_t(0),
                            [](std::size_t sum, const auto& row) { return sum + row.size(); }) < rest) {
            overCard.floor = -std::numeric_limits<float>::infinity();
            rows = floatingRows(rest, scale, overCard);
        }
        for (const auto& row : rows)
            places.icons.insert(places.icons.end(), row.begin(), row.end());
    }

    for (std::size_t index = 0; index < open.size(); ++index) {
        holders[index]->setScale(scale);
        holders[index]->setPosition(places.icons[index]);
    }
    for (const auto& [entrance, place] :
         {std::pair{m_pNodeRanking.get(), places.ranking}, std::pair{m_pNodeUnlockPreview.get(), places.preview}}) {
        if (place) {
            entrance->setPosition(entrance->parent()->toLocal(m_pNodeRoot->toWorld(*place)));
            entrance->setScale(scale);
        }
    }

    m_pNodeUnlockPreview->removeAllChildren();
    bindEntrance(m_pNodeUnlockPreview, FunctionType::UnlockPreview);
    m_pNodeUnlockPreview->setVisible(isOpen(FunctionType::UnlockPreview));
}

Rect QOR_LayerHome::cardBox() const
{
    // The frame's picture keeps its shape inside the frame's box.
    const Rect box = m_pSpriteCardFrame->worldBounds();
    Size drawn = box.size;
    if (const auto& picture = m_pSpriteCardFrame->picture();
        picture && picture->size().width > 0 && picture->size().height > 0) {
        const float scale = std::min(box.size.width / picture->size().width, box.size.height / picture->size().height);
        drawn = {picture->size().width * scale, picture->size().height * scale};
    }
    // At rest: choosing a partner grows the card from a little smaller.
    if (const Vec2 growing = m_pSpriteCardFrame->parent()->scale(); growing.x > 0 && growing.y > 0)
        drawn = {drawn.width / growing.x, drawn.height / growing.y};
    const Vec2 low = m_pNodeRoot->toLocal(box.center() - Vec2{drawn.width / 2, drawn.height / 2});
    const Vec2 high = m_pNodeRoot->toLocal(box.center() + Vec2{drawn.width / 2, drawn.height / 2});
    return {low, {high.x - low.x, high.y - low.y}};
}

void QOR_LayerHome::checkActivityOpenState()
{
    if (!std::ranges::all_of(m_floatingIcons, [](const auto& icon) { return isOpen(icon.first); }))
        reloadFloatBtn();
    m_pNodeUnlockPreview->setVisible(isOpen(FunctionType::UnlockPreview));
}

void QOR_LayerHome::addPrompts()
{
    m_bubble = loadSingleCcb("res/pve_bubble.ccbi", nullptr, &m_bubbleTimelines);
    if (m_bubble && m_bubbleTimelines) {
        m_bubble->setPosition(centredOnScreen(kBubblePlace));
        m_bubble->setVisible(false);
        addChild(m_bubble);
    }
    if (instance<QOR_RoleData>().getPub() == 0)
        return;
    if (const RefPtr<Node> effect = loadSingleCcb("res/QV_ui_Summon_Pub02.ccbi")) {
        effect->setPosition(centredOnScreen(kSummonEffectPlace));
        addChild(effect);
    }
}

void QOR_LayerHome::checkPveAvailable(float seconds)
{
    m_bubbleSeconds += seconds;
    if (m_bubbleSeconds <= kFirstPromptSeconds)
        return engine::rest::hurryWithin(kFirstPromptSeconds - m_bubbleSeconds);
    m_bubbleSeconds = kFirstPromptSeconds - kPromptPeriod;
    if (!needsBattlePrompt())
        return;
    m_bubble->setVisible(true);
    m_bubbleTimelines->play("normal");
}

void QOR_LayerHome::hidePveBubble()
{
    if (m_bubble && !needsBattlePrompt())
        m_bubble->setVisible(false);
}
