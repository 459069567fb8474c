#include "entrygate/net/HttpReply.h"

#include "kernel/Text.h"

#include <algorithm>
#include <charconv>

namespace {

using platform::CDeadline;
using platform::CSocket;

constexpr size_t MAX_HEAD_SIZE = 16 * 1024;
constexpr size_t MAX_BODY_SIZE = 1024 * 1024;

/// A byte at a time: what follows the last line may be the tunnel's.
bool AppendLine(CSocket& socket, std::string& text, CDeadline deadline)
{
    for (char character = 0; character != '\n'; text += character) {
        if (text.size() >= MAX_HEAD_SIZE || !socket.ReceiveExact(&character, 1, deadline))
            return false;
    }
    return true;
}

std::optional<size_t> ParseSize(std::string_view text, int nBase)
{
    size_t nSize = 0;
    const bool bParsed = std::from_chars(text.data(), text.data() + text.size(), nSize, nBase).ec == std::errc();
    return bParsed && nSize <= MAX_BODY_SIZE ? std::optional(nSize) : std::nullopt;
}

bool Skip(CSocket& socket, size_t nSize, CDeadline deadline)
{
    std::string dropped(nSize, '\0');
    return socket.ReceiveExact(dropped.data(), nSize, deadline);
}

bool SkipChunks(CSocket& socket, CDeadline deadline)
{
    // The deadline alone does not stop a peer that always has another chunk ready.
    for (size_t nTotal = 0; nTotal <= MAX_BODY_SIZE;) {
        std::string line;
        const std::optional<size_t> nSize = AppendLine(socket, line, deadline) ? ParseSize(line, 16) : std::nullopt;
        if (nSize == 0u)
            return ReceiveHttpHead(socket, deadline).has_value(); // the trailer ends as a head does
        if (!nSize || !Skip(socket, *nSize, deadline) || !AppendLine(socket, line, deadline))
            return false;
        nTotal += *nSize + line.size();
    }
    return false;
}

} // namespace

std::optional<std::string> ReceiveHttpHead(CSocket& socket, CDeadline deadline)
{
    std::string head;
    for (size_t nLineStart = 0; AppendLine(socket, head, deadline); nLineStart = head.size()) {
        if (TrimText(std::string_view(head).substr(nLineStart)).empty())
            return head;
    }
    return std::nullopt;
}

bool SkipHttpBody(CSocket& socket, std::string_view head, CDeadline deadline)
{
    if (EqualsNoCase(HttpField(head, "Transfer-Encoding:").value_or(""), "chunked"))
        return SkipChunks(socket, deadline);
    const std::optional<size_t> nSize = ParseSize(HttpField(head, "Content-Length:").value_or("0"), 10);
    return nSize && Skip(socket, *nSize, deadline);
}

int32_t HttpStatus(std::string_view reply)
{
    const size_t nSpace = reply.find(' ');
    if (nSpace == std::string_view::npos)
        return 0;
    reply.remove_prefix(nSpace + 1);
    return LeadingInt(reply.substr(0, reply.find_first_of(" \r\n")));
}

std::optional<std::string_view> HttpField(std::string_view head, std::string_view start)
{
    for (size_t nBreak = head.find('\n'); nBreak != std::string_view::npos; nBreak = head.find('\n')) {
        head.remove_prefix(nBreak + 1);
        const std::string_view line = head.substr(0, head.find('\n'));
        if (StartsWithNoCase(line, start))
            return TrimText(line.substr(start.size()));
    }
    return std::nullopt;
}
