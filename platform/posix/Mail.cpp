#include "platform/Mail.h"

namespace platform {

bool IsSimpleMapiConfigured()
{
    return false;
}

constinit decltype(OpenMailClient) OpenMailClient{[] { return std::unique_ptr<IMailClient>(); }};

} // namespace platform
