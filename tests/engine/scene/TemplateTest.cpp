/*
 * Checks how JSON templates and scenes become objects. Lamp, Sway, Spin and Counted are the
 * components that the JSON names, and the fixture registers them together with one shared
 * template, LampPost. The tests go through references, changes made where a template is used,
 * expressions, injection, placement and error messages. The last ones load assets from coroutines
 * and follow the result over several frames.
 */
#include "support/WorldTest.h"

namespace {

using namespace Engine;
using testing::HasSubstr;

/// Public fields, so that the tests can look at what was read.
class Lamp final : public Component {
public:
    // Ties the JSON keys to the members. A key that is not listed here, such as "_glow", makes the
    // build fail.
    static void Describe(Fields<Lamp>& fields) {
        fields("_bulb", &Lamp::Bulb)("_other", &Lamp::Other)("_fadeTime", &Lamp::FadeTime)("_lit", &Lamp::Lit);
    }
    // Judges the value after reading, so a Lamp without "_fadeTime" passes with its default of
    // 0.4, while an explicit 0 fails with the path of the field.
    void Validate(const JsonReader& source) const { source.Require(FadeTime > 0, "_fadeTime", "must be above 0"); }

    Ref<Object> Bulb;
    Ref<Lamp> Other;
    float FadeTime = 0.4f;
    std::vector<Ref<Object>> Lit;
};

class Sway final : public Component {
public:
    static void Describe(Fields<Sway>& fields) { fields("_angle", &Sway::Angle); }
    float Angle = 0;
};

class Spin final : public Component {};

struct Tally {
    int Constructed = 0;
};

class TallyInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override { container.Bind<Tally>(); }
};

class Counted final : public Component {
public:
    // Receives the Tally from the container. Without an installer that binds one, building the
    // object fails.
    void Construct(Tally& tally) {
        ++tally.Constructed;
        Seen = &tally;
    }
    // Records whether Construct had already run when the first hook came.
    void WhenCreated() override { WasInjectedBeforeCreation = Seen != nullptr; }

    Tally* Seen = nullptr;
    bool WasInjectedBeforeCreation = false;
};

class TemplateTest : public Testing::WorldTest {
protected:
    TemplateTest() {
        world.Types().Add<Lamp, Sway, Spin, Counted, TallyInstaller>();
        // LampPost is a root with a Pole that holds a Bulb. The Bulb's height comes from the
        // parameter, which is 2 unless a use passes another value. The Lamp names the Bulb both by
        // bare name and by path.
        AddAsset("props/LampPost.json", R"({
            "params": { "height": 2 },  // comments are allowed
            "components": { "Lamp": { "_bulb": "Bulb", "_lit": ["/", ".", "Pole", "./Pole/Bulb", null] }, "Spin": {} },
            "children": [ { "name": "Pole", "children": [ { "name": "Bulb", "position": [0, "=height", 0] } ] } ]
        })");
    }
};

TEST_F(TemplateTest, InnerReferencesPointIntoEachInstance) {
    Object& first = Instantiate("LampPost");
    // The short name and the one with its folder lead to the same template.
    Object& second = Instantiate("props/LampPost");
    EXPECT_EQ(first.Name(), "LampPost");
    EXPECT_EQ(first.Get<Lamp>().Bulb.Get(), first.FindObject("Pole/Bulb"));
    EXPECT_EQ(second.Get<Lamp>().Bulb.Get(), second.FindObject("Bulb"));
    EXPECT_NE(first.Get<Lamp>().Bulb, second.Get<Lamp>().Bulb);
    const std::vector<Ref<Object>>& lit = second.Get<Lamp>().Lit;
    // "/" and "." both mean the root of the instance here, and a JSON null becomes an empty
    // reference that keeps its place in the list.
    EXPECT_THAT(lit, testing::ElementsAre(&second, &second, second.FindObject("Pole"), second.FindObject("Pole/Bulb"),
                                          nullptr));

    // Street now holds two Bulbs. Inside the posts the bare name still finds the post's own, while
    // Street has to write "East/Bulb" to pick one. "_other" names an object, and the reference
    // takes the Lamp on it.
    Object& street = Spawn(R"({
        "components": { "Lamp": { "_bulb": "East/Bulb", "_other": "West" } },
        "children": [ { "name": "West", "template": "LampPost" }, { "name": "East", "template": "LampPost" } ]
    })");
    Object& west = *street.FindObject("West");
    Object& east = *street.FindObject("East");
    EXPECT_EQ(west.Get<Lamp>().Bulb.Get(), west.FindObject("Bulb"));
    EXPECT_EQ(east.Get<Lamp>().Bulb.Get(), east.FindObject("Bulb"));
    EXPECT_EQ(street.Get<Lamp>().Bulb.Get(), east.FindObject("Bulb"));
    EXPECT_EQ(street.Get<Lamp>().Other.Get(), &west.Get<Lamp>());
}

