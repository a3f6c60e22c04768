// One of the bursts that a balloon can end in.
#pragma once

#include "platform/base/enum_names.h"
#include "platform/scene/component.h"

namespace kibu {

class ParticleSystem;

class Balloons_Balloon_Bang final : public Component {
public:
    enum class BANG_TYPE { confetty, bird };
    friend std::span<const EnumEntry> EnumMembers(BANG_TYPE) {
        using enum BANG_TYPE;
        static constexpr EnumEntry kNames[]{{"confetty", confetty}, {"bird", bird}};
        return kNames;
    }
    using actionBang = Callback<>;

    BANG_TYPE _bangType = BANG_TYPE::confetty;

    void Describe(Fields& f) override;
    void CheckFields() const override;

    /// The callback comes when the last particle has gone.
    void Play(actionBang onActionComplete);

private:
    void OnCreate() override;

    Ref<ParticleSystem> _particleSystem;
    actionBang _onActionComplete;
};

}  // namespace kibu
