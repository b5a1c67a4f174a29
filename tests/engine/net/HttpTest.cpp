/*
 * Runs the engine's Http service against a web server on this machine and checks its answers, its
 * time limit, the addresses it refuses and what becomes of an asker that is gone. A test starts a
 * request as a Task, steps frames in real time until the request is done, and only then reads the
 * answer.
 */
#include "engine/net/Http.h"

#include <chrono>

#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace {

using namespace Engine;
using testing::HasSubstr;

void Answers(httplib::Server& server) {
    server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Date", "Tue, 05 Mar 2024 14:07:09 GMT");
        response.set_header("X-Twice", "one");
        // Setting a header again adds a second line rather than replacing the first, which lets
        // the test below see repeated headers joined with a comma.
        response.set_header("X-Twice", "two");
        response.set_content("DE", "text/plain");
    });
    server.Get("/to-a-file", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("file:///etc/passwd");
    });
}

// The server base stands first so that it is built before the world and outlives it: bases are
// destroyed in reverse order, so requests left open at the end still have their server.
class HttpTest : protected Testing::LoopbackServer, public Testing::WorldTest {
protected:
    HttpTest() : LoopbackServer(Answers) {}

    Http& TheHttp() {
        if (Http* http = world.Services().TryResolve<Http>()) return *http;
        return world.AddSystem<Http>();
    }

    /// Runs frames in real time until `isDone`, for at most `seconds`.
    void StepUntil(const std::function<bool()>& isDone, double seconds = 10) {
        // Reaching the deadline is not reported here, so callers have to check the outcome
        // themselves.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!isDone() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    HttpResponse Fetch(std::string url, float timeoutSeconds = 10) {
        const Task<HttpResponse> request = TheHttp().Get(std::move(url), timeoutSeconds);
        StepUntil([&] { return !request.IsRunning(); });
        EXPECT_FALSE(TheHttp().HasOpenRequests());
        return request.Result();
    }
};

TEST_F(HttpTest, AnswersWithStatusBodyAndLowerCaseHeaders) {
    const HttpResponse answer = Fetch(Url("/hello"));
    EXPECT_TRUE(answer.IsOk()) << answer.Error;
    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(answer.Body, "DE");
    EXPECT_EQ(answer.Headers.at("date"), "Tue, 05 Mar 2024 14:07:09 GMT");
    EXPECT_EQ(answer.Headers.at("x-twice"), "one, two");
}

TEST_F(HttpTest, AnErrorStatusIsNoSuccess) {
    const HttpResponse answer = Fetch(Url("/missing"));
    EXPECT_FALSE(answer.IsOk());
    EXPECT_EQ(answer.Status, 404);
    EXPECT_THAT(answer.Error, HasSubstr("404"));
}

TEST_F(HttpTest, GivesUpAtItsTimeLimit) {
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse answer = Fetch(SilentUrl(), 0.2f);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(answer.IsOk());
    EXPECT_EQ(answer.Status, 0);
    EXPECT_THAT(answer.Error, HasSubstr("timed out"));
    EXPECT_GE(seconds, 0.2);
    EXPECT_LT(seconds, 3);
}

TEST_F(HttpTest, RefusesEverythingButTheWeb) {
    // The list holds near misses too: an upper-case scheme, one that merely begins with http, and
    // http with a single slash.
    for (const char* url : {"file:///etc/passwd", "FILE:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/",
                            "httpx://127.0.0.1/", "http:/etc/passwd", "/etc/passwd", ""}) {
        SCOPED_TRACE(url);
        const Task<HttpResponse> request = TheHttp().Get(url, 5);
        ASSERT_FALSE(request.IsRunning()) << "Refused at once";
        EXPECT_THAT(request.Result().Error, HasSubstr("Only http and https"));
        EXPECT_FALSE(TheHttp().HasOpenRequests());
    }
    const HttpResponse redirected = Fetch(Url("/to-a-file"));
    EXPECT_FALSE(redirected.IsOk());
    EXPECT_THAT(redirected.Body, testing::Not(HasSubstr("root:")));
}

/// Awaits an answer, and writes into itself when it comes.
class Asker final : public Tracked {
public:
    // The coroutine's frame keeps the pointer to this object and its own copy of the url. Writing
    // Answer after the object is gone would touch freed memory, so the task must not be resumed
    // then.
    Task<> Ask(Http& http, std::string url) {
        const HttpResponse answer = co_await http.Get(std::move(url), 10);
        Answer = answer.Body;
    }

    std::string Answer;
};

TEST_F(HttpTest, AnAnswerForAnAskerThatIsGoneIsDropped) {
    auto gone = std::make_unique<Asker>();
    Asker staying;
    const Task<> goneAsking = gone->Ask(TheHttp(), Url("/hello"));
    const Task<> stayingAsking = staying.Ask(TheHttp(), Url("/hello"));
    // Gone before a frame is stepped; the task handle is a separate object and can still be asked
    // afterwards. The asker that stays shows that the server did answer.
    gone.reset();
    StepUntil([&] { return !TheHttp().HasOpenRequests(); });
    EXPECT_EQ(staying.Answer, "DE");
    EXPECT_TRUE(stayingAsking.HasSucceeded());
    EXPECT_FALSE(goneAsking.HasSucceeded());
}

}  // namespace
