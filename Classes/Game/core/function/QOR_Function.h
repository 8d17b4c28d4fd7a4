#pragma once

#include "Engine/scene/Node.h"
#include "Game/core/function/FunctionType.h"
#include "Game/core/function/QOR_ResultDetail.h"
#include "Game/core/net/QOR_MsgDeliver.h"
#include "Game/core/net/Requests.h"

#include <any>

/// A feature's controller: it holds the feature's state from the server and builds its main window and entrance.
/// It names its replies' handlers in its constructor and sends its first requests in `onLoading`.
///
///     class QOR_FunctionMail : public QOR_Function {
///     public:
///         static constexpr FunctionType kType = FunctionType::Mail;
///         QOR_FunctionMail() : QOR_Function(kType) { onReply(mail::msg::ListReply, &QOR_FunctionMail::onList); }
///         RefPtr<engine::Node> createMainWindow(const std::any&) override { return makeWindow<MailWindow>(); }
///     };
class QOR_Function : public QOR_MsgDeliver, public engine::Tracked, public engine::TimerOwner {
public:
    FunctionType getFunctionType() const { return m_type; }

    /// `param` is whatever the opener passed to `enterFunction`.
    virtual RefPtr<engine::Node> createMainWindow(const std::any& param) = 0;
    /// Null for a feature without an entrance of its own.
    virtual RefPtr<engine::Node> createEntrance() { return nullptr; }
    /// The only maker of the feature's windows (`FeatureWindow`), which so know their controller while they
    /// initialise.
    template <class Window, class... Args>
    RefPtr<Window> makeWindow(Args&&... args)
    {
        const RefPtr<Window> window = engine::construct<Window>(std::forward<Args>(args)...);
        window->setFunctionInterface(this);
        return static_cast<engine::Node&>(*window).init() ? window : nullptr;
    }

    /// Whether the player may open the feature; by default from the level that the function table names.
    virtual bool getIsOpened();
    /// Puts the main window on the main scene, in place of the present feature or over it. Null when that fails.
    RefPtr<engine::Node> enter(const std::any& param, QOR_ResultDetail* detail, bool replace);

    /// Whether something waits for the player, for the mark on the world map.
    virtual bool checkList() { return false; }
    bool getShowRedPoint() const { return m_showRedPoint; }
    virtual void setShowRedPoint(bool show) { m_showRedPoint = show; }

    /// By default announces the feature when the level is the one that opens it.
    virtual void onRoleLevelUp(int level);
    virtual void onRoleVipLevelChanged(int /*level*/) {}
    virtual void onDayPassed() {}

protected:
    explicit QOR_Function(FunctionType type) : m_type(type) {}

private:
    FunctionType m_type;
    bool m_showRedPoint = false;
};
