#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct IChatMgr;

enum ERichFlag : uint32_t {
    RICH_BOLD = 1 << 0,
    RICH_LINK = 1 << 8,
    RICH_PARAGRAPH = 1 << 12,
    RICH_TAGGED = 1 << 16,
};

/// Chooses the default colour.
enum ERichMode : int32_t {
    RICH_MODE_ALERT = 0,
    RICH_MODE_BAR = 1,
    RICH_MODE_PLAIN = 2,
    RICH_MODE_CHAT = 3,
};

struct stRichSegment {
    std::string strText;
    uint32_t dwColour = 0;
    uint32_t dwFlags = 0;
    int32_t nId = 0; ///< of the link or the tagged region
};

using RichSegments = std::vector<stRichSegment>;

/// Turns a text with bracket mark-up and the UI's inline colour codes into coloured segments, a plain text, and a
/// display text that has the UI's own codes only. docs/lua-api.md describes the mark-up.
class CRichText {
public:
    static constexpr size_t MAX_LENGTH = 4096;

    /// The chat module, which may be null, converts picture references.
    explicit CRichText(IChatMgr* pChat) : m_pChat(pChat) {}
    virtual ~CRichText() = default;

    /// 0, and the earlier results stay, for a null or too long text; else 1.
    int32_t ParseRichText(const char* pszText, ERichMode eMode);

    const RichSegments& GetSegments() const { return m_vecSegments; }
    const std::string& GetPlainText() const { return m_strPlain; }
    const std::string& GetDisplayText() const { return m_strDisplay; }
    bool HasLink() const { return m_bHasLink; }

private:
    class CParser;

    IChatMgr* m_pChat;
    RichSegments m_vecSegments;
    bool m_bHasLink = false;
    std::string m_strPlain;
    std::string m_strDisplay;
};
