#pragma once

// What the client and the local download process say to each other. On the wire a packet is its head and nLength bytes.

#include <cstddef>
#include <cstdint>
#include <cstring>

enum EPacketId : int32_t {
    PACKET_KEEP_ALIVE = 9527,
    PACKET_PACKAGE_LIST = 9528,
    PACKET_PACKAGE = 9529,    ///< a request one way, a report the other
    PACKET_CONNECTION = 9530, ///< from the worker to the host's thread; never on the wire
};

constexpr int32_t MAX_LISTED_PACKAGES = 1024;

struct stPacketHead {
    int32_t nId;
    uint32_t nLength;
};

template <size_t Room>
struct TPacket {
    stPacketHead head;
    uint8_t abPayload[Room]; ///< zeros beyond the length

    template <class TPayload>
    static TPacket Of(EPacketId eId, const TPayload& payload)
    {
        static_assert(sizeof(payload) <= Room);
        TPacket packet{{eId, sizeof(payload)}, {}};
        std::memcpy(packet.abPayload, &payload, sizeof(payload));
        return packet;
    }
};

using stClient2ResDlPkg = TPacket<4104>;
using stResDl2ClientPkg = TPacket<528>;

struct stKeepAlivePacket {
    uint32_t dwTick;
    int32_t nRoundTripMs; ///< to the game server: the process slows down when it grows
};

struct stPackageListPacket {
    int32_t reserved;
    int32_t nCount;
    int32_t anPackages[MAX_LISTED_PACKAGES];
};
static_assert(sizeof(stPackageListPacket) == 4104);

struct stPackageRequest {
    int32_t nPackage;
    char szGameDirectory[260];
};

enum EReportKind : int32_t { REPORT_PROGRESS = 1, REPORT_FINISHED = 2, REPORT_TEXT = 3, REPORT_PAUSE = 4 };

struct stPackageReport {
    static constexpr int32_t UNCHANGED = -1;

    int32_t nPackage;
    int32_t nKind;
    int32_t nProgress; ///< of 10000
    int32_t nSpeed;
    char szText[511];
    char cTerminator;
};
static_assert(sizeof(stPackageReport) == 528);

struct stConnectionReport {
    uint32_t dwTick; ///< 0: the attempt failed
};
