#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace Engine {

/// A fault that ends the current hook, callback or routine. The message is meant for a person.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Missing or malformed content or saved data. The message names the file and the place in it.
class DataError : public Error {
public:
    using Error::Error;
};

}  // namespace Engine
