/*
 * Checks how a Device finds the player's region and how it passes on focus and quit events. The
 * region tests go from parsing a single locale name to choosing among the environment variables,
 * which are put back afterwards because the whole process shares them.
 */
#include "engine/platform/Device.h"

#include "support/WorldTest.h"

namespace {

using Engine::Device;

TEST(Device, TakesTheCountryOfALocaleName) {
    // Only a two-letter country counts, in either case and after either separator; "419" and "FRA"
    // give an empty region.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8", "AT"},
        {"pt-BR", "BR"},
        {"en_us", "US"},
        {"sr_RS@latin", "RS"},
        {"C", ""},
        {"POSIX", ""},
        {"en", ""},
        {"es_419", ""},
        {"", ""},
        {"fr_FRA.UTF-8", ""},
    };
    for (const auto& [locale, region] : cases) EXPECT_EQ(Device::RegionOfLocale(locale), region) << locale;
}

TEST(Device, TakesItsRegionFromTheLocaleInForceUnlessOneIsGiven) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    // An optional keeps an unset variable apart from an empty one. The text is copied because a
    // later setenv may overwrite what getenv returned.
    for (const char* name : names) saved.push_back(std::getenv(name) ? std::optional(std::getenv(name)) : std::nullopt);

    // An empty LC_ALL counts as not set, so LC_MESSAGES decides, ahead of LANG.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "fr_CA.UTF-8", 1);
    setenv("LANG", "de_AT.UTF-8", 1);
    EXPECT_EQ(Device().Region(), "CA");
    EXPECT_EQ(Device("gb").Region(), "GB");
    // A filled LC_ALL wins even without a country: the region is empty and does not fall back to
    // CA.
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(Device().Region(), "");

    for (std::size_t i = 0; i < saved.size(); ++i) {
        saved[i] ? setenv(names[i], saved[i]->c_str(), 1) : unsetenv(names[i]);
    }
}

TEST(Device, RaisesFocusOnChangeAndQuitOnce) {
    Device device("US");
    Engine::Tracked listener;
    std::vector<bool> focus;
    int quits = 0;
    device.OnFocusChanged.Add(&listener, [&focus](bool hasFocus) { focus.push_back(hasFocus); });
    device.OnQuit.Add(&listener, [&quits] { ++quits; });

    // A device starts with focus, so this call raises nothing.
    device.SetFocus(true);
    device.SetFocus(false);
    device.SetFocus(false);
    device.SetFocus(true);
    device.RequestQuit();
    device.RequestQuit();

    EXPECT_THAT(focus, testing::ElementsAre(false, true));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(device.IsQuitting());
}

}  // namespace
