#pragma once
// The languages the game ships, and which one a player gets: the one asked for on the
// command line, else the first of the system's (the desktop's locale, the browser's list)
// that the game has, else English.
#include <string>
#include <vector>

namespace onet {

// The codes, English first: the string table holds exactly these.
const std::vector<std::string>& LanguageCodes();
// "en, es, pt-BR, …", for messages.
std::string LanguageList();
bool IsLanguageCode(const std::string& code);
// The shipped language a locale or language tag names ("pt_BR.UTF-8", "de-AT", "es-419",
// "ru"), "" when none: a language with one shipped variant takes any region of it.
std::string LanguageForLocale(const std::string& locale);
// The first shipped language among tags apart by commas ("fr-CA,en-US"), else "en".
std::string FirstShippedLanguage(const std::string& tags);
// The desktop's: LC_ALL, then LC_MESSAGES, then LANG, the first one set (as the C library
// reads them); "en" when it names none the game ships.
std::string SystemLanguage();

}  // namespace onet
