#pragma once

#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionItem;
class QOR_WorldNodeFunction;

class QOR_FunctionWorld;

/// The world map: a row of feature nodes, and the picture, description and Enter button of the selected one.
class QOR_WorldLayerMain : public FeatureWindow<QOR_FunctionWorld> {
public:
    QOR_WorldLayerMain();
    ~QOR_WorldLayerMain() override;

    /// The feature on which the map opens: the one last looked at.
    static inline FunctionType m_nLastFunction = FunctionType::CheckCase;

    /// Selects that feature's node and brings it into view; false when there is none.
    bool direct(FunctionType type);

private:
    void onFinishedInitialize() override;
    void resetContaienr();
    /// -1 for a feature without a node.
    int getIndexByType(FunctionType type) const;
    void scrollIntoView(const Node& node);
    void onSelectFunction(const QOR_FunctionItem& item, QOR_WorldNodeFunction& node);
    void showFunctionDetail(const QOR_FunctionItem& item);
    void turn(int step);
    void onEnterClicked();
    void checkIsGuiding();

    RefList<QOR_WorldNodeFunction> m_nodes;
    RefPtr<QOR_WorldNodeFunction> m_selected;
    RefPtr<ScrollView> m_view;

    RefPtr<Button> m_pBtnEnterFunction;
    RefPtr<Label> m_pLabelTitle;
    RefPtr<Label> m_pLabelIntroduce;
    RefPtr<Label> m_pLabelStatus;
    RefPtr<Sprite> m_pSpriteCard;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Node> m_pNodeLeft;
    RefPtr<Node> m_pNodeRight;
};
