// Lets an object breathe: it grows wider and flatter, then narrower and taller, for ever.
#pragma once

#include "platform/scene/component.h"

namespace kibu {

class IAnime_Zele {
public:
    virtual ~IAnime_Zele() = default;
};

/// It sets the scale outright, about 1: size the object through its parent.
class Anime_Zele final : public Component, public IAnime_Zele {
public:
    static Ref<IAnime_Zele> _this() { return mi_this; }

    void Describe(Fields& f) override { f.Own("mh_trans", mh_trans); }

private:
    void OnUpdate() override;

    static inline Ref<IAnime_Zele> mi_this;

    Ref<SceneObject> mh_trans;
    float m_scale = 0;
};

}  // namespace kibu
