#pragma once
// Private to engine/store: the folder around the store's file and the names in it.
#include <string>

namespace engine {

// The store's file inside dataDir.
std::string StoreFilePathIn(const std::string& dataDir);
// Creates dataDir with its parents and checks it can be written; false with problem filled in.
bool PrepareDataDir(const std::string& dataDir, std::string& problem);
// An unused name beside path for a damaged store: "<path>.broken-YYYYMMDD-HHMMSS".
std::string BrokenFileName(const std::string& path);
// Renames path, and its write-ahead log, to broken; false with problem filled in.
bool MoveAside(const std::string& path, const std::string& broken, std::string& problem);

}  // namespace engine
