// Runs the programs that the asset builder relies on, without a shell.
#pragma once

#include <string>
#include <vector>

#include "assets/Files.h"

namespace kobumi::assets {

// Runs the command (a program on the PATH and its arguments) in the folder and returns all that it
// printed, on both streams. Throws unless it exits with 0; the reason holds the program's name and
// its output but never the arguments, which may be secret.
std::string runProgram(const std::vector<std::string>& command, const fs::path& folder = ".");

}  // namespace kobumi::assets
