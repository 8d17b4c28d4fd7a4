#pragma once

#include "Game/core/Types.h"
#include "Game/core/config/QOR_NativeData.h"

#include <map>

/// The background pictures of the battles that have no stage to name one, by type.
class QOR_GlobalPicData : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override;

    /// Empty for an unknown type.
    std::string getBGPathByType(u8 type) const;

private:
    std::map<u8, std::string> m_paths;
};
