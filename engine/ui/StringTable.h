#pragma once
// The texts a player reads, keyed by name, in every language the game ships. One file holds
// them all: {"languages": ["en", …], "texts": {"home.play": {"en": "PLAY", …}, …}}; every key
// has a non-empty text in every language, the first language is the one to fall back on.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class StringTable {
public:
    // The table in `path`; nullopt with `error` naming the file, key and language at fault.
    static std::optional<StringTable> Read(const std::string& path, std::string& error);
    // The same, from the file's contents; `where` names it in errors.
    static std::optional<StringTable> Parse(const std::string& json, const std::string& where,
                                            std::string& error);

    const std::vector<std::string>& Languages() const { return languages_; }
    bool HasLanguage(const std::string& code) const;
    bool Has(const std::string& key) const { return texts_.count(key) > 0; }
    // The key's text in `language`; null for an unknown key or language.
    const std::string* Find(const std::string& key, const std::string& language) const;
    // Every key, in order.
    std::vector<std::string> Keys() const;

private:
    std::vector<std::string> languages_;
    std::map<std::string, std::map<std::string, std::string>> texts_;
};

}  // namespace engine
