#include "Sandbox/game/Feature.h"

#include <algorithm>

namespace sandbox {
namespace {

std::vector<const Feature*>& registered()
{
    static std::vector<const Feature*> features;
    return features;
}

} // namespace

Feature::Registration::Registration(const Feature* feature)
{
    registered().push_back(feature);
}

std::vector<const Feature*> Feature::all()
{
    auto features = registered();
    std::ranges::stable_sort(features, {}, &Feature::order);
    return features;
}

} // namespace sandbox