TEST_F(TemplateTest, UsesChangeTheTemplatesObjectsAndComponents) {
    // The first child changes nearly everything a use can change: it adds a disabled Sway, removes
    // Spin with null, sets one field of the existing Lamp and reaches inner objects by name
    // through "overrides". The second replaces the Pole's Bulb.
    Object& street = Spawn(R"({
        "name": "Street", "tag": "Cloud", "layer": "Ground", "scale": 2,
        "children": [ {
            "name": "Post", "template": "LampPost", "with": { "height": 3 }, "position": [1, 0, 0], "active": false,
            "components": { "Sway": { "_angle": 5, "enabled": false }, "Spin": null, "Lamp": { "_fadeTime": 1 } },
            "overrides": { "Bulb": { "scale": 1.5, "components": { "Sway": {} } }, "Pole": { "rotation": [0, 90, 0] } }
        }, { "template": "LampPost", "overrides": { "Pole": { "children": [ { "name": "Bulb", "tag": "New" } ] } } } ]
    })");
    EXPECT_EQ(street.Name(), "Street");
    EXPECT_EQ(street.Tag(), "Cloud");
    EXPECT_EQ(street.Layer(), 3);
    EXPECT_EQ(street.LocalScale(), Vec3(2));

    Object& post = *street.FindObject("Post");
    EXPECT_FALSE(post.IsActiveSelf());
    EXPECT_EQ(post.LocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(post.Get<Sway>().Angle, 5);
    EXPECT_FALSE(post.Get<Sway>().IsEnabled());
    EXPECT_EQ(post.Find<Spin>(), nullptr);
    EXPECT_EQ(post.Get<Lamp>().FadeTime, 1);
    EXPECT_EQ(post.Get<Lamp>().Bulb.Get(), post.FindObject("Pole/Bulb"));  // Kept what the template wrote.
    EXPECT_NEAR(post.FindObject("Pole")->LocalEulerAngles().y, 90, 1e-3);

    Object& bulb = *post.FindObject("Pole/Bulb");
    // The Bulb's y is "=height", and this use passes 3 in place of the default 2.
    EXPECT_EQ(bulb.LocalPosition(), Vec3(0, 3, 0));
    EXPECT_EQ(bulb.LocalScale(), Vec3(1.5f));
    EXPECT_NE(bulb.Find<Sway>(), nullptr);

    // The second use gives no name, so it takes that of the template.
    Object& plain = *street.FindObject("LampPost");
    // A child with the name of an existing one takes its place; a second Bulb beside the first
    // would make this two.
    ASSERT_EQ(plain.FindObject("Pole")->Children().size(), 1u);
    EXPECT_EQ(plain.Get<Lamp>().Bulb->Tag(), "New");  // The template's reference finds what took the place.
}

TEST_F(TemplateTest, ExpressionsRepeatAndLeaveOut) {
    // The literal needs its own delimiter because the JSON contains a parenthesis followed by a
    // quote, as in "=floor(width)", which would end a plain raw string.
    Object& fence = Spawn(R"json({
        "params": { "width": 4.5 }, "let": { "half": "=floor(width) / 2" },
        "children": [ { "name": "='Plank' + i", "repeat": "=floor(width)", "if": "=i != 1",
                        "let": { "x": "=i - half" }, "position": ["=x", "=count", 0] } ]
})json");
    std::vector<std::string> names;
    std::vector<float> xs;
    for (const Object* plank : fence.Children()) {
        names.push_back(plank->Name());
        xs.push_back(plank->LocalPosition().x);
        // The count is the number of repeats, floor(4.5) = 4, and the plank left out by "if" does
        // not lower it.
        EXPECT_EQ(plank->LocalPosition().y, 4);
    }
    EXPECT_THAT(names, testing::ElementsAre("Plank0", "Plank2", "Plank3"));
    // With half = 4 / 2 = 2, the planks 0, 2 and 3 stand at i - 2, which is -2, 0 and 1. The gap
    // of plank 1 stays open.
    EXPECT_THAT(xs, testing::ElementsAre(-2, 0, 1));
}

