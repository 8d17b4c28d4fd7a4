/*
 * Reads and writes the primitive fields on which the header's templates build records and lists.
 * Reads check their size through require, which counts each failure in m_shortReads; the templates
 * compare that count before and after to learn whether anything inside a nested read was missing.
 */
#include "Game/core/net/QOR_MsgBuffer.h"

#include <algorithm>

QOR_MsgBuffer::QOR_MsgBuffer(std::vector<u8> bytes) : m_bytes(std::move(bytes)) {}

// skipByte can move the position past the end. The clamp then gives 0, where a plain unsigned
// subtraction would wrap to a huge number.
std::size_t QOR_MsgBuffer::remaining() const
{
    return m_bytes.size() - std::min(m_position, m_bytes.size());
}

bool QOR_MsgBuffer::operator==(const QOR_MsgBuffer& other) const
{
    return m_bytes == other.m_bytes;
}

bool QOR_MsgBuffer::require(std::size_t count)
{
    if (remaining() >= count)
        return true;
    ++m_shortReads;
    return false;
}

// The check comes first, so a short read consumes nothing. The bytes 1 and 2 give 1 * 256 + 2 =
// 258.
bool QOR_MsgBuffer::readNumber(u64& value, std::size_t width)
{
    if (!require(width))
        return false;
    value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value = value << 8 | m_bytes[m_position++];
    return true;
}

bool QOR_MsgBuffer::readField(std::string& field)
{
    u16 length = 0;
    if (!readU16(length))
        return false;
    field.clear();
    if (!require(length))
        return false;
    field.assign(m_bytes.data() + m_position, m_bytes.data() + m_position + length);
    m_position += length;
    return true;
}

// An empty string is still consumed, so the next read starts at the field behind it.
bool QOR_MsgBuffer::readString(std::string& text)
{
    std::string received = next<std::string>();
    if (received.empty())
        return false;
    text = std::move(received);
    return true;
}

bool QOR_MsgBuffer::read(std::span<u8> destination)
{
    if (!require(destination.size()))
        return false;
    for (u8& byte : destination)
        byte = m_bytes[m_position++];
    return true;
}

void QOR_MsgBuffer::skipByte(std::size_t count)
{
    m_position += count;
}

// Stops at the start: going back 5 from position 3 gives 0.
void QOR_MsgBuffer::backSkipByte(std::size_t count)
{
    m_position -= std::min(count, m_position);
}

// Highest byte first: 258 in a width of 2 appends 1, then 2.
void QOR_MsgBuffer::writeNumber(u64 value, std::size_t width)
{
    while (width-- > 0)
        m_bytes.push_back(u8(value >> 8 * width));
}

void QOR_MsgBuffer::write(std::string_view text)
{
    writeU16(u16(text.size()));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

void QOR_MsgBuffer::writeBegin()
{
    writeU16(0);
}

// Overwrites the first two bytes, so writeBegin must have come before all other writes. The length
// includes these two bytes: a frame of 300 stores 1 and 44.
void QOR_MsgBuffer::writeEnd()
{
    m_bytes[0] = u8(m_bytes.size() >> 8);
    m_bytes[1] = u8(m_bytes.size());
}
