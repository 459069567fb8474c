// The updater's side of the hand-over. It leaves what it saw in "report.bin" in its working directory.

#include "platform/Files.h"
#include "platform/SharedMemory.h"
#include "platform/Time.h"

#include <atomic>

namespace {

constexpr size_t MEMORY_SIZE = 2278;
constexpr size_t INFO_OFFSET = 1038;
constexpr size_t INFO_SIZE = 1240;
constexpr int32_t STATE_READY = 2;
constexpr int32_t MAX_LOOKS = 2000;

} // namespace

int main(int argc, char** argv)
{
    const platform::CSharedMemory memory("BE4BDD87_8571_2231_5E93_4D20257E46E4", MEMORY_SIZE);
    if (!memory.Data())
        return 1;
    std::string report;
    for (int i = 1; i < argc; ++i)
        report += argv[i] + std::string(i + 1 < argc ? " " : "\n");

    const std::string info(reinterpret_cast<const char*>(memory.Data()) + INFO_OFFSET, INFO_SIZE);
    const std::atomic_ref state(*reinterpret_cast<int32_t*>(memory.Data()));
    report += std::to_string(state.exchange(STATE_READY)) + " 2 ";
    for (int32_t i = 0; i < MAX_LOOKS && state == STATE_READY; ++i)
        platform::SleepMs(10);
    return platform::WriteWholeFile("report.bin", report + std::to_string(state) + '\n' + info) ? 0 : 1;
}
