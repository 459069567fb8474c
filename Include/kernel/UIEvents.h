#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The ids for IGameUI::FireUIEvent: `UIE_` and the event's name in the scripts.
enum UIEventId : int32_t {
#define UI_EVENT(id, name) UIE_##name = (id),
#define UI_EVENT_AGAIN(id, name)
#include "kernel/UIEventList.inc"
#undef UI_EVENT
#undef UI_EVENT_AGAIN
};

struct stUIEventEntry {
    int32_t nId;
    std::string strName;
};

/// Every event with its name, in the order of the list.
extern const std::array<stUIEventEntry, 613> g_UIEventTable;

/// The colour codes of UI text that the libraries share.
extern const std::array<const char*, 8> g_MarkupText;
