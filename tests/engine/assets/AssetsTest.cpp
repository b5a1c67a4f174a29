/*
 * Checks how files are indexed by path, found by address, loaded, cached and read from JSON. The
 * fixture fills an index with a few in-memory files, and single tests add to it or replace an
 * entry. Some tests call the index directly; others parse JSON that names an asset or a layer and
 * reach the same files without being handed the index, so they depend on the fixture's index being
 * the one in force. The last test builds its own indexes over a real folder.
 */
#include "support/WorldTest.h"

#include <fstream>

namespace {

using namespace Engine;
using testing::HasSubstr;

// The default of 1 differs from the speeds in the fixture's files, so a value that was never read
// shows up in a comparison.
struct Tuning {
    static constexpr std::string_view Suffixes[] = {".config.json"};
    static void Describe(Fields<Tuning>& fields) { fields("Speed", &Tuning::Speed); }
    float Speed = 1;
};

struct Sound {
    static constexpr std::string_view Suffixes[] = {".sound.json"};
    static void Describe(Fields<Sound>& fields) { fields("Volume", &Sound::Volume); }
    float Volume = 1;
};

class AssetsTest : public testing::Test {
protected:
    AssetsTest() {
        assets.AddFile("configs/Tuning.config.json", R"({"Speed": 2})");
        assets.AddFile("configs/extra/Other.config.json", R"({"Speed": 3})");
        assets.AddFile("sounds/Jump.sound.json", R"({"Volume": 0.5})");
        // Two files share the name Click, so the bare name fits both and only an address with the
        // folder, such as ui/Click, picks one.
        assets.AddFile("sounds/ui/Click.sound.json", "{}");
        assets.AddFile("sounds/world/Click.sound.json", "{}");
        assets.AddFile("Layers.table.json", R"({"Default": 0, "Ground": 3})");
    }

