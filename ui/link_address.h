#pragma once

#include <string>

// The link site (scheme and host, a build setting) followed by path.
std::string LinkAddress(const char* path);
