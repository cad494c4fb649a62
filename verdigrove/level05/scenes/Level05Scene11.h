#pragma once

#include <memory>
#include <string>
#include <vector>

#include "verdigrove/level05/scenes/Level05CellsMaze.h"

namespace verdigrove::level05::entities {
class CellsBush;
}

namespace verdigrove::level05::scenes {

// The first cells maze ("B01"), entered from the crossroads "roz03" (scene 7) at its entry point (rest
// point 0); seven cells (1 … 7) behind it, cell 7 leading on to the second maze (scene 12). Five bushes
// (`Scene11Malinovec1` … `5`, keys "m1" … "m5" of record 11) divert, block or open the hops; the tables
// below are the maze: which taps each rest point offers (`arming`), the walk each hop takes by the bush
// positions (`hopTable`, first match), where each walk ends (`endTable`). The creature "schrumaz" is
// released once, when the party's walk passes one of its three labels; then "p21" … "p24" float too.
// The lantern bearer's swarm comes at every arrival at the entry point.
class Level05Scene11 : public Level05CellsMaze {
  public:
    static constexpr int SCENE_ID = 11;
    static constexpr int LANTERNS = 9;
    static constexpr int CREATURE_STOP = 70;
    static constexpr int EXTRAS_FROM = 20;
    static constexpr int ENTRY = 0;
    static constexpr double LEAVE_FADE = 1;
    static constexpr const char* ENTRY_LABEL = "bunky01-krizovatka01";

    struct Tap {
        std::string child;
        std::string handler;
    };
    struct Arming {
        int point;
        std::vector<Tap> taps;
        std::vector<std::string> exits;
    };

    static Field driftField();
    static const std::vector<Rest>& restTable();
    static const std::vector<Hop>& hopTable();
    static const std::vector<End>& endTable();
    static const std::vector<BushLabel>& bushLabelTable();
    static const std::vector<Arming>& arming();
    // The button a hop handler blinks.
    static std::string hopButton(const std::string& handler);

    Level05Scene11();
    ~Level05Scene11() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;
    std::string className() const override { return "Level05Scene11"; }

    const std::vector<Rest>& rests() const override { return restTable(); }
    const std::vector<Hop>& hops() const override { return hopTable(); }
    const std::vector<End>& ends() const override { return endTable(); }
    const std::vector<BushLabel>& bushLabels() const override { return bushLabelTable(); }

    void addBunkyButtons() override;
    void removeBunkyButtons() override;
    void addMalinovecButtons() override;
    void removeMalinovecButtons() override;

    std::shared_ptr<entities::CellsBush> malinovec1;
    std::shared_ptr<entities::CellsBush> malinovec2;
    std::shared_ptr<entities::CellsBush> malinovec3;
    std::shared_ptr<entities::CellsBush> malinovec4;
    std::shared_ptr<entities::CellsBush> malinovec5;

  protected:
    void preStep() override;
    void driveBushes() override;
    bool reactOther() override;
    void afterDispatch() override;
    void restAt(int point) override;

    void tapHandler(std::string handler);
    void button7Handler();
    void button12Handler();

  private:
    std::vector<std::shared_ptr<entities::CellsBush>> bushes() const;
    void showExtras(bool visible);
    void leave(const std::string& button, const std::string& walk);
};

}  // namespace verdigrove::level05::scenes
