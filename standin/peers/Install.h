#pragma once

// Laying out a game folder in the working directory, from the stand-ins beside the running program.

#include <optional>
#include <string>

/// The name has no extension. The folder is made when it is missing. Both throw when the binary was not built.
void InstallProgram(const std::string& name, const std::string& folder);
void InstallLibrary(const std::string& name, const std::string& folder);

/// The content of a file that another process is about to leave, by the real clock.
std::optional<std::string> AwaitFile(const std::string& path);
