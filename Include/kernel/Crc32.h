#pragma once

#include <cstddef>
#include <cstdint>

/// A CRC over the polynomial 0x04C11DB7, most significant bit first. The data is not padded, so its last four bytes
/// enter the result unmixed: this is not the CRC-32 of zip files.
class CCrc32 {
public:
    CCrc32();
    uint32_t Calc(const void* pData, size_t nLength) const;

private:
    static uint32_t m_CrcTable[256];
};

extern const CCrc32 g_Crc32;
