#include "kernel/RingBuffer.h"

#include "kernel/Log.h"

#include <algorithm>

namespace {

constexpr int32_t LENGTH_SIZE = sizeof(int32_t);

} // namespace

CRingBuffer::CRingBuffer(int32_t nSize) : m_nSize(std::max(nSize, 1))
{
    m_pBuffer = std::make_unique<uint8_t[]>(m_nSize);
}

int32_t CRingBuffer::Advanced(int32_t nPos, int32_t nLength) const
{
    return static_cast<int32_t>((int64_t{nPos} + nLength) % m_nSize);
}

bool CRingBuffer::Write(const void* pData, int32_t nLength)
{
    if (nLength < 0 || !CanWrite(nLength))
        return false;
    const auto* pBytes = static_cast<const uint8_t*>(pData);
    const int32_t nBeforeWrap = std::min(nLength, m_nSize - m_EndPos);
    std::copy_n(pBytes, nBeforeWrap, &m_pBuffer[m_EndPos]);
    std::copy_n(pBytes + nBeforeWrap, nLength - nBeforeWrap, &m_pBuffer[0]);
    m_EndPos = Advanced(m_EndPos, nLength);
    return true;
}

bool CRingBuffer::WritePacket(const void* pData, int32_t nLength)
{
    if (nLength < 0 || GetFreeLen() - LENGTH_SIZE < nLength)
        return false;
    return Write(&nLength, LENGTH_SIZE) && Write(pData, nLength);
}

bool CRingBuffer::Read(void* pDest, int32_t nLength)
{
    if (!Verify(nLength >= 0 && GetDataLen() >= nLength, "GetDataLen() >= datalen", "kernel", 231))
        return false;
    auto* pBytes = static_cast<uint8_t*>(pDest);
    const int32_t nBeforeWrap = std::min(nLength, m_nSize - m_BeginPos);
    const bool bWraps = nBeforeWrap < nLength;
    Verify(!bWraps || m_EndPos < m_BeginPos, "m_EndPos < m_BeginPos", "kernel", 234);
    std::copy_n(&m_pBuffer[m_BeginPos], nBeforeWrap, pBytes);
    std::copy_n(&m_pBuffer[0], nLength - nBeforeWrap, pBytes + nBeforeWrap);
    m_BeginPos = Advanced(m_BeginPos, nLength);
    Verify(!bWraps || m_BeginPos <= m_EndPos, "m_BeginPos <= m_EndPos", "kernel", 241);
    return true;
}

int32_t CRingBuffer::ReadPacket(void* pDest, int32_t nMaxLength)
{
    int32_t nLength = 0;
    if (GetDataLen() == 0 || !Read(&nLength, LENGTH_SIZE))
        return -1;
    if (Verify(nLength <= nMaxLength, "datalen <= maxdatalen", "kernel", 267) && Read(pDest, nLength))
        return nLength;
    m_BeginPos = Advanced(m_BeginPos, std::clamp(nLength, 0, GetDataLen()));
    return -1;
}
