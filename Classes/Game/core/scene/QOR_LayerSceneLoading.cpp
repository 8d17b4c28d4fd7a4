#include "Game/core/scene/QOR_LayerSceneLoading.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/loader/QOR_DataCenter.h"

QOR_LayerSceneLoading::QOR_LayerSceneLoading() : QOR_MsgWindow("res/main_layer_loading.ccbi")
{
    QOR_BIND(m_pLoadingText);
}

RefPtr<engine::Scene> QOR_LayerSceneLoading::scene()
{
    const auto scene = make<engine::Scene>();
    scene->emplaceChild<QOR_LayerSceneLoading>();
    return scene;
}

namespace {

/// A reply that never comes would otherwise hold the player here for good.
constexpr float kSecondsBeforeAskingAgain = 30;

} // namespace

void QOR_LayerSceneLoading::onFinishedInitialize()
{
    run(act::call([this] { load(); }));
}

void QOR_LayerSceneLoading::load()
{
    instance<QOR_DataCenter>().onLoading();
    // Goes with the scene, which the loaded data replaces.
    runAfter(kSecondsBeforeAskingAgain, [this] { load(); });
}
