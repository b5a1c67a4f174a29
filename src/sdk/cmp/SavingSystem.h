#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "sdk/cmp/TCData.h"

namespace Halvoro {

/// Keeps one record of a type as indented JSON in the data folder, in a file named after the type's full name.
/// Main thread only.
template <class T>
class SavingSystem {
public:
    static const char* const FileName;

    /// Writes the whole record in one step: the file holds the old record or the new one, whatever fails. A write
    /// that fails is logged and leaves the old file.
    static void SaveJsonData(const T& record);
    /// The file's record; a fresh one when there is no file. A file that cannot be read is set aside, so that the
    /// next save does not destroy it, and a fresh record is returned.
    static T LoadJsonData();

    static std::filesystem::path FilePath();
};

/// The record as the file holds it: two spaces a level, members in declaration order, maps keyed by id.
std::string ToJson(const TCData& record);
/// A record read from that text, the file's maps and lists replacing the defaults; members the text lacks keep
/// their defaults. Nothing when the text is not such a record.
std::optional<TCData> TCDataFromJson(const std::string& text, std::string& error);

}  // namespace Halvoro
