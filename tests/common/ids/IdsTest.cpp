/*
 * Checks that generated ids have the right text form and that an id held by a live object is not
 * given out twice. Objects are spawned from JSON, so loading runs as it would for stored data.
 */
#include <gmock/gmock.h>

#include "common/ids/UniqueId.h"
#include "support/WorldTest.h"

namespace {

using namespace CodeBase;

class IdsTest : public Testing::WorldTest {
protected:
    IdsTest() { RegisterIdComponents(world.Types()); }

    UUID& Load(const std::string& id) {
        return Spawn(R"({"components": {"UUID": {"m_UUID": ")" + id + R"("}}})").Get<UUID>();
    }
};

TEST_F(IdsTest, GuidsHaveTheirTextForm) {
    const std::string guid = NewGuid();
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), guid);
    UniqueId& unique = NewObject().Add<UniqueId>();
    unique.GenerateId();
    // The 1 is the underscore and 36 the GUID: 32 hex digits and 4 hyphens.
    EXPECT_EQ(unique.ID().size(), unique.Self().OwningScene().Name().size() + 1 + 36);
    EXPECT_TRUE(unique.ID().starts_with(unique.Self().OwningScene().Name() + "_"));
}

TEST_F(IdsTest, ACopyTakesANewIdAndAReloadTakesItsIdBack) {
    UUID& first = Load("door-1");
    UUID& copy = Load("door-1");
    EXPECT_EQ(first.ID(), "door-1");
    EXPECT_NE(copy.ID(), "door-1");
    EXPECT_EQ(copy.ID().size(), 36u);
    EXPECT_EQ(Load("").ID().size(), 36u);

    first.Self().Destroy();
    // The id counts as taken until the destroyed object is gone, hence the step before the reload.
    Step();
    EXPECT_EQ(Load("door-1").ID(), "door-1");
}

}  // namespace
