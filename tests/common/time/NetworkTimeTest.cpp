/*
 * Checks reading the time from a web server's Date header, against a real HTTP server on the
 * loopback interface. ParseHttpDate is tested on plain text first. The network tests then start a
 * task, and Finish steps the world until it ends, or they call a blocking form that needs no
 * steps. Three outcomes are kept apart: a readable date, an answer without one, and a request that
 * fails.
 */
#include "common/time/NetworkTime.h"

#include "common/time/DateTimeExtensions.h"

#include <chrono>

#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace CodeBase {
// googletest finds this by argument-dependent lookup and prints dates as text in failure messages,
// so it has to stay in this namespace and outside the unnamed one.
void PrintTo(const DateTime& date, std::ostream* out) { *out << DateTimeExtensions::ToInvariantString(date); }
}  // namespace CodeBase

namespace {

using namespace CodeBase;
using namespace CodeBase::DateTimeExtensions;

DateTime Utc(int year, int month, int day, int hour, int minute, int second) {
    return DateTime::FromCalendar(year, month, day, hour, minute, second, eDateTimeKind::Utc);
}

TEST(HttpDateTest, ReadsOnlyExactDateHeaders) {
    const auto expected = Utc(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(ParseHttpDate("Tue, 05 Mar 2024 14:07:09 GMT"), expected);
    EXPECT_EQ(ParseHttpDate("tue, 05 MAR 2024 14:07:09 GMT"), expected);
    EXPECT_EQ(ParseHttpDate("Thu, 29 Feb 2024 00:00:00 GMT"), Utc(2024, 2, 29, 0, 0, 0));
    // Each text breaks one rule: a zone other than GMT, a weekday that does not fit the date (5
    // March 2024 was a Tuesday), a one-digit day, a day the month lacks, second 60, the older
    // dashed form, no text, or text after the date.
    for (const char* text :
         {"Tue, 05 Mar 2024 14:07:09 UTC", "Tue, 05 Mar 2024 14:07:09 +0000", "Wed, 05 Mar 2024 14:07:09 GMT",
          "Tue, 5 Mar 2024 14:07:09 GMT", "Thu, 30 Feb 2024 00:00:00 GMT", "Tue, 05 Mar 2024 14:07:60 GMT",
          "Tuesday, 05-Mar-24 14:07:09 GMT", "", "Tue, 05 Mar 2024 14:07:09 GMT, Tue"}) {
        EXPECT_EQ(ParseHttpDate(text), std::nullopt) << text;
    }
}

// Registers the three paths that answer with 200. Any other path, such as /absent, gets the 404 of
// httplib.
void Answers(httplib::Server& server) {
    const auto answer = [](const char* date) {
        return [date](const httplib::Request&, httplib::Response& response) {
            if (date) response.set_header("Date", date);
            response.set_content("home", "text/plain");
        };
    };
    server.Get("/good", answer("Tue, 05 Mar 2024 14:07:09 GMT"));
    server.Get("/missing", answer(nullptr));
    server.Get("/malformed", answer("Tue, 05 Mar 2024 14:07:09 +0000"));
}

// LoopbackServer is the first base, so the server is up before the world is built and goes down
// after it.
class NetworkTimeTest : protected Testing::LoopbackServer, public Testing::WorldTest {
protected:
    NetworkTimeTest() : LoopbackServer(Answers), http(world.AddSystem<Engine::Http>()), owner(NewObject("Boot")) {
        // 10950 days after the epoch is 25 December 1999, far from the 2024 date the server sends.
        world.FrameClock().SetUtcNow(Engine::Clock::Date(std::chrono::hours(24 * 365 * 30)));
    }

    // The task advances in Step, while the sleep gives the network time to answer. The deadline
    // runs on the steady clock, so a stuck task ends the loop. Result rethrows the task's
    // exception, which the EXPECT_THROW tests rely on.
    template <class T>
    T Finish(const Engine::Task<T>& task, double seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (task.IsRunning() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_FALSE(http.HasOpenRequests());
        return task.Result();
    }

    // Timeouts passed here should stay well under the 10 seconds Finish waits, or Finish may stop
    // first.
    std::pair<bool, DateTime> Check(std::string address, float timeoutSeconds = 10) {
        return Finish(TryToGetNetworkDateTimeAsync(owner, http, {std::move(address), timeoutSeconds}));
    }

    Engine::Http& http;
    Engine::Object& owner;
};

TEST_F(NetworkTimeTest, TakesTheServersDateAsLocalTime) {
    const auto [isTaken, date] = Check(Url("/good"));
    ASSERT_TRUE(isTaken);
    EXPECT_EQ(date.Kind, eDateTimeKind::Local);
    EXPECT_EQ(date.ToUniversalTime(), Utc(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(Finish(GetNetworkDateTimeAsync(owner, http, {Url("/good")})).ToUniversalTime(),
              Utc(2024, 3, 5, 14, 7, 9));
}

TEST_F(NetworkTimeTest, AnAnswerWithoutAReadableDateIsNoTime) {
    for (const char* path : {"/missing", "/malformed", "/absent"}) {
        SCOPED_TRACE(path);
        const auto [isTaken, date] = Check(Url(path));
        EXPECT_FALSE(isTaken);
        EXPECT_EQ(date, DateTime{});
    }
    EXPECT_THROW(Finish(GetNetworkDateTimeAsync(owner, http, {Url("/malformed")})), Engine::Error);
    Step();
    // Exactly one entry is expected, so the three Try calls above must have logged nothing.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no readable Date header")));
}

TEST_F(NetworkTimeTest, ANetworkFailureLeavesTheLocalClock) {
    // A 404 and an empty address both fall back to the local clock, whereas a successful answer
    // with a bad header throws.
    for (const std::string& address : {Url("/absent"), std::string()}) {
        const DateTime before = DateTime::Now();
        const DateTime date = Finish(GetNetworkDateTimeAsync(owner, http, {address}));
        EXPECT_EQ(date.Kind, eDateTimeKind::Local);
        EXPECT_GE(date, before);
        EXPECT_LE(date, DateTime::Now());
    }

    // As shipped nobody is asked.
    const Engine::Task<std::pair<bool, DateTime>> unset = TryToGetNetworkDateTimeAsync(owner, http, {});
    // No Step has run, so the task must have ended within the call itself.
    EXPECT_FALSE(unset.IsRunning());
    EXPECT_FALSE(http.HasOpenRequests());
    EXPECT_FALSE(unset.Result().first);
}

TEST_F(NetworkTimeTest, AServerThatNeverAnswersIsGivenUpOnInTime) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Check(SilentUrl(), 0.3f).first);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The lower bound proves that the timeout was waited for; the upper one leaves room for slow
    // machines yet stays far below the 10 seconds of Finish.
    EXPECT_GE(seconds, 0.3);
    EXPECT_LT(seconds, 3);
}

TEST_F(NetworkTimeTest, TheBlockingFormsAnswerAsTheWaitingOnesDo) {
    struct Case {
        std::string Address;
        bool IsTaken;
    };
    for (const Case& test : {Case{Url("/good"), true}, Case{Url("/missing"), false}, Case{Url("/malformed"), false},
                             Case{Url("/absent"), false}, Case{SilentUrl(), false}, Case{"", false}}) {
        SCOPED_TRACE(test.Address);
        // Starts from a real date, so that a failed call must be seen to overwrite it with
        // DateTime{}.
        DateTime date = Utc(2000, 1, 1, 0, 0, 0);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(TryToGetNetworkDateTime(http, {test.Address, 0.3f}, date), test.IsTaken);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        EXPECT_EQ(test.IsTaken ? date.ToUniversalTime() : date, test.IsTaken ? Utc(2024, 3, 5, 14, 7, 9) : DateTime{});
    }
    EXPECT_EQ(GetNetworkDateTime(http, {Url("/good")}).ToUniversalTime(), Utc(2024, 3, 5, 14, 7, 9));
    const DateTime before = DateTime::Now();
    EXPECT_GE(GetNetworkDateTime(http, {Url("/absent")}), before);
    EXPECT_THROW(GetNetworkDateTime(http, {Url("/malformed")}), Engine::Error);
    EXPECT_FALSE(http.HasOpenRequests());
}

TEST_F(NetworkTimeTest, EndsWithItsOwner) {
    // With a timeout of 60 seconds, nothing but the destruction of the owner can end the task
    // within these two steps.
    const Engine::Task<std::pair<bool, DateTime>> check = TryToGetNetworkDateTimeAsync(owner, http, {SilentUrl(), 60});
    Step();
    ASSERT_TRUE(check.IsRunning());
    owner.Destroy();
    Step();
    EXPECT_FALSE(check.IsRunning());
}

}  // namespace
