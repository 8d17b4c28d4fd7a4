#pragma once

#include "Game/core/Types.h"

#include <concepts>
#include <cstddef>
#include <span>
#include <type_traits>

class QOR_MsgBuffer;

/// A field that travels as a big-endian number in the width of its type.
template <class T>
concept WireScalar = std::integral<T> || std::is_enum_v<T>;

template <class T>
concept WireRecord = requires(T& record, QOR_MsgBuffer& buffer)
{
    record.readMsgBuffer(buffer);
};

/// How a list holds its elements: counted records by reference, anything else by value.
template <class T>
using WireList = std::conditional_t<std::derived_from<T, engine::Ref>, RefList<T>, std::vector<T>>;

/// The bytes of one message, with a read position. Numbers are big-endian; strings and lists follow their 16-bit
/// count. A read that finds too few bytes leaves its destination as it was.
class QOR_MsgBuffer {
public:
    QOR_MsgBuffer() = default;
    explicit QOR_MsgBuffer(std::vector<u8> bytes);

    const std::vector<u8>& bytes() const { return m_bytes; }
    std::size_t remaining() const;

    /// Compares the bytes, not the read positions.
    bool operator==(const QOR_MsgBuffer& other) const;

    /// Reads numbers, flags, enums, strings, records (plain or in a `RefPtr`) and vectors of these, up to the first
    /// that is missing. True when all were there.
    template <class... Fields>
    bool readFields(Fields&... fields)
    {
        return (readField(fields) && ...);
    }

    /// The next field; 0 or empty when it is missing.
    template <class T>
    T next()
    {
        T value{};
        readField(value);
        return value;
    }

    /// Reads a count of type `Count` and calls `readElement` that often, or until the data ends.
    template <class Count = u16, class ReadElement>
    void forEach(ReadElement&& readElement)
    {
        const int shortBefore = m_shortReads;
        for (Count left = next<Count>(); left > 0 && m_shortReads == shortBefore && require(1); --left)
            readElement();
    }

    /// A counted list: `readList<QOR_RewardData>()`, or `readList<u32, u8>()` after an 8-bit count.
    template <class T, class Count = u16>
    WireList<T> readList()
    {
        WireList<T> list;
        readElements<Count>(list);
        return list;
    }

    bool readU8(u8& value) { return readField(value); }
    bool readU16(u16& value) { return readField(value); }
    bool readU32(u32& value) { return readField(value); }
    bool readU64(u64& value) { return readField(value); }
    /// Unlike `readFields`, gives false and keeps `text` when the string on the wire is empty.
    bool readString(std::string& text);
    /// Raw bytes, without a count.
    bool read(std::span<u8> destination);

    /// Passes over numbers of the given types: `skip<u8, u32>()`. After skipping past the end every read fails.
    template <WireScalar... Fields>
    void skip()
    {
        skipByte((sizeof(Fields) + ...));
    }
    void skipByte(std::size_t count);
    void backSkipByte(std::size_t count);

    /// Appends numbers, flags, enums, strings, and vectors of these as counted lists.
    template <class... Fields>
    void writeFields(const Fields&... fields)
    {
        (writeField(fields), ...);
    }

    void writeU8(u8 value) { writeField(value); }
    void writeU16(u16 value) { writeField(value); }
    void writeU32(u32 value) { writeField(value); }
    void writeU64(u64 value) { writeField(value); }
    void write(std::string_view text);

    /// Leaves room for the frame length, which `writeEnd` fills in.
    void writeBegin();
    void writeEnd();

private:
    bool require(std::size_t count);
    bool readNumber(u64& value, std::size_t width);
    void writeNumber(u64 value, std::size_t width);

    template <WireScalar T>
    bool readField(T& field)
    {
        u64 value = 0;
        if (!readNumber(value, sizeof(T)))
            return false;
        field = static_cast<T>(value);
        return true;
    }
    bool readField(std::string& field);
    template <WireRecord T>
    bool readField(T& record)
    {
        const int shortBefore = m_shortReads;
        record.readMsgBuffer(*this);
        return m_shortReads == shortBefore;
    }
    template <class T>
    bool readField(RefPtr<T>& record)
    {
        record = make<T>();
        return readField(*record);
    }
    template <class T>
    bool readField(std::vector<T>& list)
    {
        list.clear();
        return readElements<u16>(list);
    }

    // A record that is cut short stays in the list, with its missing tail at the defaults.
    template <class Count, class T>
    bool readElements(std::vector<T>& list)
    {
        const int shortBefore = m_shortReads;
        forEach<Count>([&] {
            T element{};
            if (readField(element) || !(WireScalar<T> || std::same_as<T, std::string>))
                list.push_back(std::move(element));
        });
        return m_shortReads == shortBefore;
    }

    template <WireScalar T>
    void writeField(T field)
    {
        writeNumber(static_cast<u64>(field), sizeof(T));
    }
    void writeField(std::string_view field) { write(field); }
    template <class T>
    void writeField(const std::vector<T>& list)
    {
        writeU16(u16(list.size()));
        for (const T& element : list)
            writeField(element);
    }

    std::vector<u8> m_bytes;
    std::size_t m_position = 0;
    int m_shortReads = 0;
};
