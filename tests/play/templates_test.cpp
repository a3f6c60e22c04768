#include "platform/scene/templates.h"

#include "support/engine_test.h"

namespace kibu {
namespace {

using ShippedTemplates = EngineTest;

TEST_F(ShippedTemplates, AllLoad) {
    const std::vector<std::string> names = Templates::AllNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        EXPECT_TRUE(Templates::Load(name)) << name;
    }
}

}  // namespace
}  // namespace kibu
