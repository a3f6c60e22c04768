// One memory card: it appears, shows itself once, and then turns, cheers or shakes as the board tells it.
#pragma once

#include "framework/animation/object_animation.h"
#include "framework/animation/object_pool.h"
#include "framework/touch/receivers.h"

namespace kibu {

class Game2_Card_Skin;
class Object_Jelly;
class Object_JellyExt;
class ObjectSize;
class ParticleSystem;

/// It is touchable only while it lies face down after its preview.
class Game2_Card final : public ObjectPoolItem, public ITouchObject_Down {
public:
    using actionCard = Callback<Game2_Card&>;

    /// Its preview is over.
    actionCard OnCard_Play;
    actionCard OnCard_Click;
    /// `Open` has turned it up.
    actionCard OnCard_Open;
    /// `Close` has turned it down.
    actionCard OnCard_Close;
    /// It has finished cheering, and is collected.
    actionCard OnCard_Right;

    void Describe(Fields& f) override;

    void Init(int objectId);
    void Show(float delay, ObjectAnimation::actionObjectAnimation onShowComplete);
    void Hide(float delay, ObjectAnimation::actionObjectAnimation onHideComplete);
    /// The preview: face up for that many seconds.
    void Play(float playOpenDelay);
    void Open();
    void Close(float delay);
    void Right();
    /// Shakes, then closes.
    void Wrong();

    void OnTouch_Down(TouchObject&, Touches) override { OnCard_Click(*this); }

    bool IsCollect() const { return _isCollect; }
    int ObjectId() const { return _objectId; }
    ANIMATION_STATE SkinState() const;
    ANIMATION_STATE VisibleState() const { return _objectAnimation->AnimationState(); }
    /// It is still in the game, and appearing, disappearing or shaking.
    bool IsBusy() const;

    // These serve the template too.
    Vec2 Size() const;
    int PictureCount() const;

private:
    void OnPlay_Open();
    static void OnPlay_Close_Start();
    void OnPlay_Close();
    void OnClick_Open() { OnCard_Open(*this); }
    void OnClick_Close();
    void OnRight_Complete();
    void OnWrong_Complete();

    Ref<TouchObject> _touchObject;
    Ref<ObjectAnimation> _objectAnimation;
    Ref<ObjectSize> _objectSize;
    Ref<Game2_Card_Skin> _skin;
    Ref<Object_Jelly> _jellyRight;
    Ref<Object_JellyExt> _jellyWrong;
    Ref<ParticleSystem> _particleSystem;
    int _objectId = 0;
    bool _isCollect = false;
    float _playOpenDelay = 2;  // seconds
};

}  // namespace kibu
