/*
 * Joins a card's appearing, flipping and shaking into sequences and reports their ends to the
 * board through callbacks. The preview opens the skin, closes it after a delay and then makes the
 * card touchable. In a try, `Open` takes the touch away, and then the board answers with `Right`
 * or `Wrong`; only the way through `Close` gives the touch back.
 */
#include "scenes/games/memory/card.h"

#include "framework/animation/jelly.h"
#include "framework/animation/object_size.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_object.h"
#include "platform/particles/particle_system.h"
#include "scenes/games/memory/card_skin.h"

namespace kibu {

static const ComponentType<Game2_Card> kCard{"Game2_Card"};

void Game2_Card::Describe(Fields& f) {
    ObjectPoolItem::Describe(f);
    f.Own("_touchObject", _touchObject).Own("_objectSize", _objectSize);
    f("_objectAnimation", _objectAnimation)("_skin", _skin);
    f("_jellyRight", _jellyRight)("_jellyWrong", _jellyWrong)("_particleSystem", _particleSystem);
}

// Clears the collected mark that a pooled card may bring from an earlier round. `objectId` must be
// a valid picture index, or the skin throws.
void Game2_Card::Init(int objectId) {
    _isCollect = false;
    _objectId = objectId;
    _skin->Init(objectId);
    _objectAnimation->Init();
}

void Game2_Card::Show(float delay, ObjectAnimation::actionObjectAnimation onShowComplete) {
    // `Show` takes no delay, so it has to be in the parameters before the call.
    _objectAnimation->_showParam._delay = delay;
    _objectAnimation->Show(nullptr, std::move(onShowComplete));
}

void Game2_Card::Hide(float delay, ObjectAnimation::actionObjectAnimation onHideComplete) {
    _objectAnimation->_hideParam._delay = delay;
    _objectAnimation->Hide(std::move(onHideComplete));
}

void Game2_Card::Play(float playOpenDelay) {
    // Kept for `OnPlay_Open`: the delay is handed to the closing flip, so it counts from the
    // moment the card is fully open.
    _playOpenDelay = playOpenDelay;
    AudioController::instance->PlaySoundOnce(SOUND_TYPE::Game2_CardOpen);
    _skin->Open(nullptr, {this, &Game2_Card::OnPlay_Open});
}

void Game2_Card::OnPlay_Open() {
    _skin->Close(_playOpenDelay, &Game2_Card::OnPlay_Close_Start, {this, &Game2_Card::OnPlay_Close});
}

void Game2_Card::OnPlay_Close_Start() {
    AudioController::instance->PlaySoundOnce(SOUND_TYPE::Game2_CardsClose);
}

void Game2_Card::OnPlay_Close() {
    _touchObject->SetTouchable(true);
    OnCard_Play(*this);
}

void Game2_Card::Open() {
    AudioController::instance->PlaySound(SOUND_TYPE::Game2_CardOpen);
    // Switched off before the flip begins, so that a second touch cannot put the same card into
    // the pair twice.
    _touchObject->SetTouchable(false);
    _skin->Open(nullptr, {this, &Game2_Card::OnClick_Open});
}

// If the skin already lies face down it ignores the call, and then neither the touch nor
// `OnCard_Close` follows.
void Game2_Card::Close(float delay) { _skin->Close(delay, nullptr, {this, &Game2_Card::OnClick_Close}); }

void Game2_Card::OnClick_Close() {
    _touchObject->SetTouchable(true);
    OnCard_Close(*this);
}

void Game2_Card::Right() {
    _particleSystem->Play();
    _jellyRight->Play({this, &Game2_Card::OnRight_Complete});
}

void Game2_Card::OnRight_Complete() {
    // Set only after the cheer, and before the callback, because the board reads `IsCollect` in
    // its handler.
    _isCollect = true;
    OnCard_Right(*this);
}

void Game2_Card::Wrong() { _jellyWrong->Play({this, &Game2_Card::OnWrong_Complete}); }

void Game2_Card::OnWrong_Complete() {
    AudioController::instance->PlaySoundOnce(SOUND_TYPE::Game2_CardsClose);
    // `OnCard_Close` therefore reaches the board after both the shake and the flip.
    Close(0);
}

ANIMATION_STATE Game2_Card::SkinState() const { return _skin->AnimationState(); }

bool Game2_Card::IsBusy() const {
    // This is the state of appearing and disappearing, not that of the skin, so a flip alone does
    // not make a card busy. A collected card never is.
    const ANIMATION_STATE state = VisibleState();
    const bool isOnItsWay =
        state == ANIMATION_STATE::show_progress || state == ANIMATION_STATE::hide_progress;
    return !_isCollect && (isOnItsWay || _jellyWrong->IsPlay());
}

Vec2 Game2_Card::Size() const { return _objectSize->Size(); }

int Game2_Card::PictureCount() const { return _skin->PictureCount(); }

}  // namespace kibu
