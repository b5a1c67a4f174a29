#include "engine/assets/Fields.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Engine {

void ThrowNotWritable() { throw Error("This type is read from content but never written"); }

void FieldTable::Read(const JsonReader& source, void* record) const {
    for (const auto& [name, member] : source.Members()) {
        const auto field = std::ranges::find(_fields, name, &Field::Name);
        if (field == _fields.end()) {
            if (source.IsStrict()) member.Fail("is not a field here");
            continue;
        }
        // Saved data may hold null for a value that was never set; the field keeps its own.
        if (member.IsNull() && !source.IsStrict()) continue;
        field->Read(member, record);
    }
}

void FieldTable::Write(JsonWriter& writer, const void* record) const {
    writer.BeginObject();
    for (const Field& field : _fields) {
        writer.Key(field.Name);
        field.Write(writer, const_cast<void*>(record));
    }
    writer.EndObject();
}

}  // namespace Engine
