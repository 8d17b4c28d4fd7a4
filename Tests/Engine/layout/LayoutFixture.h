#pragma once

#include "Engine/layout/Layout.h"
#include "Engine/scene/Scenes.h"
#include "Tests/Support/stage/Stage.h"

#include <gmock/gmock.h>

#include <map>

/// Owns the layouts that it reads, and remembers what it was offered and asked for.
class LayoutFixture : public testing::Test, public engine::LayoutOwner {
protected:
    bool bindMember(std::string_view name, engine::Node& node) override
    {
        m_calls.emplace_back(name);
        m_members[std::string(name)] = &node;
        return true;
    }

    /// Reads the packed form of a layout and puts it on stage.
    engine::Layout show(std::string_view bytes)
    {
        const engine::Layout layout = engine::readLayoutBytes(bytes, this);
        m_stage.scene().addChild(layout.root);
        return layout;
    }

    engine::Node& node(const std::string& member) { return *m_members.at(member); }

    Stage m_stage;
    std::vector<std::string> m_calls;
    std::map<std::string, engine::Node*> m_members;
};
