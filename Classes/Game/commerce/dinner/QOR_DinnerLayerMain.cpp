/*
 * Shows the three meals with their hours and lets the open one be taken. A refresh writes the
 * times, then either sets the buttons by the clock or, if the meals belong to another day,
 * disables them and asks for new ones. A timer repeats the clock check every second, so a button
 * changes when its window opens or closes without any message. That check also keeps the open and
 * clicked settings that are shared with the rest of the feature.
 */
#include "Game/commerce/dinner/QOR_DinnerLayerMain.h"

#include "Engine/loop/Clock.h"
#include "Engine/services/Settings.h"
#include "Game/commerce/dinner/QOR_FunctionDinner.h"
#include "Game/core/function/QOR_FunctionManager.h"

#include <fmt/format.h>

using namespace dinner;

namespace {

/// The activity list, which may bring the meals' day to an end.
constexpr MessageId kActivityListReply = 11902;

constexpr TextId kTimeTexts[kMeals] = {text::NoonTime, text::EveningTime, text::NightTime};

// Gives one half of a clock time, since the text takes hours and minutes apart. Only the minutes
// are padded: 9:05 gives "9" and "05". A time that cannot be converted gives an empty string.
std::string clockOf(i64 time, bool hours)
{
    const auto local = engine::clock::localTime(time);
    if (!local)
        return {};
    return hours ? std::to_string(local->tm_hour) : fmt::format("{:02d}", local->tm_min);
}

// Falls back to 0, which is no day of any month, when the time cannot be converted.
int dayOfMonth(i64 time)
{
    const auto local = engine::clock::localTime(time);
    return local ? local->tm_mday : 0;
}

} // namespace

QOR_DinnerLayerMain::QOR_DinnerLayerMain() : FeatureWindow("res/dinner_layer.ccbi", Modal::FullScreen)
{
    bindMember("m_pBtNoon", m_buttons[0]);
    bindMember("m_pBtEvening", m_buttons[1]);
    bindMember("m_pBtNight", m_buttons[2]);
    bindMembers("m_pTime{}", m_times);
    bindTap("onClosedClicked", [] { enterFunction(FunctionType::Home); });
    // The three buttons share one action, because the request does not name a meal.
    for (const char* handler : {"onNoonClick", "onEveningClick", "onNightClicked"})
        bindTap(handler, [this] { take(); });
    onReply(msg::ListReply, &QOR_DinnerLayerMain::onMeals);
    onReply(msg::TakeReply, &QOR_DinnerLayerMain::onTaken);
    onReply(kActivityListReply, &QOR_DinnerLayerMain::onResetWnd);
}

void QOR_DinnerLayerMain::onFinishedInitialize()
{
    startTimer(&QOR_DinnerLayerMain::check, Timing::every(1));
    FeatureWindow::onFinishedInitialize();
}

void QOR_DinnerLayerMain::take()
{
    showLoading();
    QOR_FunctionDinner::SendRoleGetEnery();
}

void QOR_DinnerLayerMain::onResetWnd()
{
    const QOR_FunctionDinner& dinner = controller();
    if (!dinner.hasAllMeals())
        return;
    const auto& meals = dinner.getMeals();
    for (std::size_t meal = 0; meal < kMeals; ++meal) {
        const i64 start = meals[meal]->getStartTime();
        const i64 end = meals[meal]->getEnTime();
        // The order of the arguments is fixed by the text: start hour, start minute, end hour, end
        // minute.
        m_times[meal]->setText(fillMsg(kTimeTexts[meal], clockOf(start, true), clockOf(start, false),
                                       clockOf(end, true), clockOf(end, false)));
    }
    // The end of the night meal stands for the day of the whole list.
    if (dayOfMonth(serverTime()) == dayOfMonth(meals[2]->getEnTime()))
        return check();

    // The meals of another day.
    for (const RefPtr<Button>& button : m_buttons) {
        button->setEnabled(false);
        button->setTitle(getMsg(text::OtherDay));
    }
    // Meals whose day ends elsewhere than in this zone come again the same; asking once is enough.
    if (!m_answeringList)
        QOR_FunctionDinner::SendActivityEnergy();
}

void QOR_DinnerLayerMain::check()
{
    const QOR_FunctionDinner& dinner = controller();
    if (!dinner.hasAllMeals())
        return;
    const u32 now = serverTime();
    const auto& meals = dinner.getMeals();
    // Stays empty while no window is open; should windows overlap, the later meal wins.
    std::optional<std::size_t> open;
    for (std::size_t meal = 0; meal < kMeals; ++meal) {
        const QOR_DinnerData& data = *meals[meal];
        const bool takeable = data.getIsGet() == u8(MealState::Open);
        TextId title = text::NotYet;
        bool enabled = false;
        // For a window from 100 to 200 and a meal not yet taken, 99 gives NotYet, 100 gives Take
        // with the button enabled, and 200 gives Missed. Once taken, the meal reads Eaten from 100
        // on.
        if (data.isOpenAt(now)) {
            open = meal;
            title = takeable ? text::Take : text::Eaten;
            enabled = takeable;
        } else if (now >= data.getEnTime()) {
            title = takeable ? text::Missed : text::Eaten;
        }
        m_buttons[meal]->setTitle(getMsg(title));
        m_buttons[meal]->setEnabled(enabled);
    }
    // An empty value equals no index, so with no window open all the keys become false. The
    // clicked mark of the open meal is left alone; those of the others are reset, ready for their
    // next window.
    for (std::size_t meal = 0; meal < kMeals; ++meal) {
        engine::settings::setBool(kOpenKeys[meal], open == meal);
        if (open != meal)
            engine::settings::setBool(kClickedKeys[meal], false);
    }
}

// Reads nothing from the reply itself but draws what the controller holds, so the controller has
// to take in the list first. The mark is set only around this one refresh.
void QOR_DinnerLayerMain::onMeals()
{
    m_answeringList = true;
    onResetWnd();
    m_answeringList = false;
}

void QOR_DinnerLayerMain::onTaken(const TakeReply& reply)
{
    static constexpr ResultText kRefusals[] = {{TakeResult::NotOpen, text::NotOpen},
                                               {TakeResult::AlreadyTaken, text::AlreadyTaken}};
    removeLoading();
    const QOR_FunctionDinner& dinner = controller();
    if (reply.result == TakeResult::Taken && dinner.hasAllMeals())
        showMessage(fillMsg(text::Taken, dinner.getMeals()[0]->getEnergyMin()));
    else
        showResult(reply.result, kRefusals);
    // Refreshed after refusals as well, so the buttons again match the meals held by the
    // controller.
    onResetWnd();
}
