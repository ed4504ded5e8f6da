/*
 * Matches the system's language tags against the shipped codes. SystemLanguage picks one
 * environment variable, FirstShippedLanguage splits its value at commas, and LanguageForLocale
 * judges each tag, an empty answer meaning that the next one is tried.
 */
#include "game/text/Languages.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace onet {
namespace {
std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

const std::vector<std::string>& LanguageCodes() {
    static const std::vector<std::string> codes = {"en", "es", "pt-BR", "fr", "de",
                                                   "id", "vi", "tr",    "ru"};
    return codes;
}

std::string LanguageList() {
    std::string list;
    for (const std::string& code : LanguageCodes()) list += (list.empty() ? "" : ", ") + code;
    return list;
}

bool IsLanguageCode(const std::string& code) {
    const auto& codes = LanguageCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string LanguageForLocale(const std::string& locale) {
    // "pt_BR.UTF-8@euro" → "pt"; the region does not matter while one variant ships.
    std::string language = Lower(locale.substr(0, locale.find_first_of("_-.@")));
    // Indonesian's old code, still in some locales.
    if (language == "in") language = "id";
    // Only the part before the hyphen is compared, so "PT_br" becomes "pt" and returns "pt-BR".
    for (const std::string& code : LanguageCodes())
        if (Lower(code.substr(0, code.find('-'))) == language) return code;
    return {};
}

std::string FirstShippedLanguage(const std::string& tags) {
    std::size_t from = 0;
    // The last tag ends at tags.size(), which puts from one past it and stops the loop: "xx,yy"
    // gives 0, 3, then 6.
    while (from <= tags.size()) {
        std::size_t comma = std::min(tags.find(',', from), tags.size());
        std::string tag = tags.substr(from, comma - from);
        tag.erase(0, tag.find_first_not_of(' '));
        if (std::string code = LanguageForLocale(tag); !code.empty()) return code;
        from = comma + 1;
    }
    return "en";
}

std::string SystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides alone: LC_ALL=ja with LANG=de gives "en".
        if (value && *value) return FirstShippedLanguage(value);
    }
    return "en";
}

}  // namespace onet
