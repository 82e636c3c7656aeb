/*
 * Checks that the registry owns its node UI providers and finds them by exact name. A provider
 * that raises a counter when built and lowers it when destroyed makes that ownership visible:
 * after a replacement or a removal the count shows whether the old one is gone. The registry is
 * one instance for the whole process, so the fixture removes the names its tests register.
 */
#include "nodes/ui/NodeDisplayBase.h"
#include "nodes/ui/NodeInspectorBase.h"
#include "nodes/ui/NodeUIRegistry.h"
#include "tests/support/TestUIContext.h"

#include <gtest/gtest.h>

namespace Kstr
{
namespace
{

/** A provider that counts how many of its kind are alive. */
struct CountedProvider : NodeUIProvider
{
    explicit CountedProvider (int& liveCount) : live (liveCount) { ++live; }
    ~CountedProvider() override { --live; }

    std::unique_ptr<NodeInspectorBase> createInspector (NodeUIContext&, int, NodeDisplayBase*) override { return {}; }

    // Refers to the test's counter, which must outlive the provider because the destructor writes
    // to it.
    int& live;
};

class NodeUIRegistryTest : public ::testing::Test
{
protected:
    // Entries left behind would leak into later tests and hold a dangling reference to live. This
    // body runs before the members are destroyed, so the counter can still be lowered. A test that
    // registers another name must add it to the list.
    ~NodeUIRegistryTest() override
    {
        for (auto name : { "MathNode", "PolygonNode", "polygonnode" })
            registry.registerProvider (name, nullptr);
    }

    NodeUIRegistry& registry = NodeUIRegistry::getInstance();
    int live = 0;
};

TEST_F (NodeUIRegistryTest, IsOneInstanceForTheProcess)
{
    EXPECT_EQ (&NodeUIRegistry::getInstance(), &registry);
}

TEST_F (NodeUIRegistryTest, FindsOnlyTheExactName)
{
    auto provider = std::make_unique<CountedProvider> (live);
    // Taken before the move, which leaves provider null.
    auto* stored = provider.get();
    registry.registerProvider ("PolygonNode", std::move (provider));

    EXPECT_EQ (registry.find ("PolygonNode"), stored);
    for (auto other : { "polygonnode", "POLYGONNODE", "PolygonNode ", "Polygon", "" })
        EXPECT_EQ (registry.find (other), nullptr) << other;
}

TEST_F (NodeUIRegistryTest, ReplacingAProviderDestroysTheOldOne)
{
    registry.registerProvider ("MathNode", std::make_unique<CountedProvider> (live));
    auto second = std::make_unique<CountedProvider> (live);
    auto* secondPtr = second.get();
    // Both exist at this point, so the later drop to 1 can only come from the replacement.
    ASSERT_EQ (live, 2);

    registry.registerProvider ("MathNode", std::move (second));

    EXPECT_EQ (live, 1);
    EXPECT_EQ (registry.find ("MathNode"), secondPtr);
}

TEST_F (NodeUIRegistryTest, NamesDifferingInCaseAreSeparateEntries)
{
    registry.registerProvider ("PolygonNode", std::make_unique<CountedProvider> (live));
    registry.registerProvider ("polygonnode", std::make_unique<CountedProvider> (live));

    EXPECT_EQ (live, 2);
    EXPECT_NE (registry.find ("PolygonNode"), registry.find ("polygonnode"));
}

TEST_F (NodeUIRegistryTest, RegisteringNullRemovesTheEntry)
{
    registry.registerProvider ("MathNode", std::make_unique<CountedProvider> (live));
    registry.registerProvider ("MathNode", nullptr);

    EXPECT_EQ (live, 0);
    EXPECT_EQ (registry.find ("MathNode"), nullptr);
}

TEST (NodeUIProviderTest, HasNoDisplayOrPopupUnlessItMakesThem)
{
    // Declared before the provider so that it is destroyed after it.
    int live = 0;
    CountedProvider provider (live);
    TestTools::TestUIContext context;

    EXPECT_EQ (provider.createDisplay (context, 0, 0), nullptr);
    EXPECT_EQ (provider.createPopup (context, 0, "MATH"), nullptr);
}

} // namespace
} // namespace Kstr
