/*
 * Takes one argument out of a command and hands back a checked value or nullopt. Number, Whole and
 * Text also fill error with a message naming the key and leave it alone on success. Whole builds
 * on Number, while WholeValue takes a bare value and gives no message.
 */
#include "app/ScriptArgs.h"

#include <cmath>
#include <cstdio>

namespace onet::args {
namespace {
// 5, 0.5, 86400: as short as the number allows.
std::string Plain(double v) {
    // Ten digits print 2147483647 in full, where the default six would give 2.14748e+09.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}
}  // namespace

std::optional<double> Number(const Json& c, const char* key, double lo, double hi,
                             std::string& error) {
    if (!c.contains(key)) {
        error = std::string("missing \"") + key + "\"";
        return std::nullopt;
    }
    const Json& v = c[key];
    if (!v.is_number()) {
        error = std::string("\"") + key + "\" must be a number";
        return std::nullopt;
    }
    double d = v.get<double>();
    if (!std::isfinite(d) || d < lo || d > hi) {
        error = std::string("\"") + key + "\" must be between " + Plain(lo) + " and " + Plain(hi);
        return std::nullopt;
    }
    return d;
}

std::optional<long long> Whole(const Json& c, const char* key, long long lo, long long hi,
                               std::string& error) {
    // Presence, type and range are settled first: for 0 to 8, 9.5 gets the range message and 2.5
    // the whole-number one.
    auto d = Number(c, key, static_cast<double>(lo), static_cast<double>(hi), error);
    if (!d) return std::nullopt;
    if (*d != std::floor(*d)) {
        error = std::string("\"") + key + "\" must be a whole number";
        return std::nullopt;
    }
    return static_cast<long long>(*d);
}

std::optional<long long> WholeValue(const Json& v, long long lo, long long hi) {
    // The library counts unsigned values as integers too, so they are handled first:
    // 18446744073709551615 read as long long would become -1.
    if (v.is_number_unsigned()) {
        auto u = v.get<unsigned long long>();
        if (hi < 0 || u > static_cast<unsigned long long>(hi) || static_cast<long long>(u) < lo)
            return std::nullopt;
        return static_cast<long long>(u);
    }
    if (!v.is_number_integer()) return std::nullopt;
    auto n = v.get<long long>();
    if (n < lo || n > hi) return std::nullopt;
    return n;
}

std::optional<std::string> Text(const Json& c, const char* key, std::string& error) {
    if (!c.contains(key) || !c[key].is_string()) {
        error = std::string("\"") + key + "\" must be a text";
        return std::nullopt;
    }
    return c[key].get<std::string>();
}

}  // namespace onet::args
