#pragma once

#include <cstdint>
#include <memory>

/// A queue of bytes, or of packets with their length in front, for one thread. One byte always stays free, which tells
/// a full buffer from an empty one.
class CRingBuffer {
public:
    explicit CRingBuffer(int32_t nSize);

    void Reset() { m_BeginPos = m_EndPos = 0; }

    int32_t GetDataLen() const { return m_EndPos - m_BeginPos + (m_EndPos < m_BeginPos ? m_nSize : 0); }
    int32_t GetFreeLen() const { return m_nSize - 1 - GetDataLen(); }
    bool CanWrite(int32_t nLength) const { return GetFreeLen() >= nLength; }

    /// All or nothing: false when there is too little room or data.
    bool Write(const void* pData, int32_t nLength);
    bool WritePacket(const void* pData, int32_t nLength);
    bool Read(void* pDest, int32_t nLength);

    /// The packet's length; -1 when there is none, or when it is longer than `nMaxLength` and has been dropped.
    int32_t ReadPacket(void* pDest, int32_t nMaxLength);

private:
    int32_t Advanced(int32_t nPos, int32_t nLength) const;

    std::unique_ptr<uint8_t[]> m_pBuffer;
    int32_t m_nSize;
    int32_t m_BeginPos = 0;
    int32_t m_EndPos = 0;
};
