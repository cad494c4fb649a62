#pragma once

#include <memory>
#include <string>
#include <vector>

#include "verdigrove/level05/scenes/Level05CellsMaze.h"

namespace verdigrove::level05::entities {
class CellsBush;
class Scene12Malinovec1;
class Scene12Malinovec2;
class Scene12Malinovec3;
class Scene12Malinovec4;
class Scene12Malinovec5;
class Scene12Malinovec6;
class Scene12Malinovec7;
class Scene12Malinovec8;
}  // namespace verdigrove::level05::entities

namespace verdigrove::level05::scenes {

// The second cells maze ("B02"), entered from the first (scene 11) into cell 01; nine cells (01, 02A,
// 02B, 03, 04A, 04B, 04C, 04E, 05 as rest points 0 … 8). Fourteen bushes, bush 8 taking the place of
// bushes 5 and 6; the tables are the maze: which hops each cell offers by the bush positions (`arming`,
// every row that holds), the walk a hop takes (`hopTable`, first match), where each walk ends
// (`endTable`). The seed lies here, the leaf artefact in cell 05 (taking it opens cell 05's way back to
// scene 11) and the card "malinovec" comes at the first rest in cell 05. Cell 01 leads back to scene 11
// too.
class Level05Scene12 : public Level05CellsMaze {
  public:
    static constexpr int SCENE_ID = 12;
    static constexpr int FIRST_CELL = 0;
    static constexpr int LAST_CELL = 8;
    static constexpr int ARTEFACT_RECORD = 20;
    static constexpr int ARTEFACT_TAKEN = 20;
    static constexpr int SEED_TAKEN = 10;

    struct Pair {
        std::string marker;
        std::string button;
        std::string handler;
    };
    struct Arming {
        std::vector<int> points;
        CellsCondition when;
        std::vector<Pair> pairs;
        std::string log{};
    };

    static Field driftField();
    static const std::vector<Rest>& restTable();
    static const std::vector<Hop>& hopTable();
    static const std::vector<End>& endTable();
    static const std::vector<BushLabel>& bushLabelTable();
    static const std::vector<Arming>& arming();
    // The button a hop handler blinks.
    static std::string hopButton(const std::string& handler);

    Level05Scene12();
    ~Level05Scene12() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;
    std::string className() const override { return "Level05Scene12"; }

    const std::vector<Rest>& rests() const override { return restTable(); }
    const std::vector<Hop>& hops() const override { return hopTable(); }
    const std::vector<End>& ends() const override { return endTable(); }
    const std::vector<BushLabel>& bushLabels() const override { return bushLabelTable(); }
    double position(const std::string& key) const override;

    void addBunkyButtons() override;
    void removeBunkyButtons() override;
    void addMalinovecButtons() override;
    void removeMalinovecButtons() override;

    std::shared_ptr<entities::Scene12Malinovec1> malinovec1;
    std::shared_ptr<entities::Scene12Malinovec2> malinovec2;
    std::shared_ptr<entities::Scene12Malinovec3> malinovec3;
    std::shared_ptr<entities::Scene12Malinovec4> malinovec4_1;
    std::shared_ptr<entities::Scene12Malinovec4> malinovec4_2;
    std::shared_ptr<entities::Scene12Malinovec4> malinovec4_3;
    std::shared_ptr<entities::Scene12Malinovec4> malinovec4_4;
    std::shared_ptr<entities::Scene12Malinovec5> malinovec5;
    std::shared_ptr<entities::Scene12Malinovec6> malinovec6;
    std::shared_ptr<entities::Scene12Malinovec7> malinovec7_1;
    std::shared_ptr<entities::Scene12Malinovec7> malinovec7_2;
    std::shared_ptr<entities::Scene12Malinovec7> malinovec7_3;
    std::shared_ptr<entities::Scene12Malinovec8> malinovec8;

  protected:
    void preStep() override;
    void driveBushes() override;
    bool reactOther() override;
    void restAt(int point) override;
    void hopSound(const std::string& handler) override;

    void tapHandler(std::string handler);
    void button11Handler();
    void peckaTakeHandler();
    void artefaktTakeHandler();

  private:
    // The bushes in field order (bush 4's four apart: they neither block nor store).
    std::vector<std::shared_ptr<entities::CellsBush>> bushes() const;
    std::vector<std::shared_ptr<entities::Scene12Malinovec4>> ornaments() const;
};

}  // namespace verdigrove::level05::scenes
