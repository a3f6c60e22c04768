#include "sdk/ui/scroll_main.h"

namespace kibu {

static const ComponentType<ScrollMain> kScrollMain{"ScrollMain"};

void ScrollMain::OnInit() {
    ClickUp = [this] {
        if (!ClickButton()) {
            ClickTile();
        }
    };
}

void ScrollMain::ClickTile() {
    const Ref<ScrollMain> list = UnderPointer<ScrollMain>();
    if (!list) {
        return;
    }
    list->SetStatusColliderItems(true);
    if (const Ref<IScrollItemCliker> tile = UnderPointer<IScrollItemCliker>()) {
        tile->Click();
    }
    list->SetStatusColliderItems(false);
}

void ScrollMain::SetStatusColliderItems(bool status) {
    mh_colliderScroll->SetEnabled(!status);
    for (const Ref<IScrollRowOrItem>& item : ml_items) {
        item->SetStatusCollider(status);
    }
}

void ScrollMain::SetParams(Ref<Camera> camera, Ref<SceneObject> transObj, Ref<BoxCollider> boxCollider2D,
                           Ref<SceneObject> transScrolling) {
    m_camera = camera;
    mh_transObjScroll = transObj;
    mh_colliderScroll = boxCollider2D;
    mh_transScrolling = transScrolling;
}

void ScrollMain::AddItem(Ref<IScrollRowOrItem> item) {
    item->_trans()->SetParentKeepingLocal(mh_transScrolling);
    item->_trans()->SetLocalPosition(Vec3(0));
    ml_items.push_back(item);
}

void ScrollMain::ApplyPosition() {
    float edge = m_marginAtStart;  // from the content's origin to the next item
    for (const Ref<IScrollRowOrItem>& item : ml_items) {
        item->CreateSprite();
        const float length = m_isVertical ? item->_height() : item->_width();
        const float middle = edge + length / 2;
        item->_trans()->SetLocalXY(m_isVertical ? Vec2{0, -middle} : Vec2{middle, 0});
        edge += length + m_paddingBetweenItems;
    }
}

void ScrollMain::SetParams(Vec2 posTransObj, Vec2 size) {
    SetDataItemsLocal(posTransObj, size);
    if (!HasContent()) {
        m_viewPointEnd = 0;
        return;
    }
    const IScrollRowOrItem& last = *ml_items.back();
    const Vec3 place = last._trans()->LocalPosition();
    const float farEnd = m_isVertical ? place.y - last._height() / 2 - m_marginAtEnd
                                      : place.x + last._width() / 2 + m_marginAtEnd;
    m_viewPointEnd = -farEnd - m_viewPointStart;
}

}  // namespace kibu
