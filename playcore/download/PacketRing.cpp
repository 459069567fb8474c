#include "playcore/download/PacketRing.h"

#include "kernel/Guard.h"
#include "kernel/Settings.h"
#include "platform/Files.h"

void ReportRingUse(int32_t nCapacity, int32_t nMostHeld) noexcept
{
    Guarded([&] {
        if (IsMarkerPresent(SETTING_RING_STATISTICS_MARKER))
            platform::AppendToFile("ringbuf.txt", Format("buffersize = %d ; maxusesize = %d\n", nCapacity, nMostHeld));
    });
}
