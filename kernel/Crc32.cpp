#include "kernel/Crc32.h"

#include <iterator>

uint32_t CCrc32::m_CrcTable[256];
const CCrc32 g_Crc32;

CCrc32::CCrc32()
{
    constexpr uint32_t POLYNOMIAL = 0x04C11DB7;
    for (uint32_t nByte = 0; nByte < std::size(m_CrcTable); ++nByte) {
        uint32_t nCrc = nByte << 24;
        for (int nBit = 0; nBit < 8; ++nBit)
            nCrc = (nCrc << 1) ^ (nCrc >> 31 ? POLYNOMIAL : 0);
        m_CrcTable[nByte] = nCrc;
    }
}

uint32_t CCrc32::Calc(const void* pData, size_t nLength) const
{
    const auto* pBytes = static_cast<const uint8_t*>(pData);
    uint32_t nRegister = 0;
    for (size_t i = 0; i < sizeof(nRegister); ++i)
        nRegister = nRegister << 8 | (i < nLength ? pBytes[i] : 0);
    nRegister = ~nRegister;
    for (size_t i = sizeof(nRegister); i < nLength; ++i)
        nRegister = (nRegister << 8 | pBytes[i]) ^ m_CrcTable[nRegister >> 24];
    return ~nRegister;
}
