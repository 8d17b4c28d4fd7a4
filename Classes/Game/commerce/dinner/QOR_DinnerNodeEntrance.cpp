/*
 * Decides whether the meals' button is flagged, from the meals, the server time and the clicked
 * settings. It does so when the entrance is set up and again after each reply to a take, and
 * passes the result on to the function's red point.
 */
#include "Game/commerce/dinner/QOR_DinnerNodeEntrance.h"

#include "Engine/services/Settings.h"
#include "Game/commerce/dinner/QOR_FunctionDinner.h"

using namespace dinner;

QOR_DinnerNodeEntrance::QOR_DinnerNodeEntrance()
{
    onReply(msg::TakeReply, &QOR_DinnerNodeEntrance::onTaken);
}

void QOR_DinnerNodeEntrance::onFinishedInitialize()
{
    QOR_FunctionEntrance::onFinishedInitialize();
    readKeys();
    updatestatus();
}

// Copies the settings into the members that the flag is worked out from; a later change to a
// setting counts only after another read.
void QOR_DinnerNodeEntrance::readKeys()
{
    for (std::size_t meal = 0; meal < kMeals; ++meal)
        m_clicked[meal] = engine::settings::getBool(kClickedKeys[meal]);
}

void QOR_DinnerNodeEntrance::updatestatus()
{
    auto* dinner = dynamic_cast<QOR_FunctionDinner*>(getTargetFunction());
    if (!dinner || !dinner->hasAllMeals())
        return;
    const u32 now = serverTime();
    const auto& meals = dinner->getMeals();
    const auto notTaken = [&](std::size_t meal) { return meals[meal]->getIsGet() != u8(MealState::Taken); };
    bool flag = false;
    // The first meal is settled here alone: while its window is open, the other two are not looked
    // at.
    if (meals[0]->isOpenAt(now))
        flag = notTaken(0) && !m_clicked[0];
    else if (meals[1]->isOpenAt(now) && !m_clicked[1])
        flag = notTaken(1);
    else
        flag = meals[2]->isOpenAt(now) && !m_clicked[2] && notTaken(2);

    if (m_pNodeFlag2)
        m_pNodeFlag2->setVisible(false);
    if (m_pNodeFlag1)
        m_pNodeFlag1->setVisible(flag);
    dinner->setShowRedPoint(flag);
    if (flag)
        showEffect();
    else
        hideEffect();
    adjustFlag();
}

// Runs for refusals too, since the result is not looked at.
void QOR_DinnerNodeEntrance::onTaken()
{
    readKeys();
    updatestatus();
}
