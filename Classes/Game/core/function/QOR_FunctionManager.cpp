/*
 * Keeps one list of feature controllers and uses it for lookups by type, for opening features and
 * for broadcasts. The registry is created and filled on the first getInstance. Opening a feature
 * goes from its type to its controller, which says whether it is open and then shows its window,
 * while the registry keeps the current feature and the one under it. Controllers leave the list
 * before they are destroyed, so that their destructors can still use the registry.
 */
#include "Game/core/function/QOR_FunctionManager.h"

#include "Engine/base/Immortal.h"
#include "Game/core/Hooks.h"
#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/role/RoleIds.h"
#include "Game/core/role/RoleLevel.h"
#include "Game/core/scene/QOR_LayerUpgradeEffect.h"
#include "Game/core/scene/QOR_SceneMain.h"

#include <algorithm>

namespace {

constexpr TextId kNotOpenYet = 10550;

std::unique_ptr<QOR_FunctionManager>& registry()
{
    static engine::Immortal<std::unique_ptr<QOR_FunctionManager>> instance;
    return *instance;
}

} // namespace

QOR_FunctionManager* QOR_FunctionManager::getInstance()
{
    if (!registry()) {
        // In two steps, because a controller's constructor may come back here.
        registry() = std::make_unique<QOR_FunctionManager>();
        registry()->initFunctions();
    }
    return registry().get();
}

QOR_FunctionManager* QOR_FunctionManager::getInstanceIfAlive()
{
    // Null before the first getInstance and after destroyInstance, so a caller can look without
    // creating a registry.
    return registry().get();
}

void QOR_FunctionManager::destroyInstance()
{
    // The controllers go first, so that a destructor that asks for the registry does not create the next one.
    if (registry())
        registry()->clearAll();
    registry().reset();
}

bool QOR_FunctionManager::pushFunction(std::unique_ptr<QOR_Function> controller)
{
    // Keeping types unique means that a lookup has at most one match. A refused controller is
    // destroyed on return, because this function owns it by then.
    if (!controller || getFunctionByType(controller->getFunctionType()))
        return false;
    m_controllers.push_back(std::move(controller));
    return true;
}

void QOR_FunctionManager::deleteFunction(FunctionType type)
{
    // The controller is still registered while its onDestroy runs. The iterator is looked up only
    // afterwards, so a change that this call makes to the list cannot leave it stale.
    if (QOR_Function* controller = getFunctionByType(type))
        controller->onDestroy();
    const auto found = queryFunctionByType(type);
    if (found == m_controllers.end())
        return;
    // Its destructor must find the list whole.
    const auto leaving = std::move(m_controllers[std::size_t(found - m_controllers.cbegin())]);
    m_controllers.erase(found);
}

void QOR_FunctionManager::clearAll()
{
    // The member is empty before the first controller dies, so a destructor that looks up a
    // feature finds none instead of a list that is half destroyed.
    const Controllers leaving = std::exchange(m_controllers, {});
}

QOR_FunctionManager::Controllers::const_iterator QOR_FunctionManager::queryFunctionByType(FunctionType type) const
{
    return std::ranges::find(m_controllers, type, &QOR_Function::getFunctionType);
}

QOR_Function* QOR_FunctionManager::getFunctionByType(FunctionType type) const
{
    const auto found = queryFunctionByType(type);
    return found != m_controllers.end() ? found->get() : nullptr;
}

bool QOR_FunctionManager::enterFunction(FunctionType type, const std::any& param, QOR_ResultDetail* detail,
                                        bool replace)
{
    const FunctionType before = std::exchange(m_current, type);
    QOR_Function* controller = getFunctionByType(type);
    if (!controller)
        return false;
    if (!controller->getIsOpened()) {
        QOR_ResWindow::showMessage(kNotOpenYet);
        return false;
    }
    if (!controller->enter(param, detail, replace)) {
        // The text comes from enter, which writes its outcome into detail, so without a detail
        // there is nothing to show.
        if (detail)
            QOR_ResWindow::showMessage(detail->message);
        return false;
    }
    // A replacing window has nothing under it, so the feature counts as its own predecessor.
    // Opening Mail over Home leaves Home here, while replacing Home with Mail leaves Mail.
    m_preStack = replace ? type : before;
    return true;
}

RefPtr<Node> QOR_FunctionManager::createFunctionMainWnd(FunctionType type, const std::any& param) const
{
    // This only builds the window: it does not ask whether the feature is open, and it leaves the
    // current and previous features as they are.
    QOR_Function* controller = getFunctionByType(type);
    return controller ? controller->createMainWindow(param) : nullptr;
}

Node* QOR_FunctionManager::bindFunction2Node(Node* holder, FunctionType type) const
{
    QOR_Function* controller = getFunctionByType(type);
    if (!holder || !controller)
        return nullptr;
    const RefPtr<Node> entrance = controller->createEntrance();
    holder->addChild(entrance);
    return entrance;
}

bool QOR_FunctionManager::replaceFunctionWindow(const RefPtr<Node>& window)
{
    auto* scene = engine::as<QOR_SceneMain>(engine::scenes::running());
    return scene && scene->replaceFunctionWindow(window);
}

bool QOR_FunctionManager::isJoinedFamily() const
{
    return hooks::isJoinedFamily();
}

void QOR_FunctionManager::removeUnusedResource()
{
    engine::pictures::dropUnused();
}

// The size is read again on each round, so a controller that is pushed during the call is reached
// too. Growth of the list moves only the owning pointers, so the reference given to the callee
// stays valid.
void QOR_FunctionManager::broadcast(const std::function<void(QOR_Function&)>& call)
{
    // By index, because a controller may push further ones meanwhile.
    for (std::size_t index = 0; index < m_controllers.size(); ++index)
        call(*m_controllers[index]);
}

void QOR_FunctionManager::onLoading()
{
    broadcast(&QOR_Function::onLoading);
}

void QOR_FunctionManager::onDestroy()
{
    broadcast(&QOR_Function::onDestroy);
}

void QOR_FunctionManager::onLevelUpdate(int level)
{
    // Only the animation needs the main scene; the sound and the broadcast go ahead without it.
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        scene->pushUpgradeAnimation(QOR_LayerUpgradeEffect::createWithType(QOR_LayerUpgradeEffect::Type::LevelUp));
    instance<QOR_SystemAudio>().playSound(sound::LevelUp);
    broadcast([level](QOR_Function& controller) { controller.onRoleLevelUp(level); });
}

void QOR_FunctionManager::onVipLevelUpdate(int level)
{
    broadcast([level](QOR_Function& controller) { controller.onRoleVipLevelChanged(level); });
}

void QOR_FunctionManager::onDayPassed()
{
    broadcast(&QOR_Function::onDayPassed);
}

bool enterFunction(FunctionType type, const std::any& param, QOR_ResultDetail* detail, bool replace)
{
    return QOR_FunctionManager::getInstance()->enterFunction(type, param, detail, replace);
}
