/*
 * Connects C++ component members to the JSON of scene files. A Codec per value type reads, writes
 * and names one kind of value, and Schema wraps codecs and member pointers in functions that take
 * a plain Component, so that the reader can fill a component through its TypeInfo without knowing
 * its class. TypeOf runs a class's Describe on first use and keeps the resulting table. References
 * to objects and components are not resolved while reading: their codecs queue the address of the
 * field, which must stay put until the queue is worked off.
 */
#pragma once
// Building a type's table: each component type has one function
//   static void Describe(engine::Schema<T>& s)
// that lists its scene-settable fields and its callable methods. Included by the
// .cpp files that define them (see engine/data/TypeTable.h), and by the reader.
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/EnumNames.h"
#include "engine/data/ReadContext.h"
#include "engine/data/TemplateRef.h"
#include "engine/data/TypeInfo.h"
#include "engine/data/TypeTable.h"
#include "engine/gfx/Sprite.h"

namespace engine {

namespace codec {

// Returns false so that a reader can refuse a value in one statement. A text where a float belongs
// gives: expected a number, got string.
inline bool Fail(std::string& error, const std::string& expected, const Json& got) {
    error = "expected " + expected + ", got " + std::string(got.type_name());
    return false;
}

// Left undefined on purpose of the language's checks: a field whose type has no specialisation
// below fails to compile. A specialisation supplies kind, Read and Dump.
template <class V>
struct Codec;

// A whole number that fits an int, or false with a message: a file's number never wraps.
bool ReadInt(const Json& j, int& out, std::string& e);
// A number that fits a float (finite, within its range), or false with a message.
bool ReadFloat(const Json& j, float& out, std::string& e);

template <>
struct Codec<int> {
    // Serves as the field's description in the type table; in most codecs below it is also the
    // "expected" part of the message.
    static constexpr const char* kind = "a whole number";
    static bool Read(int& out, const Json& j, ReadContext&, std::string& e) {
        return ReadInt(j, out, e);
    }
    static Json Dump(const int& v) { return v; }
};
template <>
struct Codec<float> {
    static constexpr const char* kind = "a number";
    static bool Read(float& out, const Json& j, ReadContext&, std::string& e) {
        return ReadFloat(j, out, e);
    }
    static Json Dump(const float& v) { return v; }
};
template <>
struct Codec<bool> {
    static constexpr const char* kind = "true or false";
    static bool Read(bool& out, const Json& j, ReadContext&, std::string& e) {
        // Strict: 0, 1 and "true" are refused, so a field's meaning never hangs on a conversion.
        if (!j.is_boolean()) return Fail(e, kind, j);
        out = j.get<bool>();
        return true;
    }
    static Json Dump(const bool& v) { return v; }
};
template <>
struct Codec<std::string> {
    static constexpr const char* kind = "a text";
    static bool Read(std::string& out, const Json& j, ReadContext&, std::string& e) {
        if (!j.is_string()) return Fail(e, kind, j);
        out = j.get<std::string>();
        return true;
    }
    static Json Dump(const std::string& v) { return v; }
};
// Between minCount and maxCount numbers that fit a float, into out.
bool ReadNumbers(const Json& j, float* out, size_t minCount, size_t maxCount);
template <>
struct Codec<Vec2> {
    static constexpr const char* kind = "[x, y]";
    static bool Read(Vec2& out, const Json& j, ReadContext&, std::string& e) {
        // Read into a scratch array first, so a refused list leaves the field with the value it
        // had.
        float v[2] = {0, 0};
        if (!ReadNumbers(j, v, 2, 2)) return Fail(e, kind, j);
        out = {v[0], v[1]};
        return true;
    }
    static Json Dump(const Vec2& v) { return Json::array({v.x, v.y}); }
};
template <>
struct Codec<Vec3> {
    static constexpr const char* kind = "[x, y] or [x, y, z]";
    static bool Read(Vec3& out, const Json& j, ReadContext&, std::string& e) {
        // The third entry stays 0 when the file gives two numbers: [3, 4] becomes (3, 4, 0).
        float v[3] = {0, 0, 0};
        if (!ReadNumbers(j, v, 2, 3)) return Fail(e, kind, j);
        out = {v[0], v[1], v[2]};
        return true;
    }
    static Json Dump(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};
bool ReadColor(const Json& j, Color& out);
Json DumpColor(const Color& c);
template <>
struct Codec<Color> {
    static constexpr const char* kind =
        "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..1)";
    static bool Read(Color& out, const Json& j, ReadContext&, std::string& e) {
        if (!ReadColor(j, out)) return Fail(e, kind, j);
        return true;
    }
    static Json Dump(const Color& c) { return DumpColor(c); }
};
template <>
struct Codec<Sprite> {
    static constexpr const char* kind = "a picture name";
    static bool Read(Sprite& out, const Json& j, ReadContext&, std::string& e) {
        if (!j.is_string()) return Fail(e, kind, j);
        // Only the name is stored; this step does not check that a picture of that name exists.
        out.name = j.get<std::string>();
        return true;
    }
    static Json Dump(const Sprite& v) { return v.name; }
};
template <>
struct Codec<AudioClip> {
    static constexpr const char* kind = "a sound name";
    static bool Read(AudioClip& out, const Json& j, ReadContext&, std::string& e) {
        if (!j.is_string()) return Fail(e, kind, j);
        out.name = j.get<std::string>();
        return true;
    }
    static Json Dump(const AudioClip& v) { return v.name; }
};
bool ReadTemplateRef(TemplateRef& out, const Json& j, ReadContext& ctx, std::string& e);
template <>
struct Codec<TemplateRef> {
    static constexpr const char* kind = "a template name";
    static bool Read(TemplateRef& out, const Json& j, ReadContext& ctx, std::string& e) {
        return ReadTemplateRef(out, j, ctx, e);
    }
    static Json Dump(const TemplateRef& v) { return v.name; }
};
// Chosen for an enumeration that provides EnumNames. A name's place in the list is its number, so
// the list must follow the enumerators from 0 without gaps.
template <NamedEnum E>
struct Codec<E> {
    static constexpr const char* kind = "a value name";
    static bool Read(E& out, const Json& j, ReadContext&, std::string& e) {
        auto& names = EnumNames(static_cast<E*>(nullptr));
        if (j.is_string()) {
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == j.get<std::string>()) {
                    // With the names "Left" and "Right", the text "Right" is found at index 1 and
                    // becomes the enumerator numbered 1.
                    out = static_cast<E>(i);
                    return true;
                }
            // The message lists the accepted names, so a typing error can be put right from the
            // log alone.
            e = "unknown value \"" + j.get<std::string>() + "\" (one of:";
            for (auto& n : names) e += " " + n;
            e += ")";
            return false;
        }
        if (j.is_number_integer()) {
            // Numbers past the names are kept: the game treats them as "any other value".
            int value = 0;
            if (!ReadInt(j, value, e)) return false;
            out = static_cast<E>(value);
            return true;
        }
        return Fail(e, kind, j);
    }
    static Json Dump(const E& v) { return EnumName(v); }
};
// A reference to an object of the same file, by path.
template <>
struct Codec<Object*> {
    static constexpr const char* kind = "an object path";
    // A null takes effect at once. A path is only queued, because the object it names may not have
    // been read yet; until then the field keeps its earlier value.
    static bool Read(Object*& out, const Json& j, ReadContext& ctx, std::string& e) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) return Fail(e, kind, j);
        Object** slot = &out;
        // The object path and field are copied, since ctx moves on to other fields before the
        // reference is resolved and its message may be needed.
        ctx.pending.push_back(
            {ctx.objectPath, ctx.field, j.get<std::string>(), [slot](Object* target, std::string&) {
                 *slot = target;
                 return true;
             }});
        return true;
    }
    static Json Dump(Object* const& v);
};
// A reference to a component on an object of the same file, by the object's path.
template <class C>
requires std::is_base_of_v<Component, C>
struct Codec<C*> {
    static constexpr const char* kind = "an object path";
    static bool Read(C*& out, const Json& j, ReadContext& ctx, std::string& e) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) return Fail(e, kind, j);
        // The address of the field itself: the component must be neither moved nor destroyed
        // before FinishTree runs the assignment.
        C** slot = &out;
        ctx.pending.push_back({ctx.objectPath, ctx.field, j.get<std::string>(),
                               [slot](Object* target, std::string& err) {
                                   // Whether the target carries the right component can be told
                                   // only now that its object exists, so this error appears after
                                   // the tree has been read.
                                   C* c = target->GetComponent<C>();
                                   if (!c) {
                                       err = "the object \"" + target->Path() +
                                             "\" has no component of the needed type";
                                       return false;
                                   }
                                   *slot = c;
                                   return true;
                               }});
        return true;
    }
    // A component that is not attached to an object has no path and is written as null, like an
    // empty reference.
    static Json Dump(C* const& v) {
        return v && v->GetObject() ? Json(v->GetObject()->Path()) : Json(nullptr);
    }
};
template <class V>
struct Codec<std::vector<V>> {
    static constexpr const char* kind = "a list";
    static bool Read(std::vector<V>& out, const Json& j, ReadContext& ctx, std::string& e) {
        if (!j.is_array()) return Fail(e, kind, j);
        // References point into the list's storage: size it once, then read in place.
        out.clear();
        // Growing the list entry by entry could move its storage, and slots already queued for
        // earlier entries would then point at freed memory.
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            if (!Codec<V>::Read(out[i], j[i], ctx, e)) {
                // Prefixes add up in nested lists: a bad value can read "entry 2: entry 0:
                // expected a number, got string". Counting starts at 0.
                e = "entry " + std::to_string(i) + ": " + e;
                return false;
            }
        }
        return true;
    }
    static Json Dump(const std::vector<V>& v) {
        // Starting from an explicit array makes an empty list come out as [] and not as null.
        Json a = Json::array();
        for (auto& x : v) a.push_back(Codec<V>::Dump(x));
        return a;
    }
};

}  // namespace codec

