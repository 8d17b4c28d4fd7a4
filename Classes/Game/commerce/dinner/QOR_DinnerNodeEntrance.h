#pragma once

#include "Game/commerce/dinner/DinnerIds.h"
#include "Game/shell/entrance/QOR_FunctionEntrance.h"

#include <array>

/// The meals' button of the home screen, flagged while the open meal can still be taken.
class QOR_DinnerNodeEntrance : public QOR_FunctionEntrance {
public:
    QOR_DinnerNodeEntrance();

protected:
    void onFinishedInitialize() override;

private:
    void readKeys();
    void updatestatus();
    void onTaken();

    std::array<bool, dinner::kMeals> m_clicked{};
};
