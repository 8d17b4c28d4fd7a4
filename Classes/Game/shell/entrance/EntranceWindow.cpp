/*
 * Ties an entrance to its feature. The controller's function type is the key to the function
 * table, and the row found there decides whether a tap goes through. Entrances hand their own
 * opening step to `passGate`, which runs it after the checks and shows its message if it fails.
 */
#include "Game/shell/entrance/EntranceWindow.h"

#include "Game/core/text/CommonTexts.h"
#include "Game/shell/functions/QOR_FunctionConfigure.h"
#include "Game/shell/functions/QOR_FunctionUnlockManager.h"

namespace {

constexpr TextId kNotAvailable = 10575;

// A text from the unlock manager takes precedence; otherwise the message names the level in the
// feature's row.
std::string whyLocked(const QOR_FunctionItem& item)
{
    std::string tips;
    if (instance<QOR_FunctionUnlockManager>().contains(item.getFunctionType(), tips))
        return tips;
    return fillMsg(common::text::OpensAtLevel, item.getNeedLevel());
}

} // namespace

FunctionType EntranceWindow::getFunctionType() const
{
    const QOR_Function* controller = getTargetFunction();
    return controller ? controller->getFunctionType() : FunctionType::None;
}

const QOR_FunctionItem* EntranceWindow::getFunctionItem() const
{
    return instance<QOR_FunctionConfigure>().queryFunctionItemByType(getFunctionType());
}

void EntranceWindow::passGate(const std::function<void(QOR_ResultDetail&)>& enter) const
{
    const QOR_FunctionItem* item = getFunctionItem();
    if (!item)
        return showMessage(kNotAvailable);
    if (!item->isLevelReached())
        return showMessage(whyLocked(*item));

    QOR_ResultDetail outcome;
    enter(outcome);
    // Code 0 counts as success and shows nothing, so an `enter` that refuses must set a code as
    // well as a message.
    if (outcome.code != 0)
        showMessage(outcome.message);
}

std::optional<Vec2> EntranceWindow::cornerOf(const MenuItem* icon)
{
    if (!icon || !icon->picture(MenuItem::State::Normal))
        return std::nullopt;
    // Half the size is the corner's offset from the middle: a picture of 80 by 60 gives (40, 30).
    return icon->picture(MenuItem::State::Normal)->size().center();
}
