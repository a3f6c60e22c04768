/*
 * Settles which object keeps a new finger when a press hits several that overlap. Each finger is
 * first claimed by the entry with the lowest rank; then the entries give up the fingers they did
 * not win, and those left empty are dropped. The hits are already recorded on the objects by then,
 * so a finger taken away here must also be ended on its object.
 */
#include "framework/touch/object_sort.h"

#include <algorithm>

#include "framework/touch/touch_object.h"
#include "platform/render/camera.h"

namespace kibu {

static const ComponentType<TouchController_ObjectSort> kObjectSort{"TouchController_ObjectSort"};

namespace {

struct Claim {
    int fingerId;
    TouchController_SortStruct best;
};

/// One claim for each finger, in the order in which the list first shows it.
std::vector<Claim> BestPerFinger(const TouchController_ObjectSort& sort, TouchedObjects& list) {
    std::vector<Claim> claims;
    for (TouchController_TouchesStruct& entry : list) {
        for (const TouchSample& touch : entry.touches) {
            const float rank = sort.RankAt(*entry.touchObject, touch.position);
            const auto claim = std::ranges::find(claims, touch.fingerId, &Claim::fingerId);
            if (claim == claims.end()) {
                claims.push_back({touch.fingerId, {entry, rank}});
            } else if (rank <= claim->best.mindist) {
                // An equal rank replaces the earlier claim: with ranks 2, 1, 1 in list order, the
                // third entry gets the finger.
                claim->best.UpdateValue(entry, rank);
            }
        }
    }
    return claims;
}

/// Takes every finger from the entry but the first one that it won.
void KeepFirstWin(TouchController_TouchesStruct& entry, const std::vector<Claim>& claims) {
    // Claims point at the entries themselves, so the list must not grow, shrink or be reordered
    // until every entry has passed through here.
    const auto win =
        std::ranges::find(claims, &entry, [](const Claim& claim) { return claim.best.touchesStruct; });
    const auto isLost = [&](const TouchSample& touch) {
        return win == claims.end() || touch.fingerId != win->fingerId;
    };
    // Must run before the erase, which removes the samples that name the lost fingers.
    for (const TouchSample& touch : entry.touches) {
        if (isLost(touch)) {
            entry.touchObject->SetTouchEnd(touch.fingerId);
        }
    }
    std::erase_if(entry.touches, isLost);
}

}  // namespace

void TouchController_ObjectSort::OnTouch_Began_ListSort(TouchedObjects& list) {
    if (objectReturnMode == OBJECT_RETURN_MODE::all || list.size() < 2) {
        return;
    }
    const std::vector<Claim> claims = BestPerFinger(*this, list);
    for (TouchController_TouchesStruct& entry : list) {
        KeepFirstWin(entry, claims);
    }
    std::erase_if(list, [](const auto& entry) { return entry.touches.empty(); });
}

float TouchController_ObjectSort::RankAt(const TouchObject& object, Vec2 screenPos) const {
    if (objectReturnMode == OBJECT_RETURN_MODE::distance_min) {
        return Distance(Vec2(object.GetWatchCamera()->ScreenToWorld(screenPos)), object.ReferencePoint());
    }
    return object.GetZOrder();
}

}  // namespace kibu
