#pragma once

#include "Game/commerce/dinner/DinnerIds.h"
#include "Game/commerce/dinner/QOR_DinnerData.h"
#include "Game/core/function/QOR_Function.h"

/// Meals: energy at noon, in the evening and at night, each taken once while its window is open.
class QOR_FunctionDinner : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Dinner;

    QOR_FunctionDinner();

    static void SendActivityEnergy();
    static void SendRoleGetEnery();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override { SendActivityEnergy(); }

    /// Noon, evening and night; nothing shows them unless there are exactly three.
    const RefList<QOR_DinnerData>& getMeals() const { return m_meals; }
    bool hasAllMeals() const { return m_meals.size() == dinner::kMeals; }

private:
    void onMeals(QOR_MsgBuffer& reply);
    void onTaken(const dinner::TakeReply& reply);

    RefList<QOR_DinnerData> m_meals;
};
