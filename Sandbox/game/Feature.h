#pragma once

// Everything that a feature file needs.
#include "Sandbox/game/Session.h"
#include "Sandbox/net/Errors.h"
#include "Sandbox/net/Reader.h"
#include "Sandbox/world/Tables.h"

namespace sandbox {

/// How far the login must have got. A request that comes earlier is a sandbox error.
enum class Needs { Nothing, Account, Role };

/// Answers one request. It reads the whole payload: bytes missing or left over are a sandbox error.
struct Handler {
    MessageId id = 0;
    void (*handle)(Session& session, Reader& request) = nullptr;
    Needs needs = Needs::Role;
};

/// One feature of the game server. Defining a constant of this type at namespace scope is all it takes to add one.
struct Feature {
    /// Sets up a role that has just been made, new or veteran.
    void (*start)(Player& player) = nullptr;
    /// Features start in rising order: one that others build on takes a negative number.
    int order = 0;
    std::vector<Handler> handlers;

    struct Registration {
        explicit Registration(const Feature* feature);
    };
    Registration registration{this};

    /// Every feature of the program, in starting order.
    static std::vector<const Feature*> all();
};

} // namespace sandbox
