#pragma once
// What a component's header needs for its type's table. The table itself is built
// in the component's .cpp, where
//   ONET_TYPE_TABLE(T)
//   void T::Describe(engine::Schema<T>& s) { ... }
// list its scene-settable fields and callable methods (engine/data/Schema.h), so
// the file reader and its JSON stay out of the headers.
#include "engine/core/Component.h"
#include "engine/data/EnumNames.h"
#include "engine/data/TypeInfo.h"

namespace engine {

template <class T>
class Schema;

// Makes T a type that scene files can name.
template <class T>
void RegisterType() {
    RegisterType(T::Info());
}

}  // namespace engine

// Inside a component class: names the type and hooks up its table.
#define ONET_COMPONENT(T)                             \
public:                                               \
    static constexpr const char* TypeName = #T;       \
    static void Describe(::engine::Schema<T>& s);     \
    static const ::engine::TypeInfo& Info();          \
    const ::engine::TypeInfo* Type() const override { \
        return &Info();                               \
    }                                                 \
                                                      \
private:
