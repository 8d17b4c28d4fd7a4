#pragma once

#include "Game/core/Ui.h"
#include "Game/core/function/QOR_FunctionManager.h"

/// A controller that a test puts in a feature's place. Its window is the label "Feature <type>".
template <class Entrance>
class SampleFeature : public QOR_Function {
public:
    explicit SampleFeature(FunctionType type) : QOR_Function(type) {}

    static SampleFeature& install(FunctionType type)
    {
        auto feature = std::make_unique<SampleFeature>(type);
        SampleFeature& installed = *feature;
        QOR_FunctionManager::getInstance()->deleteFunction(type);
        QOR_FunctionManager::getInstance()->pushFunction(std::move(feature));
        return installed;
    }

    RefPtr<Node> createMainWindow(const std::any&) override
    {
        const auto label = make<Label>("Feature " + std::to_string(int(getFunctionType())));
        label->setPosition({320, 480});
        return label;
    }
    RefPtr<Node> createEntrance() override { return makeWindow<Entrance>(); }
    bool getIsOpened() override { return open && QOR_Function::getIsOpened(); }
    bool checkList() override { return hasNews; }

    bool open = true;
    bool hasNews = false;
};
