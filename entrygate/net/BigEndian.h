#pragma once

#include "kernel/Wire.h"

#include <string>

/// A number in a wire record, stored with its highest byte first.
template <class T>
class TBigEndian {
public:
    TBigEndian() = default;
    TBigEndian(T nValue) { WriteBE(m_abBytes, nValue); }
    operator T() const { return ReadBE<T>(m_abBytes); }

private:
    uint8_t m_abBytes[sizeof(T)];
};

using BigEndian16 = TBigEndian<uint16_t>;
using BigEndian32 = TBigEndian<uint32_t>;

/// A wire record's bytes.
template <class T>
std::string WireBytes(const T& record)
{
    static_assert(std::has_unique_object_representations_v<T>, "padding would go out on the wire");
    return {reinterpret_cast<const char*>(&record), sizeof(record)};
}
