#pragma once
// Reading a data file whole. Only regular files are read: a pipe would block the
// reader for ever and a folder is no file, so both are refused with what was found.
#include <string>

namespace engine {

// Reads the regular file at path into text; returns "" on success, else why not
// ("not found or not readable", "is a folder, not a file", ...), without the path.
std::string ReadRegularFile(const std::string& path, std::string& text);

}  // namespace engine
