/*
 * Runs the defeat window: its proxy fills it on reset, and its buttons leave, call the once-more
 * callback or lead to a feature that makes the player stronger. The last way goes through the main
 * scene and doesn't call the leave callback.
 */
#include "Game/battle/result/QOR_ResultLayerLose.h"

#include "Game/battle/result/QOR_ResultLayerProxy.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

QOR_ResultLayerLose::QOR_ResultLayerLose() : ResultWindow("res/result_layer_lose.ccbi", "m_pNodeReward{}")
{
    QOR_BIND(m_pNodeUpdate, m_pBtnCenter, m_pBtnOnceMore, m_pBtnRight);
    QOR_TAP(onOnceMoreClicked);
    for (const char* handler : {"onCenterClicked", "onRightClicked"})
        bindTap(handler, [this] { leave(); });
    for (const char* handler : {"onClick1", "onClick2"})
        bindTap(handler, [this] { improve(FunctionType::StoreHouseEquip); });
    for (const char* handler : {"onClick3", "onClick4"})
        bindTap(handler, [this] { improve(FunctionType::Partner); });
}

void QOR_ResultLayerLose::onFinishedInitialize()
{
    // The hints for getting stronger are hidden during the arena tutorial.
    m_pNodeUpdate->setVisible(!instance<QOR_TutorialManager>().isPvpTutorial());
}

void QOR_ResultLayerLose::onResetWnd()
{
    if (proxy())
        proxy()->onLoseRefresh(*this);
}

void QOR_ResultLayerLose::showOnceMoreButton()
{
    // The centre button gives way to the pair, whose right button leaves just as it did.
    m_pBtnCenter->setVisible(false);
    m_pBtnOnceMore->setVisible(true);
    m_pBtnRight->setVisible(true);
}

void QOR_ResultLayerLose::onOnceMoreClicked()
{
    if (m_onOnceMore)
        m_onOnceMore();
}

void QOR_ResultLayerLose::improve(FunctionType feature)
{
    QOR_SceneMain* main = QOR_SceneMain::getCurrentInstance();
    // Only the first tap counts, so a quick second one can't pop another scene. Without a main
    // scene the flag stays unset.
    if (!main || std::exchange(m_improving, true))
        return;
    // Pops only when another scene runs on top, so the main scene itself is never removed here.
    if (engine::scenes::running() != main)
        engine::scenes::pop();
    main->setPendingFunction(feature);
}
