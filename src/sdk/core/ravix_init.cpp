/*
 * Reads a configuration reply into plain structs and then applies them to the running SDK. Parse
 * turns the text into a TRavix_Init, and its Apply passes each section on to the local store, the
 * root object, the ad-unit data and the game lists. Those are global objects, so they have to
 * exist before a reply is applied; only the two game lists may be missing.
 */
#include "sdk/core/ravix_init.h"

#include "sdk/api/kibu_root.h"
#include "sdk/core/db_local.h"
#include "sdk/core/platform.h"

namespace kibu {
namespace {

// In characters: an id of 9 is ignored, one of 10 is taken.
constexpr std::size_t kShortestAdUnitId = 10;

TRavix_Init::TGlobalSetting ReadGlobalSetting(const Json& json) {
    TRavix_Init::TGlobalSetting setting;
    setting.SessionPeriod = json["SessionPeriod"].IntOr(0);
    setting.RD = ReadText(json, "RD");
    setting.P = ReadText(json, "P");
    setting.V = ReadText(json, "V");
    return setting;
}

TRavix_Init::TFakeSetting ReadFakeSetting(const Json& json) {
    return {.CR = json["CR"].IntOr(0), .K = json["K"].IntOr(0), .U = json["U"].IntOr(0)};
}

TRavix_Init::TAdmobShortDescription ReadAdUnit(const Json& json) {
    TRavix_Init::TAdmobShortDescription unit;
    unit.ID = ReadText(json, "ID");
    unit.N = ReadText(json, "N");
    unit.PL = json["PL"].IntOr(0);
    return unit;
}

TRavix_Init::TAdmobData ReadAdmobData(const Json& json) {
    return {.A = json["A"].IntOr(0), .B = ReadList(json["B"], ReadAdUnit)};
}

TGameOfferCategory ReadCategory(const Json& json) {
    return {.cat = json["cat"].IntOr(0),
            .r = json["r"].IntOr(0),
            .appid = ReadList(json["appid"], [](const Json& id) { return id.AsInt(); })};
}

// Keeps an absent section apart from one whose fields are all at their defaults.
// TRavix_Init::Apply depends on this, as it stops at an absent section but applies a default one.
template <class Read>
auto ReadIfPresent(const Json& json, Read read) {
    return json.HasValue() ? std::optional(read(json)) : std::nullopt;
}

TRavix_Init ReadConfiguration(const Json& json) {
    TRavix_Init reply;
    reply.G = ReadIfPresent(json["G"], ReadGlobalSetting);
    reply.C = ReadIfPresent(json["C"], ReadFakeSetting);
    reply.R = ReadIfPresent(json["R"], TRavix_Reward::Read);
    reply.A = ReadIfPresent(json["A"], TRate::Read);
    reply.E = ReadIfPresent(json["E"], [](const Json& text) { return text.AsString(); });
    reply.L = ReadList(json["L"], ReadCategory);
    reply.Ab = ReadList(json["Ab"], ReadAdmobData);
    return reply;
}

// Reports whether the section was there, which lets the caller chain sections with a
// short-circuiting test.
template <class Section>
bool ApplySection(const std::optional<Section>& section) {
    if (section) {
        section->Apply();
    }
    return section.has_value();
}

// Only the first category decides the offered app: id lists {5, 6} and {7} give 5, while an empty
// first list followed by {7} leaves the offer as it was. The lists on screen are optional and
// receive all categories, even when there are none.
void ApplyCategories(const std::vector<TGameOfferCategory>& categories) {
    if (!categories.empty() && !categories.front().appid.empty()) {
        *FeaturedGame::_appIdOffer = categories.front().appid.front();
    }
    if (IScrollCategories::_this) {
        IScrollCategories::_this->SetData(categories);
    }
    if (ILikeGames::_this) {
        ILikeGames::_this->SetData(categories);
    }
}

}  // namespace

bool TRavix_Init::Parse(const std::string& json) {
    try {
        // The whole reply is read before anything is applied, so a JsonError while reading leaves
        // the settings untouched.
        return ReadConfiguration(ReadReply(json)).Apply();
    } catch (const JsonError&) {
        return false;
    }
}

bool TRavix_Init::Apply() const {
    // An absent error text means failure, a filled one ends the work with success, and only a
    // present but empty one lets the sections be applied.
    if (!E) {
        return false;
    }
    if (!E->empty()) {
        return true;
    }
    // The order matters, because evaluation ends at the first absent section. Without G, for
    // instance, C and R have taken effect, while A, the ad units and the categories have not.
    if (!ApplySection(C) || !ApplySection(R) || !ApplySection(G) || !ApplySection(A)) {
        return false;
    }
    // If two entries have the same kind, the later one's price level remains.
    for (const TAdmobData& data : Ab) {
        data.Apply();
    }
    ApplyCategories(L);
    return true;
}

void TRavix_Init::TGlobalSetting::Apply() const {
    IdbLocal& store = *IdbLocal::_this;
    // Written without a check, unlike the domains below: a reply lacking the field stores 0.
    store.SetSessionPeriod(SessionPeriod);
    if (!RD.empty()) {
        store.SetDomenUrlClick(RD);
    }
    if (!P.empty()) {
        store.SetDomenUrlImage(P);
    }
    if (!V.empty()) {
        store.SetDomenUrlVideo(V);
    }
}

// K and U arrive as integers, and any value other than 0 turns them on.
void TRavix_Init::TFakeSetting::Apply() const { IKibuRoot::_this->SetFakeParams(CR, K != 0, U != 0); }

void TRavix_Init::TAdmobData::Apply() const {
    // Leaves before the price level or the id is touched, so the two change together or not at
    // all.
    if (B.empty() || B.front().ID.size() < kShortestAdUnitId) {
        return;
    }
    const TAdmobShortDescription& unit = B.front();
    // This is the test configuration in a test build, so the server's ids overwrite whichever set
    // is in use.
    IAdUnitsInfoSet& admob = Platform::GetAdUnitsData()->_admobInfo();
    switch (A) {
        case EAdUnitType::_BANNER:
            *m_adUnitPriceBanner = unit.PL;
            admob._setAdUnitBanner(unit.ID);
            break;
        case EAdUnitType::_INTERSTITIAL:
            *m_adUnitPriceInter = unit.PL;
            admob._setAdUnitInter(unit.ID);
            break;
        case EAdUnitType::_REWARD:
            *m_adUnitPriceReward = unit.PL;
            admob._setAdUnitReward(unit.ID);
            break;
        default: break;
    }
}

}  // namespace kibu
