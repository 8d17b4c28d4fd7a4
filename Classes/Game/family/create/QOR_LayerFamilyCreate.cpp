/*
 * Lets the player found a family and asks the server to create it. Once the layout is ready the
 * window adds the notice field and a scrolling strip of emblems, one of them chosen at random.
 * Tapping an emblem changes m_chosenIcon and the marks on the icons. The create button checks name
 * and notice, then sends both with the chosen emblem, and the reply either shows a refusal or
 * replaces this window with the family's.
 */
#include "Game/family/create/QOR_LayerFamilyCreate.h"

#include "Engine/loop/Random.h"
#include "Engine/ui/EditBox.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/family/create/QOR_NodeFamilyIcon.h"
#include "Game/family/guild/QOR_FamilyConfigure.h"
#include "Game/family/guild/QOR_FamilyMessage.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/social/filter/QOR_DirtyWordsManager.h"

using namespace guild;

namespace {

constexpr float kNoticeFontSize = 28;
/// Four emblems to the strip's width.
constexpr float kEighth = 0.125f;

} // namespace

QOR_LayerFamilyCreate::QOR_LayerFamilyCreate() : FeatureWindow("res/family_layer_create.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pEditBoxName, m_pNodeEdit, m_pVipTitle, m_pLableCost, m_pNodeIconList);
    QOR_TAP(onCreateClicked);
    bindClose("onCloseClick");
    onReply(msg::CreateReply, &QOR_LayerFamilyCreate::onCreated);
}

void QOR_LayerFamilyCreate::onFinishedInitialize()
{
    m_notice.create(*m_pNodeEdit, *this, kNoticeFontSize);
    addIconStrip();
    m_pEditBoxName->setTextColor(Color::hex(0xffffff));
    FeatureWindow::onFinishedInitialize();
}

// Emblem centres lie at odd eighths of the width, and the offset moves the chosen one to the
// middle. For width 400 and emblem 3 the centre is at 350, so the offset is 200 - 350 = -150. An
// index of -1, for no emblems, gives 0.
float QOR_LayerFamilyCreate::startOffset(float width, int chosen)
{
    return chosen > 2 ? width * 0.5f - width * kEighth * float(2 * chosen + 1) : 0;
}

void QOR_LayerFamilyCreate::addIconStrip()
{
    const Size box = m_pNodeIconList->size();
    m_strip = m_pNodeIconList->emplaceChild<ScrollView>(box, engine::Direction::Horizontal);
    const auto& emblems = instance<QOR_FamilyConfigure>().getIconMap();
    // Without emblems the strip stays empty and the family gets emblem 0.
    const int count = int(emblems.size());
    // With no emblems the index is -1, which matches no icon and avoids a remainder by zero.
    const int chosen = count > 0 ? int(engine::random::next() % unsigned(count)) : -1;
    // Counts the icons really added, not the entries visited, so an icon that cannot be made
    // leaves no gap in the strip.
    int i = 0;
    for (const auto& [id, frame] : emblems) {
        auto icon = make<QOR_NodeFamilyIcon>([this](int emblem) { onIconClik(emblem); });
        if (!icon)
            continue;
        icon->setIcon(frame);
        icon->setTag(id);
        icon->setPosition({box.width * kEighth * float(2 * i + 1), box.height * 0.5f});
        icon->setSelect(i == chosen);
        if (i == chosen)
            m_chosenIcon = id;
        m_strip->container().addChild(icon);
        m_icons.push_back(icon);
        ++i;
    }
    // Each emblem takes a quarter of the box: six of them in a box 400 wide make a strip 600 wide.
    m_strip->setContentSize({box.width * 0.25f * float(count), box.height});
    m_strip->setOffset({startOffset(box.width, chosen), 0});
}

// Goes through all icons, so the mark of the former choice is cleared in the same pass that sets
// the new one.
void QOR_LayerFamilyCreate::onIconClik(int id)
{
    m_chosenIcon = id;
    for (const auto& icon : m_icons)
        icon->setSelect(icon->tag() == id);
}

void QOR_LayerFamilyCreate::onCreateClicked()
{
    m_notice.detach();
    // Name and notice are copies, because the filters below may rewrite the string they are given.
    std::string name = m_pEditBoxName->text();
    std::string notice = m_notice.text();
    if (name.empty())
        return showMessage(QOR_FamilyMessage::lanText(0));
    // A name needs at least two characters as the filter class counts them, which need not be
    // bytes.
    if (QOR_DirtyWordsManager::getCharCount(name) <= 1)
        return showMessage(text::NameTooShort);
    // An empty notice is no error. The default text is put in before the filters run, so it passes
    // through them as well.
    if (notice.empty())
        notice = getMsg(text::DefaultNotice);
    const auto& filter = instance<QOR_DirtyWordsManager>();
    // A hit in either filter refuses the name. The replaced copy is dropped, and the edit box
    // keeps what the player typed.
    if (filter.checkAndReplaceDirtyWords(name) || QOR_DirtyWordsManager::replaceUnrecognizeCharCode(name))
        return showMessage(text::BadName);
    if (filter.checkAndReplaceDirtyWords(notice) || QOR_DirtyWordsManager::replaceUnrecognizeCharCode(notice))
        return showMessage(text::BadNotice);
    showLoading();
    QOR_FunctionFamily::cs_family_create(name, u32(m_chosenIcon), notice);
}

void QOR_LayerFamilyCreate::onCreated(const CreateReply& reply)
{
    static constexpr ResultText kRefusals[] = {{1, QOR_FamilyMessage::requestCodeText(9)},
                                               {2, QOR_FamilyMessage::requestCodeText(10)},
                                               {3, QOR_FamilyMessage::requestCodeText(11)},
                                               {4, QOR_FamilyMessage::requestCodeText(12)},
                                               {5, QOR_FamilyMessage::requestCodeText(13)},
                                               {6, QOR_FamilyMessage::requestCodeText(14)},
                                               {7, QOR_FamilyMessage::requestCodeText(15)},
                                               {8, QOR_FamilyMessage::requestCodeText(16)},
                                               {9, QOR_FamilyMessage::requestCodeText(17)},
                                               {10, QOR_FamilyMessage::requestCodeText(18)},
                                               {11, QOR_FamilyMessage::requestCodeText(19)},
                                               {CreateResult::BadEmblem, QOR_FamilyMessage::requestCodeText(50)}};
    removeLoading();
    // On a refusal the window stays open with its input, so the player can correct it and try
    // again.
    if (reply.result != CreateResult::Done)
        return showResult(reply.result, kRefusals);
    // This window is closed before the family is entered, so that the family does not open on top
    // of it.
    popWindow();
    enterFunction(FunctionType::Family);
}
