#pragma once

// Programs of the Linux machine that the tests run on. Wine starts them too.

#include "platform/Socket.h"

#include <string>

/// Runs a shell command in the working directory, and gives its output and errors.
std::string RunShell(const std::string& command);

/// A real proxy on a free loopback port, for as long as this object lives. The command finds the port in $PORT.
class CRealProxy {
public:
    explicit CRealProxy(const std::string& command);
    ~CRealProxy();

    /// Writes a "proxy.cfg" for this proxy, with further lines for its section.
    void Configure(const std::string& type, const std::string& lines = "") const;

private:
    uint16_t m_nPort;
};

/// A well-formed NTLM challenge, in Base64.
constexpr const char* NTLM_CHALLENGE =
    "TlRMTVNTUAACAAAAAAAAADAAAAA1gohgMTIzNDU2NzgAAAAAAAAAAAoACgAwAAAAAgACAEQAAAAAAA==";

/// One that nothing listens on.
platform::stEndpoint DeadEndpoint();
