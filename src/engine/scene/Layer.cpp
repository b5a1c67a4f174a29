/*
 * Turns the layer names and numbers found in JSON into layer numbers and masks. Numbers are read
 * with the bounds 0 and 31, as a mask has 32 bits.
 */
#include "engine/scene/Layer.h"

#include <map>

#include "engine/assets/Assets.h"

namespace Engine {
namespace {

/// The asset "Layers": an object of layer names to their numbers.
struct LayerTable {
    static constexpr std::string_view Suffixes[] = {".table.json"};

    static std::shared_ptr<LayerTable> Load(const AssetFile& file) {
        auto table = std::make_shared<LayerTable>();
        for (const auto& [name, number] : file.ReadJson().Members()) {
            table->Numbers.emplace(name, static_cast<int>(number.Integer(0, 31)));
        }
        return table;
    }

    std::map<std::string, int, std::less<>> Numbers;
};

}  // namespace

int LayerNamed(std::string_view name) {
    const std::shared_ptr<LayerTable> table = Assets::Current().Load<LayerTable>("Layers");
    const auto found = table->Numbers.find(name);
    if (found == table->Numbers.end()) throw DataError("There is no layer \"{}\" in Layers.table.json", name);
    return found->second;
}

int ReadLayer(const JsonReader& source) {
    if (!source.IsText()) return static_cast<int>(source.Integer(0, 31));
    try {
        return LayerNamed(source.Text());
    } catch (const DataError& error) {
        // The lookup knows only the name, so its message is passed on through the reader that the
        // name came from.
        source.Fail(error.what());
    }
}

void Codec<LayerMask>::Read(const JsonReader& source, LayerMask& mask) {
    // Compared before any lookup, so a layer with this very name could be chosen only from within
    // a list.
    if (source.IsText() && source.Text() == "Everything") {
        mask = LayerMask::Everything();
    } else if (source.IsList()) {
        // Emptied first, as a list replaces the former value: [0, 3] gives 1 | 8 = 9, and an empty
        // list gives no layers.
        mask = {};
        for (const JsonReader& item : source.Items()) mask = mask | LayerMask::Of(ReadLayer(item));
    } else {
        mask = LayerMask::Of(ReadLayer(source));
    }
}

}  // namespace Engine
