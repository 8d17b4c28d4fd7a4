/*
 * Runs the activities' window, from the list to the claim. RefreshCallBack makes new callbacks and
 * a new strip, then initNaveigation adds the buttons and opens the first activity. Choosing a
 * button replaces the pane below. A claim goes from a cell through the callbacks to the server,
 * and its reply opens the reward popup. Buttons and panes keep plain pointers to the callback
 * holder, so it must not be freed while they can still use it.
 */
#include "Game/commerce/activity/QOR_ActivityLayerMain.h"

#include "Engine/services/Settings.h"
#include "Game/commerce/activity/QOR_ActivityLayerDetail.h"
#include "Game/commerce/activity/QOR_ActivityNodeNaveigate.h"
#include "Game/commerce/activity/QOR_FunctionActivity.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"

#include <algorithm>

using namespace activity;

namespace {

constexpr float kScrollSeconds = 0.1f;

} // namespace

QOR_ActivityLayerMain::QOR_ActivityLayerMain() : FeatureWindow("res/formation_layer_event.ccbi", Modal::FullScreen)
{
    setHeaderVisible(false);
    QOR_BIND(m_pNodeActivatyContainer, m_pNodeNaveigation);
    bindTap("onCloseClick", [] { enterFunction(FunctionType::Home); });
    onReply(msg::ClaimReply, &QOR_ActivityLayerMain::RecvAcivityDraw);
    onReply(msg::ListChanged, &QOR_ActivityLayerMain::onListChanged);
    listen(kListEvent, [this] { RefreshCallBack(); });
}

void QOR_ActivityLayerMain::onFinishedInitialize()
{
    // Without the refresh flag the list at hand is used straight away. With it, building waits for
    // kListEvent, and RefreshCallBack then takes the loading cover down.
    if (!engine::settings::getBool(kRefreshKey))
        return RefreshCallBack();
    if (controller().SendActivityGetList())
        showLoading();
}

void QOR_ActivityLayerMain::RefreshCallBack()
{
    removeLoading();
    // The old buttons and pane point to the old holder until initNaveigation clears them, so it is
    // moved aside here, not freed.
    m_oldProcess = std::move(m_process);
    m_process = std::make_unique<QOR_ActivityCallBackProcess>(QOR_ActivityCallBackProcess{
        .otherFunctionClicked = [](QOR_ActivityNodeNaveigate&) {},
        .activityClicked = [this](QOR_ActivityNodeNaveigate& button) { ActivityClicked(&button); },
        .drawClicked = [this](QOR_ActivityDraw& draw) { ActivityDrawClicked(draw); },
        .removeActivity = [this](QOR_AcitivityData& record) { RemoveActivity(record); },
    });
    if (m_strip)
        m_strip->removeFromParent();
    m_strip = m_pNodeNaveigation->emplaceChild<ScrollView>(m_pNodeNaveigation->size(), engine::Direction::Horizontal);
    m_strip->setAnchor(engine::anchor::BottomLeft);
    initNaveigation();
}

void QOR_ActivityLayerMain::initNaveigation()
{
    m_buttons.clear();
    m_strip->container().removeAllChildren();
    for (const RefPtr<QOR_AcitivityData>& record : controller().getActivities()) {
        const auto button = QOR_ActivityNodeNaveigate::create(record);
        if (!button)
            continue;
        button->SetCallBackProcess(m_process.get());
        // The tag is what movetoShow searches by to find the button of an activity.
        button->setTag(record->getActivityID());
        m_strip->container().addChild(button);
        m_buttons.push_back(button);
    }
    const Size unit = QOR_ActivityNodeNaveigate::getUnitSize();
    // Places come from m_buttons, not from the records, so a button that could not be made leaves
    // no gap. Each is placed by its centre: with units 100 wide, index 2 lands at 2 * 100 + 50 =
    // 250.
    for (std::size_t index = 0; index < m_buttons.size(); ++index)
        m_buttons[index]->setPosition(Vec2{float(index) * unit.width + unit.width / 2, unit.height / 2});
    m_strip->setContentSize(Size{float(m_buttons.size()) * unit.width, m_strip->size().height});
    m_strip->setOffset(Vec2{0, 0});
    // With no activity left, the pane of the last one has to be taken away here. Otherwise the
    // first is opened, also after a removal.
    if (m_buttons.empty())
        m_pNodeActivatyContainer->removeAllChildren();
    else
        ActivityClicked(m_buttons.front().get());
}

