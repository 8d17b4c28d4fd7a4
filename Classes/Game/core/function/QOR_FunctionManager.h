#pragma once

#include "Game/core/function/QOR_Function.h"

#include <memory>

/// The registry of the feature controllers. It opens features and passes broadcasts on to all of them, in the
/// order of their creation. Each login gets a new one.
class QOR_FunctionManager : public QOR_MsgDeliver {
public:
    /// Creates the registry and its controllers on first use.
    static QOR_FunctionManager* getInstance();
    static QOR_FunctionManager* getInstanceIfAlive();
    static void destroyInstance();

    /// False, and the controller is dropped, when it is null or its type is taken.
    bool pushFunction(std::unique_ptr<QOR_Function> controller);
    void deleteFunction(FunctionType type);
    void clearAll();
    /// Null when there is none.
    QOR_Function* getFunctionByType(FunctionType type) const;

    /// Shows the feature's main window, in place of the present feature or over it; true when it is shown. A
    /// closed feature says so in a toast, and so does any other failure when `detail` is given.
    bool enterFunction(FunctionType type, const std::any& param = {}, QOR_ResultDetail* detail = nullptr,
                       bool replace = true);
    RefPtr<engine::Node> createFunctionMainWnd(FunctionType type, const std::any& param = {}) const;
    /// Adds the feature's entrance to `holder` and gives it back; null when there is none.
    engine::Node* bindFunction2Node(engine::Node* holder, FunctionType type) const;
    /// False unless the main scene is the running one.
    static bool replaceFunctionWindow(const RefPtr<engine::Node>& window);

    FunctionType getCurrentFunction() const { return m_current; }
    void setCurrentFunction(FunctionType type) { m_current = type; }
    /// The feature that lies under the current one.
    FunctionType getPreStackFunction() const { return m_preStack; }
    void setPreStackFunction(FunctionType type) { m_preStack = type; }

    bool isJoinedFamily() const;
    /// Drops the pictures that nothing shows any more.
    static void removeUnusedResource();

    void onLoading() override;
    void onDestroy() override;
    /// Celebrates the new level, then tells every controller.
    void onLevelUpdate(int level);
    void onVipLevelUpdate(int level);
    void onDayPassed();

private:
    using Controllers = std::vector<std::unique_ptr<QOR_Function>>;

    /// Defined in root/Controllers.cpp, the one place that names them all.
    void initFunctions();
    template <class Controller>
    void add()
    {
        pushFunction(std::make_unique<Controller>());
    }
    Controllers::const_iterator queryFunctionByType(FunctionType type) const;
    void broadcast(const std::function<void(QOR_Function&)>& call);

    FunctionType m_current = FunctionType::Home;
    FunctionType m_preStack = FunctionType::Home;
    Controllers m_controllers;
};

/// The controller of that class; null when there is none, as before the first login.
template <class Controller>
Controller* findFunction()
{
    const QOR_FunctionManager* registry = QOR_FunctionManager::getInstanceIfAlive();
    return registry ? dynamic_cast<Controller*>(registry->getFunctionByType(Controller::kType)) : nullptr;
}

/// Short for the registry's `enterFunction`.
bool enterFunction(FunctionType type, const std::any& param = {}, QOR_ResultDetail* detail = nullptr,
                   bool replace = true);
