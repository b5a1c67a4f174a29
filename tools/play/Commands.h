#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Play {

class Driver;

/// The words of a script line after the command's name.
class Arguments {
public:
    Arguments(std::string_view usage, std::span<const std::string> words) : _usage(usage), _words(words) {}

    std::size_t Count() const { return _words.size(); }
    const std::string& Text(std::size_t index) const;
    /// Throws, showing the usage, unless the argument is a finite number within the range.
    double Number(std::size_t index, double least, double most) const;
    /// Throws, showing the usage, unless there are between `least` and `most` arguments.
    void ExpectCount(std::size_t least, std::size_t most) const;

private:
    [[noreturn]] void FailUsage() const;

    std::string_view _usage;
    std::span<const std::string> _words;
};

/// One command of the play driver. `Run` reports a failure by throwing an `Engine::Error`.
struct Command {
    std::string_view Name;
    std::string_view Usage;
    void (*Run)(Driver& driver, const Arguments& arguments);
};

/// A command registers itself in its own file: `const Play::Registration wait{{"wait", "wait S", &Wait}};`.
/// Command files go into an object library, so that the linker keeps every registration.
struct Registration {
    explicit Registration(Command command);
};

/// Null for an unknown name.
const Command* FindCommand(std::string_view name);
/// Sorted by name.
std::vector<Command> AllCommands();

}  // namespace Play
