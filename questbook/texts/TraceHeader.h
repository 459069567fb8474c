#pragma once

#include "questbook/texts/GoalLines.h"

struct stNaviPath;

/// The top of the trace list. While the player is being led somewhere, it says so, and its tip says where.
class CTraceHeader {
public:
    explicit CTraceHeader(CQuestBook& book) : m_Book(book) {}

    /// Map 0 is the one that the player is on.
    void SetDestination(const stNaviPath& path, int32_t nMapId);
    /// Switching off forgets the destination.
    void Switch(bool bOn);
    bool IsOn() const { return m_bOn; }

    TextLines BuildLines() const;
    /// For the mouse resting on a link of those lines; empty for any other link.
    std::string TipOfLink(std::string_view key, std::string_view value) const;

private:
    std::string DescribeDestination(const stNaviPath& path, int32_t nMapId) const;
    std::string DescribeHunt(std::string_view target) const;

    CQuestBook& m_Book;
    bool m_bOn = false;
    std::string m_strTitle;
    std::string m_strBody;
};
