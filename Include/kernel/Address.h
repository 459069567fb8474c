#pragma once

#include <cstddef>
#include <cstdint>

/// Chooses from a list of the form "host[:port]|address1[|address2]". Of two addresses it takes the one that the host
/// name resolves to, which can take a while, or else either. The port is set only when the list has one.
/// False, with nothing changed, for a text that is no such list.
bool SelectServerAddress(const char* pszList, char* pOutput, size_t nOutputSize, int32_t* pPort);

/// The host of "[tcp://]host[:port]"; empty when the output is too small for it.
void GetHostFromUrl(const char* pszUrl, char* pOutput, size_t nOutputSize);