void QOR_ActivityLayerMain::ActivityClicked(QOR_ActivityNodeNaveigate* button)
{
    m_pNodeActivatyContainer->removeAllChildren();
    if (!button || !button->getActivityData())
        return;
    const RefPtr<QOR_AcitivityData> record(button->getActivityData());
    // The pane is built without waiting for the detail; its own DetailReply handler fills it when
    // that comes. A record that already has its detail is not asked for again.
    if (!record->getHasDetailInfo()) {
        showLoading();
        QOR_FunctionActivity::SendActivityInfoGet(record->getActivityID());
    }
    if (const auto pane = QOR_ActivityLayerDetail::create(controller(), record)) {
        pane->SetCallBackProcess(m_process.get());
        pane->setPosition(Vec2{pane->size().width / 2, pane->size().height / 2});
        m_pNodeActivatyContainer->addChild(pane);
    }
    for (const RefPtr<QOR_ActivityNodeNaveigate>& other : m_buttons)
        other->setChosen(other.get() == button);
    movetoShow(record->getActivityID());
}

void QOR_ActivityLayerMain::movetoShow(int activityId)
{
    if (activityId == 0)
        return;
    Node* button = m_strip->container().childByTag(activityId);
    if (!button)
        return;
    const float unitWidth = QOR_ActivityNodeNaveigate::getUnitSize().width;
    // The offset that brings the button to the middle, then held at the ends of a row wider than
    // the view. With a view of 500 and 8 units of 100, the button at 350 gives 250 - 350 = -100.
    // The first, at 50, gives 200 and is held at 0; the last, at 750, gives -500 and is held at
    // 500 - 800 = -300.
    int target = int(m_pNodeNaveigation->size().width * 0.5f - button->position().x);
    target = std::min(target, 0);
    target = std::max(target, int(m_strip->size().width - float(m_buttons.size()) * unitWidth));
    m_strip->container().stopAllActions();
    m_strip->animateOffset(Vec2{float(target), 0}, kScrollSeconds);
}

void QOR_ActivityLayerMain::ActivityDrawClicked(QOR_ActivityDraw& draw)
{
    // RecvAcivityDraw takes the cover down again, on success and on failure alike.
    showLoading();
    QOR_FunctionActivity::SendActivityDraw(draw.getActivityID(), draw.getDrawID());
}

void QOR_ActivityLayerMain::RemoveActivity(QOR_AcitivityData&)
{
    // The description cell has the controller drop the record before it calls this, so rebuilding
    // the strip is enough. The rebuild also removes the pane that holds the calling cell.
    initNaveigation();
}

void QOR_ActivityLayerMain::onListChanged()
{
    removeLoading();
    if (controller().SendActivityGetList())
        showLoading();
}

void QOR_ActivityLayerMain::RecvAcivityDraw(const ClaimReply& reply)
{
    removeLoading();
    if (reply.result != ClaimResult::Claimed)
        return showMessage(text::ClaimFailed);
    // The reply names the entry by ids alone, and the activity may have ended since the claim was
    // sent. When either lookup finds nothing, there is no popup.
    const QOR_AcitivityData* record = controller().queryActivityByID(reply.activityId);
    const QOR_ActivityDraw* draw = record ? record->queryAcitvityDraw(reply.drawId) : nullptr;
    if (!draw)
        return;
    RewardList gained;
    for (const RefPtr<QOR_RewardData>& reward : draw->getRewardInfo().getRewardArray()) {
        // Rewards with a count of 0 are left out, as they are in the cells.
        if (reward->getCount() != 0)
            gained.push_back(reward);
    }
    if (const auto popup = QOR_LayerIconRewardMore::create(gained))
        pushWindow(popup);
}
