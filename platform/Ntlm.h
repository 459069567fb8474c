#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The client's side of one NTLM exchange, by the system's security provider.
struct INtlmClient {
    virtual ~INtlmClient() = default;
    /// The negotiate token for an empty challenge, then the answer to the server's challenge.
    virtual std::optional<std::string> NextToken(std::string_view challenge) = 0;
};

/// Null when the provider is not available, as on Linux.
std::unique_ptr<INtlmClient> StartNtlm(std::string user, std::string domain, std::string password);

} // namespace platform
