/*
 * Passes a scenario's calls on to the wrapper and holds the current rule between loading and
 * showing. After Clear, ShowAdUnitReady answers _NULL until RunLoader brings another rule.
 */
#include "sdk/ads/ad_unit_loader.h"

namespace kibu {

void AdUnitLoader::RunLoader(const std::shared_ptr<ARule>& rule) {
    // Stored before Load, because a refused load calls back into the scenario before Load returns.
    m_aRule = rule;
    m_showTime = rule->GetShowTime();
    if (mi_exampleAdUnit) {
        mi_exampleAdUnit->Load(rule->GetRuleId(), rule->GetRuleCrossData());
    }
}

EAdUnitStatus AdUnitLoader::_eAdUnitStatus() const {
    return mi_exampleAdUnit ? mi_exampleAdUnit->_eAdUnitStatus() : EAdUnitStatus::_NULL;
}

EAdUnitStatus AdUnitLoader::ShowAdUnitReady() {
    // Takes the time from the rule, since m_showTime may have been counted down.
    return mi_exampleAdUnit && m_aRule ? mi_exampleAdUnit->Show(m_aRule->GetShowTime())
                                       : EAdUnitStatus::_NULL;
}

void AdUnitLoader::SetPause(bool isPause) {
    if (mi_exampleAdUnit) {
        mi_exampleAdUnit->SetPause(isPause);
    }
}

void AdUnitLoader::Hide() {
    if (mi_exampleAdUnit) {
        mi_exampleAdUnit->Hide();
    }
}

void AdUnitLoader::OnTimerFinish() {
    if (mi_exampleAdUnit) {
        mi_exampleAdUnit->Destroy();
    }
}

}  // namespace kibu
