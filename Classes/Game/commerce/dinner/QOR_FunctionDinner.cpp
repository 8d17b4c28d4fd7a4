/*
 * Requests the meals, keeps the list from the reply and marks a meal as taken once the server
 * confirms it. The window and the entrance read these meals rather than keep their own.
 */
#include "Game/commerce/dinner/QOR_FunctionDinner.h"

#include "Engine/services/Settings.h"
#include "Game/commerce/dinner/QOR_DinnerLayerMain.h"
#include "Game/commerce/dinner/QOR_DinnerNodeEntrance.h"

using namespace dinner;

QOR_FunctionDinner::QOR_FunctionDinner() : QOR_Function(kType)
{
    // A new controller starts with the keys of each meal cleared, so no mark from an earlier one
    // carries over.
    for (std::size_t meal = 0; meal < kMeals; ++meal) {
        engine::settings::setBool(kOpenKeys[meal], false);
        engine::settings::setBool(kClickedKeys[meal], false);
    }
    onReply(msg::ListReply, &QOR_FunctionDinner::onMeals);
    onReply(msg::TakeReply, &QOR_FunctionDinner::onTaken);
}

void QOR_FunctionDinner::SendActivityEnergy()
{
    sendRequest(msg::List);
}

void QOR_FunctionDinner::SendRoleGetEnery()
{
    sendRequest(msg::Take, u8{0});
}

RefPtr<engine::Node> QOR_FunctionDinner::createMainWindow(const std::any&)
{
    return makeWindow<QOR_DinnerLayerMain>();
}

RefPtr<engine::Node> QOR_FunctionDinner::createEntrance()
{
    return makeWindow<QOR_DinnerNodeEntrance>();
}

void QOR_FunctionDinner::onMeals(QOR_MsgBuffer& reply)
{
    m_meals = reply.readList<QOR_DinnerData>();
}

void QOR_FunctionDinner::onTaken(const TakeReply& reply)
{
    if (reply.result != TakeResult::Taken || !hasAllMeals())
        return;
    // The server does not say which meal it was: the one whose time it is.
    const u32 now = serverTime();
    // If the evening meal starts at 17:00 and the night meal at 21:00, a reply at 18:00 fails the
    // first test, passes the second and marks the evening meal. This relies on the list being in
    // order of time.
    QOR_DinnerData& taken = now < m_meals[1]->getStartTime()   ? *m_meals[0]
                            : now < m_meals[2]->getStartTime() ? *m_meals[1]
                                                               : *m_meals[2];
    taken.setIsGet(u8(MealState::Taken));
}
