#include "platform/Ntlm.h"

namespace platform {

// NOLINTNEXTLINE(performance-unnecessary-value-param): the Windows side needs texts that it may write to
std::unique_ptr<INtlmClient> StartNtlm(std::string, std::string, std::string)
{
    return nullptr;
}

} // namespace platform
