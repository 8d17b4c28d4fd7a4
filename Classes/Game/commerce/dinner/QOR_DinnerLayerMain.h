#pragma once

#include "Game/commerce/dinner/DinnerIds.h"
#include "Game/core/window/FeatureWindow.h"

#include <array>

class QOR_FunctionDinner;

/// The three meals of the day with their windows and a button each, enabled while that meal can be taken.
class QOR_DinnerLayerMain : public FeatureWindow<QOR_FunctionDinner> {
public:
    QOR_DinnerLayerMain();

    void onResetWnd() override;

protected:
    void onFinishedInitialize() override;

private:
    void take();
    void check();
    void onMeals();
    void onTaken(const dinner::TakeReply& reply);

    /// Set while the refresh is the answer to a request for the meals, which must not ask again.
    bool m_answeringList = false;
    std::array<RefPtr<Button>, dinner::kMeals> m_buttons;
    std::array<RefPtr<Label>, dinner::kMeals> m_times;
};
