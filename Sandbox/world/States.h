#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

namespace sandbox {

/// What the features keep about an `Owner`: one value per type, made on first use.
template <class Owner>
class States {
public:
    /// A state with a constructor that takes the owner is made with it, and may ask for other states there.
    template <class State>
    State& get(Owner& owner)
    {
        auto& slot = m_states[typeid(State)];
        if (!slot) {
            if constexpr (!std::is_aggregate_v<State> && std::is_constructible_v<State, Owner&>)
                slot = std::make_shared<State>(owner);
            else
                slot = std::make_shared<State>();
        }
        return *static_cast<State*>(slot.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> m_states;
};

} // namespace sandbox
