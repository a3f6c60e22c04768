// The page that shows the privacy policy or the terms of use, with a link to the maker's site below the text.
#pragma once

#include "sdk/ui/full_page.h"
#include "sdk/ui/scroll.h"

namespace kibu {

class IViewLegal {
public:
    static inline Ref<IViewLegal> _this;
    virtual ~IViewLegal() = default;

    /// For `_PRIVACY_POLICY` or `_TERMS_OF_USE`. Both callbacks come while the screen is black.
    virtual void Show(EButton eButton, DL_OnDone onBeforeShowing, DL_OnDone onFinish) = 0;
};

class ViewLegal final : public AFullPage, public IViewLegal, public ICategory {
public:
    void Describe(Fields& f) override;
    std::string _category() const override { return "viewLegal"; }

    void Show(EButton eButton, DL_OnDone onBeforeShowing, DL_OnDone onFinish) override;

    void Init() override;
    void SetPortrait() override;
    void SetLandscape() override;
    void OnViewUpdate() override { mi_scrollFix->UpdaterLocal(); }
    void OnClick(AButton& aButton) override;

private:
    void SetType(EButton eButton);
    void LayOut(int bodyFont, int linkFont);
    void PlaceLink();
    void ResetScroll();
    float GetPointMax() const;
    void OpenLink();
    void SetTakesTaps(bool takesTaps);

    Ref<ScrollFix> mc_scrollFix;
    Ref<BoxCollider> mh_boxColliderScroll;
    Ref<SceneObject> mh_transBody;
    Ref<TextMesh> mh_textBody;
    Ref<SceneObject> mh_transBodyLink;  // a child of the body
    Ref<TextMesh> mh_textBodyLink;
    Ref<SpriteRenderer> mh_spRenLine;
    Ref<SceneObject> _topBand;  // hides the text before it reaches the close button

    Ref<IScrollFix> mi_scrollFix;
    EButton me_buttonType = EButton::_NONE;
};

}  // namespace kibu
