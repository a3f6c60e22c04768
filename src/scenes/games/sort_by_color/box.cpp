/*
 * Gives a box its colour and decides whether a toy may drop into it. Init hands the colour to the
 * sides, each of which looks up its own picture, and GetPath gives the way in to a matching toy
 * let go over the drop area. Showing, pulsing and cheering are left to the animation components.
 */
#include "scenes/games/sort_by_color/box.h"

#include <algorithm>

#include "framework/animation/jelly.h"
#include "framework/animation/object_animator.h"
#include "framework/animation/shake.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace kibu {

static const ComponentType<Game4_Box> kBox{"Game4_Box"};
static const ComponentType<Game4_BoxSide> kBoxSide{"Game4_BoxSide"};

void Game4_BoxSide::Describe(Fields& f) { f.Own("_spriteRenderer", _spriteRenderer)("_infos", _infos); }

void Game4_BoxSide::Init(Game4_ColorType colorType) {
    // If a colour is listed twice, the first entry counts.
    if (const auto info = std::ranges::find(_infos, colorType, &Game4_BoxSide_Info::_colorType);
        info != _infos.end()) {
        _spriteRenderer->sprite = info->_sprite;
    }
}

void Game4_Box::Describe(Fields& f) {
    f.Own("_transform", _transform)("_objectAnimation", _objectAnimation).Own("_animPath", _animPath);
    f.Own("_areaCollider", _areaCollider)("_jelly", _jelly)("_shakeScale", _shakeScale);
    f("_particleSystem", _particleSystem)("_sides", _sides)("_colorType", _colorType);
}

void Game4_Box::Init(Game4_ColorType colorType) {
    // GetPath compares toys with this value, so it has to change together with the pictures on the
    // sides.
    _colorType = colorType;
    for (const auto& side : _sides) {
        side->Init(colorType);
    }
    _objectAnimation->Init();
}

void Game4_Box::Show(ObjectAnimation::actionObjectAnimation onActionComplete) {
    _objectAnimation->Show(std::move(onActionComplete));
}

void Game4_Box::Select(bool flag) {
    constexpr float kStopSpeed = 2;
    if (flag) {
        _shakeScale->Play();
    } else {
        _shakeScale->Stop(kStopSpeed);
    }
}

void Game4_Box::SetJelly() {
    _jelly->Play();
    if (_particleSystem) {
        _particleSystem->Play();
    }
}

// Tests the collider's bounds, not its exact shape.
bool Game4_Box::CheckIntesection(Vec2 pos) const { return _areaCollider->Bounds().Contains(pos); }

Ref<ObjectAnimator_Path> Game4_Box::GetPath(Game4_ColorType colorType, Vec2 pos) const {
    // A wrong colour and a miss give the same null: a red toy gets no path over a green box, nor
    // beside a red one.
    return colorType == _colorType && CheckIntesection(pos) ? _animPath : nullptr;
}

}  // namespace kibu
