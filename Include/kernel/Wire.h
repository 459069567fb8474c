#pragma once

#include "kernel/Text.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

// Reading and filling packed records, whose counts may lie and whose texts may lack a terminator.

/// The first `count` elements of a record's array, clamped to the array. Bytes and packed structs come as a
/// `std::span`; wider integers, which may lie at any address, as a TUnalignedSpan of their values.
/// It is a macro because handing a function a reference to a misaligned array is already undefined.
#define Counted(array, count) wire::CountedElements<std::remove_cvref_t<decltype(array)>>((array), (count))

/// The text of a field, up to its terminator or to the field's end.
template <size_t Size>
constexpr std::string_view TextOf(const char (&szField)[Size])
{
    return {szField, std::find(szField, szField + Size, '\0')};
}

/// The same for a field with a length of its own, which is clamped.
template <size_t Size>
constexpr std::string_view TextOf(const char (&szField)[Size], std::integral auto nLength)
{
    return TextOf(szField).substr(0, std::cmp_less(nLength, 0) ? 0 : static_cast<size_t>(nLength));
}

/// Stores as many whole characters as fit before a terminator, and zeroes the rest of the field so that no older bytes
/// travel with it. Returns the length stored.
inline size_t CopyText(char* pField, size_t nSize, std::string_view text)
{
    if (nSize == 0)
        return 0;
    text = ClipText(text, nSize - 1);
    std::char_traits<char>::move(pField, text.data(), text.size());
    std::fill(pField + text.size(), pField + nSize, '\0');
    return text.size();
}

template <size_t Size>
size_t CopyText(char (&szField)[Size], std::string_view text)
{
    return CopyText(szField, Size, text);
}

/// A value at any address, in the machine's byte order: little-endian, as in every message body and table.
template <class T>
T ReadLE(const void* pBytes)
{
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memcpy(&value, pBytes, sizeof(T));
    return value;
}

template <class T>
void WriteLE(void* pBytes, T value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(pBytes, &value, sizeof(T));
}

/// An integer at any address, in network order.
template <std::integral T>
T ReadBE(const void* pBytes)
{
    uint8_t aSwapped[sizeof(T)];
    const auto* pFirst = static_cast<const uint8_t*>(pBytes);
    std::reverse_copy(pFirst, pFirst + sizeof(T), aSwapped);
    return ReadLE<T>(aSwapped);
}

template <std::integral T>
void WriteBE(void* pBytes, T nValue)
{
    WriteLE(pBytes, ReadBE<T>(&nValue));
}

/// A read-only run of values at any address. Its elements are copies, so no reference to one is ever misaligned.
template <class T>
class TUnalignedSpan {
public:
    struct iterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = ptrdiff_t;
        using pointer = void;
        using reference = T;

        T operator*() const { return ReadLE<T>(pBytes); }
        iterator& operator++()
        {
            pBytes += sizeof(T);
            return *this;
        }
        iterator operator++(int) { return {std::exchange(pBytes, pBytes + sizeof(T))}; }
        bool operator==(const iterator&) const = default;

        const uint8_t* pBytes = nullptr;
    };
    using const_iterator = iterator;
    using value_type = T;

    TUnalignedSpan(const void* pFirst, size_t nCount) : m_pBytes(static_cast<const uint8_t*>(pFirst)), m_nCount(nCount)
    {
    }

    size_t size() const { return m_nCount; }
    bool empty() const { return m_nCount == 0; }
    iterator begin() const { return {m_pBytes}; }
    iterator end() const { return {m_pBytes + m_nCount * sizeof(T)}; }
    T operator[](size_t nIndex) const { return ReadLE<T>(m_pBytes + nIndex * sizeof(T)); }

private:
    const uint8_t* m_pBytes;
    size_t m_nCount;
};

namespace wire {

template <class Array>
auto CountedElements(const void* pFirst, std::integral auto nCount)
{
    static_assert(std::is_bounded_array_v<Array>, "Counted needs an array to clamp the count to");
    using Element = std::remove_extent_t<Array>;
    constexpr size_t CAPACITY = std::extent_v<Array>;

    const size_t nClamped = nCount > 0 ? static_cast<size_t>(std::min<uint64_t>(nCount, CAPACITY)) : 0;
    if constexpr (alignof(Element) == 1)
        return std::span<const Element>(static_cast<const Element*>(pFirst), nClamped);
    else
        return TUnalignedSpan<Element>(pFirst, nClamped);
}

} // namespace wire
