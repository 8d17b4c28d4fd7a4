#pragma once

#include "Game/core/Ui.h"

#include <functional>

/// What a window expects of its layout: members and tap handlers, by name.
class LayoutBindings final : public engine::LayoutOwner {
public:
    enum class Need { Required, Optional };
    /// Takes a node that the layout names; false when it is of the wrong kind.
    using Receiver = std::function<bool(Node&)>;

    void addMember(std::string_view name, Need need, Receiver receiver);
    void addTap(std::string_view name, engine::TapHandler handler);
    /// Writes an error line for each required member that no layout has supplied.
    void reportMissing(std::string_view layoutPath) const;

    bool bindMember(std::string_view name, Node& node) override;
    engine::TapHandler findTapHandler(std::string_view name) override;

    template <class T>
    static Receiver into(RefPtr<T>& member)
    {
        return [&member](Node& node) {
            member = engine::as<T>(&node);
            return member != nullptr;
        };
    }

    /// Cuts the first name off a list like "m_pTitle, m_pIcon".
    static std::string_view takeName(std::string_view& names);
    /// The pattern with the number in place of its "{}".
    static std::string numbered(std::string_view pattern, int number);

private:
    struct Member {
        std::string name;
        Receiver receiver;
        bool missing;
    };
    struct Tap {
        std::string name;
        engine::TapHandler handler;
    };

    std::vector<Member> m_members;
    std::vector<Tap> m_taps;
};

/// In a window's constructor: binds each `RefPtr` member to the layout's node of the same name.
#define QOR_BIND(...) bindListed(#__VA_ARGS__, LayoutBindings::Need::Required, __VA_ARGS__)
/// Likewise for members that the layout may lack; they then stay null.
#define QOR_BIND_OPTIONAL(...) bindListed(#__VA_ARGS__, LayoutBindings::Need::Optional, __VA_ARGS__)
/// In a window's constructor: binds up to 16 methods, each taking `()` or `(Node& sender)`, to the layout's taps
/// of the same names.
#define QOR_TAP(...) QOR_RESCAN(QOR_RESCAN4(QOR_RESCAN4(QOR_RESCAN4(QOR_TAP_EACH(__VA_ARGS__)))))

// The preprocessor has no loop: each rescan expands one more step of the recursion.
#define QOR_TAP_EACH(method, ...)                                                                                      \
    bindTapMethod(#method, &std::remove_pointer_t<decltype(this)>::method)                                             \
        __VA_OPT__(, QOR_TAP_NEXT QOR_CALL_LATER(__VA_ARGS__))
#define QOR_TAP_NEXT() QOR_TAP_EACH
#define QOR_CALL_LATER ()
#define QOR_RESCAN4(...) QOR_RESCAN(QOR_RESCAN(QOR_RESCAN(QOR_RESCAN(__VA_ARGS__))))
#define QOR_RESCAN(...) __VA_ARGS__
