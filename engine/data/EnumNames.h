#pragma once
// Enumerations readable from files provide, next to their definition,
//   const std::vector<std::string>& EnumNames(E*);
// listing the value names in order of their numbers.
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E* e) {
    { EnumNames(e) } -> std::convertible_to<const std::vector<std::string>&>;
};

// The value's name, or "?" for a number with no name.
template <class E>
const std::string& EnumName(E value) {
    static const std::string unknown = "?";
    auto& names = EnumNames(static_cast<E*>(nullptr));
    auto i = static_cast<size_t>(value);
    return i < names.size() ? names[i] : unknown;
}

}  // namespace engine
