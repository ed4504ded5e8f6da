#pragma once
// Reading a driver command's arguments with a message for each thing wrong.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace onet::args {

using Json = nlohmann::json;

// The number under key, or nullopt with error set (missing, or not a number in range).
std::optional<double> Number(const Json& c, const char* key, double lo, double hi,
                             std::string& error);
// The same, but it must be a whole number.
std::optional<long long> Whole(const Json& c, const char* key, long long lo, long long hi,
                               std::string& error);
// A value itself as a whole number in [lo, hi], or nullopt: never wrapped into range.
std::optional<long long> WholeValue(const Json& v, long long lo, long long hi);
std::optional<std::string> Text(const Json& c, const char* key, std::string& error);

}  // namespace onet::args