// Fills a TypeInfo on behalf of T::Describe. Field and Method return the schema itself, so calls
// can be chained, and entries are kept in the order they are made.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : info_(info) {}

    // A field that scene files may set, by the member it writes.
    template <class V>
    Schema& Field(const std::string& name, V T::*member) {
        // The member's type V picks the codec at compile time; the two functions stored here hide
        // both V and T. Their casts are unchecked, so a table may be used only on components of
        // its own class.
        info_.fields.push_back(
            FieldInfo{name, codec::Codec<V>::kind,
                      [member](Component& c, const Json& j, ReadContext& ctx, std::string& e) {
                          return codec::Codec<V>::Read(static_cast<T&>(c).*member, j, ctx, e);
                      },
                      [member](const Component& c) {
                          return codec::Codec<V>::Dump(static_cast<const T&>(c).*member);
                      }});
        return *this;
    }

    // A method that buttons and delayed calls can name.
    Schema& Method(const std::string& name, void (T::*m)()) {
        // The argument is ignored, whatever the caller passes.
        info_.methods.push_back(
            {name, ArgKind::None, [m](Component& c, const Json&) { (static_cast<T&>(c).*m)(); }});
        return *this;
    }
    // An argument that is not a text becomes an empty string; the call still goes ahead.
    Schema& Method(const std::string& name, void (T::*m)(std::string)) {
        info_.methods.push_back({name, ArgKind::String, [m](Component& c, const Json& a) {
                                     (static_cast<T&>(c).*m)(a.is_string() ? a.get<std::string>()
                                                                           : "");
                                 }});
        return *this;
    }
    // Needed beside the by-value form because a pointer to a method taking a const reference is a
    // different type and does not convert.
    Schema& Method(const std::string& name, void (T::*m)(const std::string&)) {
        info_.methods.push_back({name, ArgKind::String, [m](Component& c, const Json& a) {
                                     (static_cast<T&>(c).*m)(a.is_string() ? a.get<std::string>()
                                                                           : "");
                                 }});
        return *this;
    }
    // Only a JSON true counts as true; a missing value, a number or a text calls the method with
    // false.
    Schema& Method(const std::string& name, void (T::*m)(bool)) {
        info_.methods.push_back({name, ArgKind::Bool, [m](Component& c, const Json& a) {
                                     (static_cast<T&>(c).*m)(a.is_boolean() && a.get<bool>());
                                 }});
        return *this;
    }
    // Anything ReadInt refuses becomes 0: both 2.5 and 3000000000 call the method with 0, and the
    // message is dropped.
    Schema& Method(const std::string& name, void (T::*m)(int)) {
        info_.methods.push_back({name, ArgKind::Int, [m](Component& c, const Json& a) {
                                     int value = 0;
                                     std::string ignored;
                                     (static_cast<T&>(c).*
                                      m)(codec::ReadInt(a, value, ignored) ? value : 0);
                                 }});
        return *this;
    }

private:
    // Not owned: the TypeInfo must outlive the schema, which is needed only while Describe runs.
    TypeInfo& info_;
};

// The table of T, built once from T::Describe.
template <class T>
const TypeInfo& TypeOf() {
    // One table per T, built on the first call and kept for the rest of the program, so callers
    // may hold on to the reference. The language makes the first call run once even if threads
    // race for it.
    static const TypeInfo info = [] {
        TypeInfo t;
        t.name = T::TypeName;
        // Requires T to be constructible without arguments; its fields then start at the class's
        // own defaults, and a file overrides those it names.
        t.create = [] { return std::make_unique<T>(); };
        Schema<T> s(t);
        T::Describe(s);
        return t;
    }();
    return info;
}

}  // namespace engine

// In the component's .cpp: T's table, built once from T::Describe.
#define ONET_TYPE_TABLE(T)                \
    const ::engine::TypeInfo& T::Info() { \
        return ::engine::TypeOf<T>();     \
    }
