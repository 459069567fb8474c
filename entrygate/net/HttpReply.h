#pragma once

#include "platform/Socket.h"

#include <optional>
#include <string>
#include <string_view>

/// The status line and the header fields, read up to the empty line and not a byte further.
std::optional<std::string> ReceiveHttpHead(platform::CSocket& socket, platform::CDeadline deadline);

/// Reads and drops the body that the head announces, by length or in chunks, so that the next reply can be read.
bool SkipHttpBody(platform::CSocket& socket, std::string_view head, platform::CDeadline deadline);

/// The number after the first space; 0 when there is none.
int32_t HttpStatus(std::string_view reply);

/// What follows `start` on the first header line that begins with it, whatever its case.
std::optional<std::string_view> HttpField(std::string_view head, std::string_view start);
