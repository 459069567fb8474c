#pragma once

#include "standin/host/ScratchDirectory.h"

/// The build's bin/: this program, the libraries and the stand-in programs.
const std::filesystem::path& BinDirectory();

/// For main(), before the working directory changes.
void SetProgramPath(const char* szPath);
