/*
 * Appends integers to the payload highest byte first, so 0x0102 in two bytes becomes 01 02.
 */
#include "Sandbox/net/Writer.h"

namespace sandbox {

void Writer::putInteger(u64 value, std::size_t width)
{
    while (width-- > 0)
        m_bytes.push_back(static_cast<u8>(value >> (8 * width)));
}

void Writer::putString(std::string_view text)
{
    putInteger(text.size(), sizeof(u16));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

} // namespace sandbox