TEST_F(TemplateTest, InjectsEverythingFromInstallersBeforeAnyHook) {
    bool wasSetUpAfterInjection = false;
    Object& root = Spawn(R"({
        "components": { "TallyInstaller": {} },
        "children": [ { "name": "Off", "active": false, "components": { "Counted": {} } },
                      { "name": "On", "components": { "Counted": { "enabled": false } } } ]
    })",
                         {.SetUp = [&](Object& made) {
                             // SetUp runs between injection and the first hook. The inactive Off
                             // already has its Tally, while On has not been created yet and its
                             // flag is still false.
                             wasSetUpAfterInjection = made.FindObject("Off")->Get<Counted>().Seen != nullptr &&
                                                      !made.FindObject("On")->Get<Counted>().WasInjectedBeforeCreation;
                         }});
    EXPECT_TRUE(wasSetUpAfterInjection);
    // Both Counted share the one Tally in the active scene's services, and being inactive or
    // disabled spares neither from injection.
    EXPECT_EQ(world.AllScenes().Active().Services().Resolve<Tally>().Constructed, 2);
    EXPECT_TRUE(root.FindObject("On")->Get<Counted>().WasInjectedBeforeCreation);

    Container& project = world.AllScenes().ProjectServices();
    // With other services given, the installer binds into those. The project gets a Tally of its
    // own that counts one, not three.
    Spawn(R"({"components": {"TallyInstaller": {}, "Counted": {}}})", {.Services = &project});
    EXPECT_EQ(project.Resolve<Tally>().Constructed, 1);
}

TEST_F(TemplateTest, PlacementPutsTheRootInTheWorld) {
    Object& parent = NewObject("Parent");
    parent.SetLocalPosition({10, 0, 0});
    Object& post = Instantiate("LampPost", {.Parent = &parent, .Position = Vec3(1, 2, 3)});
    EXPECT_EQ(post.Parent(), &parent);
    EXPECT_EQ(post.Position(), Vec3(1, 2, 3));
    // Position is meant in the world, so the parent's offset is subtracted: 1 - 10 = -9.
    EXPECT_EQ(post.LocalPosition(), Vec3(-9, 2, 3));
}

TEST_F(TemplateTest, AFailureNamesTheFileAndThePlaceAndLeavesNothing) {
    // Spawn numbers its files from 1 within the test, and the expected texts contain those
    // numbers, so a case put in the middle shifts all that follow. The case with "Spawned13" uses
    // its own name as template and would nest without end. The last has no installer for the Tally
    // that Counted needs. The texts are matched as parts of the message, so some stop early.
    const struct {
        const char* Json;
        const char* Error;
    } cases[] = {
        {R"({"components": {"Glow": {}}})", "Spawned1.json: Spawned1.components.Glow: there is no component \"Glow\""},
        {R"({"colour": 1})", "Spawned2.json: Spawned2.colour: is not known here"},
        {R"({"children": [{"repeat": 2, "components": {"Lamp": {"_bulb": "Nowhere"}}}]})",
         "Spawned3.json: Spawned3.children[0].components.Lamp._bulb: there is no single object \"Nowhere\" here"},
        {R"({"components": {"Lamp": {"_fadeTime": 0}}})", "Spawned4.json: Spawned4.components.Lamp._fadeTime: must be"},
        {R"({"components": {"Lamp": {"_glow": 1}}})", "Spawned5.json: Spawned5.components.Lamp._glow: is not a field"},
        {R"({"components": {"Lamp": {"_other": "Pole"}}, "children": [{"template": "LampPost"}]})",
         "Spawned6.json: Spawned6.components.Lamp._other: \"Pole\" has no Lamp"},
        {R"({"children": [{"template": "LampPost", "with": {"depth": 1}}]})",
         "Spawned7.json: Spawned7.children[0].with.depth: LampPost has no such parameter"},
        {R"({"children": [{"template": "LampPost", "with": {"height": "=1 +"}}]})",
         "Spawned8.json: Spawned8.children[0].with.height: in \"=1 +\": a value is missing"},
        {R"({"children": [{"template": "Lamppost"}]})",
         "Spawned9.json: Spawned9.children[0].template: No asset has the address \"Lamppost\""},
        {R"({"children": [{"template": "LampPost", "overrides": {"Wick": {}}}]})",
         "Spawned10.json: Spawned10.children[0].overrides.Wick: LampPost holds no object \"Wick\""},
        {R"({"children": [{"template": "LampPost", "components": {"Sway": null}}]})",
         "Spawned11.json: Spawned11.children[0].components.Sway: LampPost has no Sway to remove"},
        {R"({"layer": "Sky"})", "Spawned12.json: Spawned12.layer: There is no layer \"Sky\""},
        {R"({"children": [{"template": "Spawned13"}]})", "templates nest too deeply"},
        {R"({"components": {"Counted": {}}})", "Tally"},
    };
    const std::size_t before = world.AllScenes().ObjectCount();
    for (const auto& [json, error] : cases) {
        EXPECT_THAT([&] { Spawn(json); }, testing::Throws<Error>(testing::Property(&Error::what, HasSubstr(error))))
            << json;
        // Compared right after each failure, without a step in between, so a half-built object
        // waiting for the end of the frame would show up.
        EXPECT_EQ(world.AllScenes().ObjectCount(), before) << json;
    }
    // Runs a frame, in which anything wrongly left behind would get its hooks.
    Step();
}

