// What every level class takes from the classes it names: its registration with the loader, its model
// as its own class and its range-checked records, with the level's own error texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LevelTestSupport.h"
#include "platform/core/Error.h"
#include "verdigrove/core/LevelClasses.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/core/SceneTable.h"

namespace verdigrove::core::testing {
namespace {

// Classes names this as the level's model. A plain SmallLevelModel with the same arguments is
// rejected by Classes::model, so the check is on the type, not the contents.
class OwnModel : public SmallLevelModel {
  public:
    OwnModel() : SmallLevelModel(4, 3) {}
};

class OwnLevel : public StubLevel {
  public:
    // The constructor installs the static table, and the registry entry points at this same table.
    OwnLevel() : StubLevel("4", false) { setSceneTable(sceneTable()); }
    static const SceneTable& sceneTable() {
        // A function-local static, so every call returns the same address.
        static const SceneTable table{{1, SceneTable::of<StubScene>()}, {2, SceneTable::of<StubScene>()}};
        return table;
    }
};

class OwnSounds : public QuietSounds {
  public:
    // One shared instance per process, which the registry entry's sound manager must equal.
    static std::shared_ptr<OwnSounds> instance() {
        static const auto manager = std::make_shared<OwnSounds>();
        return manager;
    }
    using QuietSounds::model;
};

using Classes = LevelClasses<4, OwnLevel, OwnModel, OwnSounds>;

class LevelClassesTest : public LevelWorldTest {
  protected:
    // The registry entry and the model handed to the shared sound manager outlive the test, so
    // both are cleared here.
    void TearDown() override {
        LevelRegistry::remove(4);
        OwnSounds::instance()->model = nullptr;
        LevelWorldTest::TearDown();
    }
};

TEST_F(LevelClassesTest, RegistersTheLevelItsModelItsSoundManagerAndItsScenes) {
    Classes::registerLevel();
    const auto* entry = LevelRegistry::find(4);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<OwnLevel>(entry->level()), nullptr);
    const auto model = entry->model();
    EXPECT_NE(std::dynamic_pointer_cast<OwnModel>(model), nullptr);
    EXPECT_EQ(entry->soundManager(), OwnSounds::instance());
    entry->initSoundManager(model);
    EXPECT_EQ(OwnSounds::instance()->model, model);
    EXPECT_EQ(entry->scenes, &OwnLevel::sceneTable());
}

TEST_F(LevelClassesTest, TheModelMustBeTheLevelsOwnAndRecordsExist) {
    const std::shared_ptr<LevelModel> own = std::make_shared<OwnModel>();
    EXPECT_EQ(&Classes::model(own), own.get());
    EXPECT_EQ(&Classes::record(*own, 2), &own->scenes[2]);

    // A null model and a model of the wrong class throw the same TypeError text.
    for (const std::shared_ptr<LevelModel>& wrong :
         {std::shared_ptr<LevelModel>(),
          std::shared_ptr<LevelModel>(std::make_shared<SmallLevelModel>(4, 3))}) {
        try {
            Classes::model(wrong);
            ADD_FAILURE() << "no TypeError";
        } catch (const platform::TypeError& e) {
            EXPECT_EQ(e.message(), "Level04 needs a Level04Model");
        }
    }
    // Record 2 exists but 3 does not, so asking for 3 throws RangeError with the level's own text.
    try {
        Classes::record(*own, 3);
        ADD_FAILURE() << "no RangeError";
    } catch (const platform::RangeError& e) {
        EXPECT_EQ(e.message(), "Level04 model has no record 3");
    }
}

}  // namespace
}  // namespace verdigrove::core::testing
