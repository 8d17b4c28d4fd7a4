#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>

/// Named events and notifications, delivered at once and in the order of listening. Main thread only.
namespace engine::events {

using Listener = std::function<void(const std::any& payload)>;

/// Keeps a listener listening; drop or reset it to stop.
using Subscription = std::shared_ptr<void>;

[[nodiscard]] Subscription listen(std::string_view name, Listener listener);
[[nodiscard]] Subscription listen(std::string_view name, std::function<void()> listener);

void dispatch(std::string_view name, const std::any& payload = {});

} // namespace engine::events
