/*
 * Checks which folder is chosen from the environment and that asking for it also creates it. The
 * variables belong to the whole process, so guards replace them and put the former values back as
 * they leave scope.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>

#include "support/WorldTest.h"

namespace {

using namespace Engine;

/// Sets an environment variable, or unsets it for nullptr, until it goes.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        // The old value is copied before the change, since setenv may invalidate the text that
        // getenv points to.
        if (const char* old = std::getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    // Held as a pointer, so the name must outlive the guard, as a literal does.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolderTest, FollowsXdgDataHomeElseTheHomeFolderAndMakesIt) {
    const Testing::TemporaryFolder root;
    const std::string home = (root.Path() / "home").string();
    const std::string xdg = (root.Path() / "xdg").string();
    // Keeps the fallback cases inside the temporary folder and out of the real home.
    const ScopedVariable setHome("HOME", home.c_str());
    struct Case {
        const char* Xdg;
        std::filesystem::path Expected;
    };
    const std::vector<Case> cases = {
        {xdg.c_str(), root.Path() / "xdg/longshanks"},
        {nullptr, root.Path() / "home/.local/share/longshanks"},
        {"relative/path", root.Path() / "home/.local/share/longshanks"},  // To be ignored, as if unset.
    };
    for (const Case& test : cases) {
        const ScopedVariable setXdg("XDG_DATA_HOME", test.Xdg);
        EXPECT_EQ(DefaultDataFolder(), test.Expected);
        EXPECT_TRUE(std::filesystem::is_directory(test.Expected));
    }
}

}  // namespace
