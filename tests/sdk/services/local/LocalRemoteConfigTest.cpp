/*
 * Checks how configuration values are read from text, and how defaults and fetched values combine
 * in LocalRemoteConfig. The fixture's Fetch runs the backend's three tasks in order, defaults,
 * fetch and activation, and Finish steps the world until each is done. A loopback server supplies
 * good values and several kinds of bad answer; after a bad one the defaults must still be there.
 */
#include "sdk/services/local/LocalRemoteConfig.h"

#include <thread>

#include "engine/net/Http.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace Halvoro {
namespace {

TEST(ConfigValueTest, ReadsTextAsTheCallerNeedsIt) {
    struct Case {
        const char* Text;
        double Double;
        long long Long;
        bool Boolean;
    };
    // Whole numbers cut the fraction towards zero, so "-2.75" gives -2, and stop at the largest
    // value, as "1e300" shows. Text that is not a finite number gives 0, and so does " 5" because
    // of its leading space. Only "true", "True" and "1" count as true here; "5" does not.
    for (const Case& c : std::initializer_list<Case>{
             {"5", 5, 5, false},
             {"-2.75", -2.75, -2, false},
             {"1e3", 1000, 1000, false},
             {"1e300", 1e300, std::numeric_limits<long long>::max(), false},
             {"nan", 0, 0, false},
             {"inf", 0, 0, false},
             {"true", 0, 0, true},
             {"True", 0, 0, true},
             {"1", 1, 1, true},
             {"false", 0, 0, false},
             {"soon", 0, 0, false},
             {"", 0, 0, false},
             {" 5", 0, 0, false},
         }) {
        const ConfigValue value{c.Text};
        EXPECT_EQ(value.DoubleValue(), c.Double) << c.Text;
        EXPECT_EQ(value.LongValue(), c.Long) << c.Text;
        EXPECT_EQ(value.BooleanValue(), c.Boolean) << c.Text;
        // The text comes back unchanged even where it could not be read as a number or flag.
        EXPECT_EQ(value.StringValue(), c.Text);
    }
}

void Routes(httplib::Server& server) {
    const auto answer = [](int status, std::string body) {
        // Status and body are captured by copy, because the server calls the handler long after
        // this function has returned.
        return [status, body](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        };
    };
    server.Get("/values", answer(200, R"({"grace": 7, "cooldown": 45.5, "ads": false, "name": "b", "list": [1]})"));
    // The bad answers differ in what is wrong: this one is not JSON, "/list" is JSON but not an
    // object, and "/error" has good values under a failing status.
    server.Get("/rubbish", answer(200, "grace=7"));
    server.Get("/list", answer(200, "[1, 2]"));
    server.Get("/error", answer(500, R"({"grace": 7})"));
}

class LocalRemoteConfigTest : protected Testing::LoopbackServer, public Testing::WorldTest {
protected:
    // The HTTP system is added to the world of the base class, which is complete by the time this
    // member is set.
    LocalRemoteConfigTest() : LoopbackServer(Routes), http(world.AddSystem<Engine::Http>()) {}

    template <class T>
    T Finish(const Engine::Task<T>& task) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The server answers on a thread of its own in real time, so the loop sleeps between
        // frames and gives up after ten real seconds.
        while (task.IsRunning() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return task.Result();
    }

    /// Sets two defaults, fetches from `address` and activates.
    eTaskOutcome Fetch(LocalRemoteConfig& backend) {
        Finish(backend.SetDefaults({{"grace", 5LL}, {"ads", true}}));
        const eTaskOutcome outcome = Finish(backend.Fetch(0));
        // Activation follows a failed fetch as well, so the failure tests also show that
        // activating then does not disturb the defaults.
        Finish(backend.Activate());
        return outcome;
    }

    Engine::Http& http;
};

TEST_F(LocalRemoteConfigTest, WithoutAnAddressTheDefaultsHold) {
    // With an empty address the backend needs no HTTP system, and its fetch still counts as a
    // success.
    LocalRemoteConfig backend(nullptr, "");
    EXPECT_EQ(Fetch(backend), eTaskOutcome::Completed);
    EXPECT_EQ(backend.Info().LastFetchStatus, eLastFetchStatus::Success);
    EXPECT_EQ(backend.GetValue("grace").Text, "5");
    EXPECT_EQ(backend.GetValue("ads").Text, "true");
    EXPECT_EQ(backend.GetValue("missing").Text, "");
    // Asking for "missing" just before has not added an entry.
    EXPECT_EQ(backend.AllValues().size(), 2u);
}

TEST_F(LocalRemoteConfigTest, FetchedValuesReplaceTheDefaultsAndOnlyTextNumbersAndFlagsCount) {
    LocalRemoteConfig backend(&http, Url("/values"));
    EXPECT_EQ(Fetch(backend), eTaskOutcome::Completed);
    EXPECT_EQ(backend.GetValue("grace").Text, "7");
    // This value has no default, so a fetch can add keys as well as replace them.
    EXPECT_EQ(backend.GetValue("cooldown").Text, "45.5");
    EXPECT_EQ(backend.GetValue("ads").Text, "false");
    EXPECT_EQ(backend.GetValue("name").Text, "b");
    EXPECT_FALSE(backend.AllValues().contains("list"));
    // Five values came and four were kept; the list is the one left out.
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(LocalRemoteConfigTest, AFailedFetchKeepsTheDefaults) {
    // The silent address is the one that has to run into the timeout; the others are answered at
    // once.
    for (const std::string& address : {Url("/rubbish"), Url("/list"), Url("/error"), SilentUrl()}) {
        LocalRemoteConfig backend(&http, address);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(Fetch(backend), eTaskOutcome::Faulted) << address;
        // The time covers all three tasks, so setting the defaults and activating must fit into
        // the extra second.
        EXPECT_LT(std::chrono::steady_clock::now() - started,
                  std::chrono::duration<float>(LocalRemoteConfig::FetchTimeoutSeconds + 1));
        EXPECT_EQ(backend.Info().LastFetchStatus, eLastFetchStatus::Failure);
        EXPECT_EQ(backend.Info().LastFetchFailureReason, eFetchFailureReason::Error);
        // The "/error" body says 7, so a 5 here shows that a body under a failing status is not
        // used.
        EXPECT_EQ(backend.GetValue("grace").Text, "5") << address;
    }
}

}  // namespace
}  // namespace Halvoro
