#include "Sandbox/net/Reader.h"

namespace sandbox {

std::span<const u8> Reader::take(std::size_t count)
{
    if (count > remaining()) {
        m_ranShort = true;
        m_position = m_bytes.size();
        return {};
    }
    const auto taken = std::span(m_bytes).subspan(m_position, count);
    m_position += count;
    return taken;
}

u64 Reader::getInteger(std::size_t width)
{
    u64 value = 0;
    for (const u8 byte : take(width))
        value = value << 8 | byte;
    return value;
}

} // namespace sandbox
