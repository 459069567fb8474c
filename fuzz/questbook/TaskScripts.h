#pragma once

#include "fuzz/support/FuzzInput.h"

/// A task's own script, written by the input: handlers for the task's events and code that runs as it loads. They call
/// the named Lua functions with values from the input, or are the input's bytes as they are.
std::string TaskScriptFrom(CFuzzInput& input, const std::vector<std::string>& vecFunctionNames);
