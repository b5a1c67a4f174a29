#include "Commands.h"
#include "Driver.h"

namespace Play {

namespace {

/// A day of game time is more than any script needs, and keeps a typo from running for ever.
constexpr double LongestWait = 24 * 60 * 60;

void Wait(Driver& driver, const Arguments& arguments) {
    arguments.ExpectCount(1, 1);
    driver.Wait(arguments.Number(0, 0, LongestWait));
}

const Registration registration{{"wait", "wait S (seconds of unscaled game time)", &Wait}};

}  // namespace

}  // namespace Play
