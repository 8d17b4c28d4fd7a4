/*
 * Merges rewards, writes them in the forms that replies need, and hands them to a player. One
 * table ties each currency field to an item id and a view kind: addItem uses it to turn an id into
 * an amount, and currenciesAndItems to turn amounts back into entries. Adding one reward to
 * another runs through both, which also moves currencies listed as items into their fields.
 * Granting relies on this before it calls the player, the item state and the partners.
 */
#include "Sandbox/world/Reward.h"

#include "Sandbox/net/Errors.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/Partners.h"

#include <algorithm>
#include <utility>

namespace sandbox {
namespace {

using Entries = std::vector<Reward::Entry>;

enum class ViewKind : u8 { Coin = 1, Gold = 2, Badge = 3, Experience = 4, Item = 6, Partner = 7 };

struct Purse {
    u32 Reward::*amount;
    u16 templateId;
    ViewKind kind;
};

// The order here is also the order in which currencies appear in the mail and view forms.
constexpr Purse kPurses[] = {{&Reward::coin, 30007, ViewKind::Coin},
                             {&Reward::experience, 30005, ViewKind::Experience},
                             {&Reward::gold, 30008, ViewKind::Gold},
                             {&Reward::badge, 30006, ViewKind::Badge}};

u16 shortCount(const Reward::Entry& entry)
{
    // Checked before the cast, which would otherwise turn 65537 into 1 without notice.
    if (!std::in_range<u16>(entry.count))
        fail("{} of {} do not fit this form of reward", entry.count, entry.templateId);
    return static_cast<u16>(entry.count);
}

Entries currenciesAndItems(const Reward& reward)
{
    Entries entries;
    for (const Purse& purse : kPurses) {
        if (const u32 amount = reward.*purse.amount)
            entries.push_back({purse.templateId, amount});
    }
    entries.insert(entries.end(), reward.items.begin(), reward.items.end());
    return entries;
}

Writer itemAndPartnerViews(const Reward& reward)
{
    std::vector<Writer> items;
    for (const auto& item : reward.items)
        items.emplace_back().put(item.templateId, u8{1}, u8{0}, shortCount(item));
    std::vector<Writer> partners;
    // This form has no count for a partner, so each copy is an element of its own: a count of 3
    // writes three equal ones, and 0 writes none.
    for (const auto& partner : reward.partners)
        partners.insert(partners.end(), partner.count, Writer().put(u16{0}, u16{1}, partner.templateId));
    return Writer().put(items, partners);
}

void appendViews(std::vector<Writer>& views, ViewKind kind, const Entries& entries)
{
    for (const auto& entry : entries)
        views.emplace_back().put(kind, entry.templateId, shortCount(entry));
}

} // namespace

Reward& Reward::addItem(u16 templateId, u32 count)
{
    // The currency ids are tried first, then the items already held. So 500 of 30007 raises the
    // coins by 500, while 2 and then 3 of 30101 leave one entry of 5.
    if (const Purse* purse = std::ranges::find(kPurses, templateId, &Purse::templateId); purse != std::end(kPurses))
        this->*purse->amount += count;
    else if (const auto held = std::ranges::find(items, templateId, &Entry::templateId); held != items.end())
        held->count += count;
    else
        items.push_back({templateId, count});
    return *this;
}

Reward& Reward::operator+=(const Reward& other)
{
    for (const Entry& entry : currenciesAndItems(other))
        addItem(entry.templateId, entry.count);
    // Partners are appended without merging, so one template may appear in several entries.
    partners.insert(partners.end(), other.partners.begin(), other.partners.end());
    return *this;
}

Writer Reward::asFull() const
{
    return Writer().put(coin, experience, u32{0}, gold, badge, itemAndPartnerViews(*this));
}

Writer Reward::asBattle() const
{
    // Unlike in the full form, the badges follow the item and partner lists.
    return Writer().put(coin, experience, u16{0}, u32{0}, itemAndPartnerViews(*this), badge);
}

Writer Reward::asMail() const
{
    Writer out;
    // Two groups, each with its size in front and 32-bit counts. 500 coins and two of item 30101
    // give a first group of size 2, (30007, 500) and (30101, 2), and then a partner group of size
    // 0.
    for (const Entries& entries : {currenciesAndItems(*this), partners}) {
        out.put(static_cast<u16>(entries.size()));
        for (const Entry& entry : entries)
            out.put(entry.templateId, entry.count);
    }
    return out;
}

std::vector<Writer> Reward::asViews() const
{
    std::vector<Writer> views;
    for (const Purse& purse : kPurses) {
        // A currency is written as its kind and a 32-bit amount, without a template id; items and
        // partners below have an id and a 16-bit count.
        if (const u32 amount = this->*purse.amount)
            views.emplace_back().put(purse.kind, amount);
    }
    appendViews(views, ViewKind::Item, items);
    appendViews(views, ViewKind::Partner, partners);
    return views;
}

std::vector<Writer> Reward::asShortViews() const
{
    std::vector<Writer> views;
    // As items, currencies are held to 16-bit counts too, so 70000 coins fail here but not in the
    // longer views.
    appendViews(views, ViewKind::Item, currenciesAndItems(*this));
    appendViews(views, ViewKind::Partner, partners);
    return views;
}

std::vector<Writer> viewsOf(const std::vector<Reward>& rewards)
{
    std::vector<Writer> views;
    for (const Reward& reward : rewards)
        std::ranges::copy(reward.asViews(), std::back_inserter(views));
    return views;
}

Reward readReward(const std::vector<Row>& entries, const char* idColumn, const char* countColumn)
{
    constexpr int kPartnerType = 2;
    Reward reward;
    for (const Row& entry : entries) {
        const auto templateId = entry.get<u16>(idColumn);
        const auto count = entry.get<u32>(countColumn);
        // Rows of any other type go through addItem, so a currency listed by its item id ends up
        // in its own field.
        if (entry.get<int>("type") == kPartnerType)
            reward.partners.push_back({templateId, count});
        else
            reward.addItem(templateId, count);
    }
    return reward;
}

void grant(Player& player, const Reward& reward)
{
    // Sorts out any currency that was listed among the items.
    Reward sorted;
    sorted += reward;

    for (const auto& [currency, amount] :
         {std::pair{Currency::Coin, sorted.coin}, {Currency::Gold, sorted.gold}, {Currency::Badge, sorted.badge}}) {
        // A gain of nothing would still send a push, and for coins would also call the followers.
        if (amount > 0)
            player.gain(currency, amount);
    }
    for (const auto& item : sorted.items)
        player.state<Items>().add(item.templateId, item.count);
    for (const auto& partner : sorted.partners) {
        for (u32 copy = 0; copy < partner.count; ++copy)
            addPartner(player, partner.templateId);
    }
    // Experience comes last, so that followers told of a new level find the currencies, items and
    // partners already in place.
    if (sorted.experience > 0)
        player.gainExperience(sorted.experience);
}

} // namespace sandbox
