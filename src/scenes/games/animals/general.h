// The savanna: free play without a clock or a score, where every animal answers a tap.
#pragma once

#include <vector>

#include "framework/flow/game_main_class.h"

namespace kibu {

class Common_BgObject;

class Game5_General final : public GameMainClass {
public:
    void Describe(Fields& f) override;

private:
    void Init() override;
    void OnSceneStart() override;

    /// The animals and the decorations alike.
    std::vector<Ref<Common_BgObject>> _bgObjects;
};

}  // namespace kibu
