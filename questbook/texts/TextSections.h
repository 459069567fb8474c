#pragma once

// A dialog text is a run of numbered sections: "[1D]a page[/1D][1A]its button[/1A][2D]the next page[/2D]...".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ESectionKind { Page, Label };

/// Both point into the text.
struct stTextSection {
    std::string_view page;
    std::optional<std::string_view> label;
};

struct stTextSections {
    std::string_view firstPage;             ///< also when no section has a label
    std::vector<stTextSection> vecSections; ///< up to the last one that has a label
};

/// Nothing when either marker is missing.
std::optional<std::string_view> GetTextSection(int nNumber, std::string_view text, ESectionKind eKind);

/// Reads the sections from 1 until a page is missing, ten at most.
stTextSections SplitTextSections(std::string_view text);

/// The other sections, numbered from 1.
std::string DropFirstSection(std::string_view text);

/// The head, which is a section 1, and then the text's sections numbered one higher.
std::string PrependSections(std::string_view head, std::string_view text);
