/*
 * Turns single JSON values into the engine's numbers, colours and template references, and writes
 * colours and object references back as JSON. The readers return false for a value they refuse;
 * ReadInt, ReadFloat and ReadTemplateRef also give a message, while ReadNumbers and ReadColor
 * leave the wording to their caller. ReadColor's list form rests on ReadNumbers, and that on
 * ReadFloat, so a colour's numbers obey the same range limit as a plain float.
 */
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/data/Schema.h"
#include "engine/data/TemplateLibrary.h"

namespace engine::codec {

bool ReadInt(const Json& j, int& out, std::string& e) {
    if (!j.is_number_integer()) return Fail(e, "a whole number", j);
    // The test is made in the 64-bit type that holds the value, so nothing wraps before it:
    // 3000000000 is held unsigned, exceeds 2147483647 and is refused.
    bool fits = j.is_number_unsigned()
                    ? j.get<std::uint64_t>() <= INT_MAX
                    : j.get<std::int64_t>() >= INT_MIN && j.get<std::int64_t>() <= INT_MAX;
    if (!fits) {
        e = j.dump() + " is out of range (a whole number from " + std::to_string(INT_MIN) + " to " +
            std::to_string(INT_MAX) + ")";
        return false;
    }
    out = j.get<int>();
    return true;
}

bool ReadFloat(const Json& j, float& out, std::string& e) {
    if (!j.is_number()) return Fail(e, "a number", j);
    double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) {
        e = j.dump() + " is out of range (a number between -3.4e38 and 3.4e38)";
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

bool ReadNumbers(const Json& j, float* out, size_t minCount, size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    std::string ignored;
    // On failure the entries before the bad one are already in out, so callers pass a scratch
    // array and copy it only on success.
    for (size_t i = 0; i < j.size(); ++i)
        if (!ReadFloat(j[i], out[i], ignored)) return false;
    return true;
}

bool ReadColor(const Json& j, Color& out) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        unsigned v[4] = {0, 0, 0, 255};
        // "#FF8000" has 7 characters, so three pairs are read as 255, 128 and 0, and v[3] keeps
        // its 255, which is opaque.
        for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
            std::string byte = s.substr(1 + i * 2, 2);
            char* end = nullptr;
            v[i] = static_cast<unsigned>(std::strtoul(byte.c_str(), &end, 16));
            if (*end != 0) return false;
        }
        out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
        return true;
    }
    float v[4] = {1, 1, 1, 1};
    if (!ReadNumbers(j, v, 3, 4)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

Json DumpColor(const Color& c) {
    return Json::array({c.r, c.g, c.b, c.a});
}

Json Codec<Object*>::Dump(Object* const& v) {
    return v ? Json(v->Path()) : Json(nullptr);
}

bool ReadTemplateRef(TemplateRef& out, const Json& j, ReadContext& ctx, std::string& e) {
    if (j.is_null()) {
        out = {};
        return true;
    }
    if (!j.is_string()) return Fail(e, "a template name", j);
    if (!ctx.templates) {
        e = "templates are not available here";
        return false;
    }
    std::string name = j.get<std::string>();
    // An empty text means the name is usable; anything else becomes the message of the field being
    // read.
    std::string problem = ctx.templates->Check(name);
    if (!problem.empty()) {
        e = problem;
        return false;
    }
    out = {name, ctx.templates};
    return true;
}

}  // namespace engine::codec
