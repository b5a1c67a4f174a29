#pragma once

#include <memory>

#include "engine/assets/Fields.h"

namespace CodeBase {

/// Reads and writes a list element that is kept behind a pointer, so that holders inside it stay where their
/// subscribers found them while the list grows. `Make` gives the new-record value that missing members keep.
template <class T>
struct OwnedRecordCodec {
    static void Read(const Engine::JsonReader& source, std::unique_ptr<T>& record) {
        record = T::Make();
        source.ReadInto(*record);
    }
    static void Write(Engine::JsonWriter& writer, const std::unique_ptr<T>& record) { writer.Write(*record); }
};

}  // namespace CodeBase
