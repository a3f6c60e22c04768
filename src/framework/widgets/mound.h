// The baby's thought bubble: a chain of bubbles that pop up from her head, with an icon in the last.
#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace kibu {

class SpriteRenderer;

/// One bubble of the chain, which scales in and out.
class Mound_Bubble : public Component {
public:
    using actionBubble = Callback<>;

    void Describe(Fields& f) override { f.Own("_transform", _transform); }
    bool OwnsTweens() const override { return true; }

    void Init();
    void Show(float time, float delay, actionBubble cb);
    void Hide(float time, float delay, actionBubble cb);
    /// From the end of a show to the end of a hide.
    bool IsShow() const { return _isShow; }

private:
    void ScaleTo(float scale, float time, float delay, EaseType ease, Callback<> onComplete);
    void OnShow_Complete();
    void OnHide_Complete();

    Ref<SceneObject> _transform;
    Vec3 _startLocalScale;
    actionBubble _onActionComplete;
    bool _isShow = false;
};

/// One icon, with the pictures it may show.
class Mound_Ico : public Component {
public:
    /// By default this object's.
    Ref<SpriteRenderer> _spriteRenderer;

    void Describe(Fields& f) override;

    void Init();
    void Show();
    void Hide() { Hide_Virtual(); }
    void OnShow_Complete() { OnShow_Complete_Virtual(); }
    void OnHide_Complete();
    /// Chooses the picture: any but the last one shown.
    virtual void SpriteUpdate();

protected:
    virtual void OnHide_Complete_Virtual() {}
    virtual void OnShow_Complete_Virtual() {}
    virtual void Hide_Virtual() {}
    virtual void Show_Virtual() {}
    virtual void Init_Virtual() {}

    std::vector<SpritePtr> _sprites;
    SpritePtr _prevSprite;
};

class Mound_Main : public Component {
public:
    using actionMound = Callback<>;

    actionMound OnMound_ShowComplete;
    actionMound OnMound_HideComplete;

    void Describe(Fields& f) override { f("_bubbles", _bubbles)("_icons", _icons); }

    void Init();
    /// Delays are in seconds.
    void Show(float showDelay);
    void Hide(float hideDelay) { SetHide(hideDelay); }
    Ref<Mound_Ico> CurIco() const { return _curIco; }

protected:
    virtual void OnHide_Complete_Virtual() {}
    virtual void OnShow_Complete_Virtual() {}
    virtual void Hide_Virtual() {}
    virtual void Show_Virtual() {}
    /// Chooses the icon: another than the last, when there is one.
    virtual void UpdateShowIco();
    virtual void SetHide(float hideDelay);
    virtual void SetShow(float showDelay);
    virtual void OnShow_Sound();

    // The end of each bubble's show or hide.
    void OnShow_Complete();
    void OnHide_Complete();

    /// From the head outwards.
    std::vector<Ref<Mound_Bubble>> _bubbles;
    std::vector<Ref<Mound_Ico>> _icons;
    Ref<Mound_Ico> _curIco;
};

}  // namespace kibu