    Assets assets{{}};
};

TEST_F(AssetsTest, AddressesAreTheShortestUnambiguousEndOfThePath) {
    EXPECT_EQ(assets.Locate("Tuning", Tuning::Suffixes).Name, "configs/Tuning.config.json");
    EXPECT_EQ(assets.Locate("configs/Tuning", Tuning::Suffixes).Name, "configs/Tuning.config.json");
    EXPECT_EQ(assets.Locate("ui/Click", Sound::Suffixes).Name, "sounds/ui/Click.sound.json");
    EXPECT_TRUE(assets.Has<Sound>("Jump"));
    EXPECT_FALSE(assets.Has<Tuning>("Jump"));  // The suffix tells the kind.
    EXPECT_FALSE(assets.Has<Sound>("ump"));    // Only whole names count.

    // "i/Click" is the end of the text "ui/Click" but starts inside a folder name, so it must not
    // match. The empty address must fail as well, not match everything.
    const struct {
        const char* Address;
        const char* Error;
    } cases[] = {
        {"Click", "The address \"Click\" is ambiguous: sounds/ui/Click.sound.json, sounds/world/Click.sound.json"},
        {"Missing", "No asset has the address \"Missing\" (.sound.json)"},
        {"i/Click", "No asset has the address \"i/Click\""},
        {"", "No asset has the address \"\""},
    };
    for (const auto& [address, error] : cases) {
        try {
            assets.Load<Sound>(address);
            ADD_FAILURE() << address;
        } catch (const DataError& thrown) {
            EXPECT_THAT(thrown.what(), HasSubstr(error));
        }
    }
}

TEST_F(AssetsTest, LabelsAreTopFolders) {
    std::vector<std::string> names;
    for (const AssetFile* file : assets.FilesWithLabel("configs")) names.push_back(file->Name);
    EXPECT_THAT(names, testing::ElementsAre("configs/Tuning.config.json", "configs/extra/Other.config.json"));
    // "config" is only the beginning of the folder name, and a label has to match the whole of it.
    EXPECT_TRUE(assets.FilesWithLabel("config").empty());
    EXPECT_EQ(assets.Load<Tuning>(*assets.FilesWithLabel("configs")[1])->Speed, 3);

    // This file has the label but is of another kind. Loading the label as Tuning must pass over
    // it, which leaves the speeds 2 and 3.
    assets.AddFile("configs/Beep.sound.json", "{}");
    std::vector<float> speeds;
    for (const auto& tuning : assets.LoadWithLabel<Tuning>("configs")) speeds.push_back(tuning->Speed);
    EXPECT_THAT(speeds, testing::ElementsAre(2, 3));
}

TEST_F(AssetsTest, CachesUntilNobodyHoldsIt) {
    // The returned shared pointer dies with this statement, so from here on only the cache keeps
    // the object alive.
    const std::weak_ptr<Tuning> first = assets.Load<Tuning>("Tuning");
    EXPECT_EQ(first.lock()->Speed, 2);
    // The short and the full address must give the same object, not two equal copies.
    EXPECT_EQ(assets.Load<Tuning>("configs/Tuning"), first.lock());

    {
        const std::shared_ptr<Tuning> held = first.lock();
        // A holder outside the cache protects the object, however often unused assets are
        // released.
        assets.ReleaseUnused();
        assets.ReleaseUnused();
        EXPECT_FALSE(first.expired());
    }
    assets.ReleaseUnused();
    EXPECT_TRUE(first.expired());

    // Adding the same path again replaces its text. The cached object is gone by now, so the load
    // reads the new text and finds 5.
    assets.AddFile("configs/Tuning.config.json", R"({"Speed": 5})");
    EXPECT_EQ(assets.Load<Tuning>("Tuning")->Speed, 5);
}

TEST_F(AssetsTest, AssetsHeldElsewhereAreReadFromTheirAddresses) {
    // The two members differ in time: the shared pointer is filled while the JSON is read, the
    // reference when Load is called.
    struct Uses {
        static void Describe(Fields<Uses>& fields) { fields("Sound", &Uses::Sound)("Later", &Uses::Later); }
        std::shared_ptr<const Sound> Sound;
        AssetRef<Tuning> Later;
    };
    const auto uses = JsonReader::Parse(R"({"Sound": "Jump", "Later": "Tuning"})", "uses").As<Uses>();
    EXPECT_EQ(uses.Sound->Volume, 0.5f);
    EXPECT_EQ(uses.Later.Load()->Speed, 2);
    // An object in place of an address is read as the asset itself, with no file involved.
    EXPECT_EQ(JsonReader::Parse(R"({"Sound": {"Volume": 0.25}})", "uses").As<Uses>().Sound->Volume, 0.25f);
    // Load is never called here, so the address of a reference must already be checked while
    // reading.
    EXPECT_THAT([] { JsonReader::Parse(R"({"Later": "Nothing"})", "uses").As<Uses>(); },
                testing::ThrowsMessage<DataError>(HasSubstr("uses: Later: No asset has the address \"Nothing\"")));
}

TEST_F(AssetsTest, MalformedFilesNameThemselves) {
    assets.AddFile("configs/Broken.config.json", R"({"Speed": "fast"})");
    EXPECT_THAT([this] { assets.Load<Tuning>("Broken"); },
                testing::ThrowsMessage<DataError>("configs/Broken.config.json: Speed: expected a number, not a text"));
    // The text stops after the colon. Only the path and the start of the message are compared, as
    // the rest is the parser's wording.
    assets.AddFile("configs/Cut.config.json", R"({"Speed": )");
    EXPECT_THAT([this] { assets.Load<Tuning>("Cut"); },
                testing::ThrowsMessage<DataError>(HasSubstr("configs/Cut.config.json: parse error")));
}

TEST_F(AssetsTest, LayersAreNamedByTheirTable) {
    const auto mask = [](const char* json) { return JsonReader::Parse(json, "mask").As<LayerMask>(); };
    EXPECT_EQ(LayerNamed("Ground"), 3);
    EXPECT_EQ(mask(R"("Ground")"), LayerMask::Of(3));
    // Default is layer 0 and Ground layer 3, so bits 0 and 3 are set: 1 + 8 = 0b1001.
    EXPECT_EQ(mask(R"(["Default", "Ground"])"), LayerMask{0b1001});
    EXPECT_EQ(mask(R"("Everything")"), LayerMask::Everything());
    EXPECT_THAT([&] { mask(R"(["Ground", "Sky"])"); },
                testing::ThrowsMessage<DataError>("mask: [1]: There is no layer \"Sky\" in Layers.table.json"));
}

TEST(AssetsFolder, IndexesFilesBelowIt) {
    const Testing::TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.Path() / "assets";
    std::filesystem::create_directories(folder / "configs");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // folder is indexed.
    std::ofstream(folder / "configs/Tuning.config.json") << R"({"Speed": 4})";
    {
        Assets assets(folder);
        EXPECT_EQ(assets.Load<Tuning>("Tuning")->Speed, 4);
        std::ofstream(folder / "configs/Gone.config.json") << "{}";
        // The file exists while this index is built and is removed before the load. The address is
        // therefore found, and the failure comes from opening the file.
        Assets later(folder);
        std::filesystem::remove(folder / "configs/Gone.config.json");
        EXPECT_THAT([&] { later.Load<Tuning>("Gone"); },
                    testing::ThrowsMessage<DataError>("configs/Gone.config.json: cannot be opened"));
    }
    std::filesystem::remove_all(folder);
    EXPECT_THAT([&] { Assets{folder}; }, testing::ThrowsMessage<DataError>(HasSubstr("/assets is missing")));
}

}  // namespace
