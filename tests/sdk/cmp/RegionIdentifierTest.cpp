/*
 * Checks how a country lookup over HTTP settles on a region, and how that region decides whether
 * the player must be asked for consent. A loopback server gives each path a different answer;
 * LookUp stores one of these addresses as the setting, starts a lookup and steps the world until
 * the callback comes. The outcome is then read from RegionIdentifier::region, which is static and
 * so shared by all lookups in the process. Tests that expect France rely on the device region that
 * the fixture sets.
 */
#include "sdk/cmp/RegionIdentifier.h"

#include <chrono>
#include <thread>

#include "ConsentFixture.h"
#include "sdk/cmp/CMP.h"
#include "support/LoopbackServer.h"

namespace Halvoro {
namespace {

TEST(CountryCode, OnlyTwoLettersOnceTrimmed) {
    EXPECT_EQ(RegionIdentifier::CountryCodeOf("DE"), "DE");
    EXPECT_EQ(RegionIdentifier::CountryCodeOf(" de\r\n"), "DE");
    for (const char* body : {"", "D", "DEU", "D1", "<html>DE</html>", "D E", "\xC3\x84T"}) {
        // The last body is an A with umlaut and a T in UTF-8: two letters to a reader, but three
        // bytes, and not a country code.
        EXPECT_EQ(RegionIdentifier::CountryCodeOf(body), std::nullopt) << body;
    }
}

TEST(Regions, TheConsentListNamesOnlyRegionsOfTheTable) {
    std::set<std::string_view> names;
    for (const char* code : {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
                             "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "CH", "GB"}) {
        // The assertion ends the test on an unknown code, since the next line dereferences the
        // result.
        ASSERT_NE(FindRegion(code), nullptr) << code;
        names.insert(FindRegion(code)->EnglishName);
    }
    // The set holds at most 29 names, one for each code above, so 29 different mapping names that
    // are all found in it leave no code over.
    ASSERT_EQ(CheckGDPRCountry::countryCodesMapping.size(), 29u);
    for (const auto& [name, dialling] : CheckGDPRCountry::countryCodesMapping)
        EXPECT_TRUE(names.contains(name)) << name;
    EXPECT_EQ(FindRegion("ZZ"), nullptr);
}

void Answers(httplib::Server& server) {
    const auto text = [](std::string body) {
        return
            [body](const httplib::Request&, httplib::Response& response) { response.set_content(body, "text/plain"); };
    };
    server.Get("/de", text("DE\n"));
    server.Get("/us", text("US"));
    server.Get("/rubbish", text("<html>no idea</html>"));
    server.Get("/unknown", text("ZZ"));
    // The body is a valid country code, so only the status can make this answer count as a
    // failure.
    server.Get("/error", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content("DE", "text/plain");
    });
}

/// A player in Germany whose country the lookup service tells, or fails to tell.
class RegionIdentifierTest : protected Testing::LoopbackServer, public Testing::ConsentTest {
protected:
    // LoopbackServer comes first among the bases, so it is running before the world exists and is
    // destroyed after it.
    RegionIdentifierTest() : LoopbackServer(Answers), ConsentTest("FR") {}

    /// Looks the country up at an address; the seconds it took in real time.
    double LookUp(const std::string& address) {
        // The added quotes pass the address as a quoted string, so that an empty address still
        // arrives as a value.
        SetSetting("countryLookupAddress", "\"" + address + "\"");
        auto& identifier = NewObject("Lookup").Add<RegionIdentifier>();
        bool isComplete = false;
        const auto start = std::chrono::steady_clock::now();
        identifier.SetCurrentRegion([&isComplete] { isComplete = true; });
        // Ends on the callback or after ten real seconds, so a lookup that never completes fails
        // the expectation below instead of hanging the run.
        while (!isComplete && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(isComplete);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    std::string RegionName() const {
        return RegionIdentifier::region ? std::string(RegionIdentifier::region->EnglishName) : "";
    }
};

TEST_F(RegionIdentifierTest, TheServiceNamesTheCountryOrTheDevicesRegionStands) {
    // The two flags are independent: "/us" is fetched but not asked, while "/rubbish" is not
    // fetched and still asked, because the device's France is on the consent list.
    const struct {
        std::string path;
        std::string region;
        bool isFetched;
        bool isAsked;
    } cases[] = {
        {"/de", "Germany", true, true},      {"/us", "United States", true, false}, {"/rubbish", "France", false, true},
        {"/unknown", "France", false, true}, {"/error", "France", false, true},
    };
    for (const auto& lookup : cases) {
        // Without the reset a region left by the case before could pass for this one, as the last
        // three all expect France.
        RegionIdentifier::region = nullptr;
        // The log gathers warnings over the whole test, so the count marks where those of this
        // case begin.
        const std::size_t warnings = log.Warnings().size();
        LookUp(Url(lookup.path));
        EXPECT_EQ(RegionName(), lookup.region) << lookup.path;
        EXPECT_EQ(CheckGDPRCountry::CheckCountryForGDPR(), lookup.isAsked) << lookup.path;
        const std::vector<std::string> said(log.Warnings().begin() + static_cast<long>(warnings), log.Warnings().end());
        EXPECT_EQ(said.back(), lookup.isFetched ? "----------------------------------------" + lookup.region +
                                                      "----------------------------------------"
                                                : "Couldn't fetch the country IP, using system region")
            << lookup.path;
    }
}

TEST_F(RegionIdentifierTest, AServiceThatNeverAnswersIsGivenUpAfterFiveSeconds) {
    const double seconds = LookUp(SilentUrl());
    // The lower bound shows that the lookup really waited, with a little room for timing; the
    // upper one leaves two seconds for a slow machine.
    EXPECT_GE(seconds, 4.9);
    EXPECT_LT(seconds, 7.0);
    EXPECT_EQ(RegionName(), "France");
}

TEST_F(RegionIdentifierTest, WithoutAServiceTheDevicesRegionIsTakenAtOnce) {
    const double seconds = LookUp("");
    EXPECT_LT(seconds, 0.5);
    EXPECT_EQ(RegionName(), "France");
    EXPECT_FALSE(http.HasOpenRequests());
}

TEST_F(RegionIdentifierTest, BeforeAnyLookupTheCheckAnswersForTheUnitedStates) {
    // No lookup has run and the device is set to France, so an answer for the United States does
    // not come from the device's region.
    EXPECT_FALSE(CheckGDPRCountry::CheckCountryForGDPR());
    EXPECT_EQ(RegionName(), "United States");
}

}  // namespace
}  // namespace Halvoro