TEST_F(TemplateTest, ScenesBuildTheirRootsWithReferencesAmongThem) {
    // The references name siblings among the scene's roots. The last root replaces the "Bulb"
    // written in the template with "Holder", which is looked up where the use stands and not
    // inside LampPost.
    AddAsset("levels/Meadow.scene.json", R"({
        "let": { "gap": 3 },
        "children": [ { "name": "Spot", "position": ["=gap", 0, 0] },
                      { "name": "Holder", "components": { "Lamp": { "_bulb": "Spot" } } },
                      { "template": "LampPost", "components": { "Lamp": { "_bulb": "Holder" } } } ]
    })");
    const std::shared_ptr<SceneAsset> meadow = Assets::Current().Load<SceneAsset>("Meadow");
    Scene& scene = world.AllScenes().Active();
    BuildSceneObjects(*meadow, scene);
    // Counts from the back, so that roots already in the scene do not matter.
    Object* spot = scene.Roots().at(scene.Roots().size() - 3);
    Object* holder = scene.Roots().at(scene.Roots().size() - 2);
    EXPECT_EQ(spot->LocalPosition(), Vec3(3, 0, 0));
    EXPECT_EQ(holder->Get<Lamp>().Bulb.Get(), spot);
    EXPECT_EQ(scene.Roots().back()->Get<Lamp>().Bulb.Get(), holder);
    EXPECT_TRUE(holder->IsActive());
}

/// Starts its load in its first frame, and may die in that same frame.
class Loader final : public Component {
public:
    // Static, so that an arrival can be counted without touching the loader, which may be dead by
    // then. It is shared by all loaders, so a test must reset it first.
    static inline int Arrivals = 0;

    std::string Address;
    bool DiesAtOnce = false;
    bool Loaded = false;
    bool Failed = false;

private:
    void EveryFrame() override {
        // Lets the load begin once; the flag is never cleared.
        if (_isLoading) return;
        _isLoading = true;
        Load(Address);
        // The load is already under way when the object is marked for destruction, which is the
        // situation the test needs.
        if (DiesAtOnce) Self().Destroy();
    }

    // Takes the address by value, so the coroutine keeps its own copy across the wait.
    Task<> Load(std::string address) {
        try {
            const std::shared_ptr<Template> post = co_await Assets::Current().LoadAsync<Template>(address);
            Loaded = post != nullptr;
            // Reached after a successful load alone; a failed one throws at co_await and goes to
            // the handler.
            ++Arrivals;
        } catch (const DataError& error) {
            // Counts as the expected failure only if the message names the missing address.
            Failed = std::string_view(error.what()).find("Nowhere") != std::string_view::npos;
        }
    }

    bool _isLoading = false;
};

TEST_F(TemplateTest, AsynchronousLoadsFinishOnTheNextFrameAndNeverReachTheDead) {
    Loader::Arrivals = 0;
    const std::size_t before = world.AllScenes().ObjectCount();
    Loader& loader = NewObject().Add<Loader>([](Loader& it) { it.Address = "LampPost"; });
    Loader& failing = NewObject().Add<Loader>([](Loader& it) { it.Address = "Nowhere"; });
    NewObject().Add<Loader>([](Loader& it) { it.Address = "props/LampPost", it.DiesAtOnce = true; });

    Step();
    EXPECT_FALSE(loader.Loaded);
    // Of the three loaders added, the one that dies at once is gone by the end of its first frame.
    EXPECT_EQ(world.AllScenes().ObjectCount(), before + 2);

    Step();
    EXPECT_TRUE(loader.Loaded);
    EXPECT_TRUE(failing.Failed);
    // Two further frames give a late result the chance to arrive wrongly.
    Step(2);
    // One of three: the failing loader threw, and the dead one's coroutine was never resumed.
    EXPECT_EQ(Loader::Arrivals, 1);
}

class LabelLoader final : public Component {
public:
    Task<> Load() {
        const auto posts = co_await Assets::Current().LoadWithLabelAsync<Template>("props");
        Count = static_cast<int>(posts.size());
    }
    // Stays at -1 until the load is done, which keeps "not finished" apart from "nothing found".
    int Count = -1;
};

TEST_F(TemplateTest, LabelsLoadAsynchronouslyToo) {
    LabelLoader& loader = NewObject().Add<LabelLoader>();
    // Runs as far as co_await and returns, so the count is still unset until the next step.
    loader.Load();
    EXPECT_EQ(loader.Count, -1);
    Step();
    // LampPost is the one template that the fixture provides under "props".
    EXPECT_EQ(loader.Count, 1);
}

}  // namespace
