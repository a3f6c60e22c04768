/*
 * Gives out the address prefixes for pictures, videos and clicks, preferring one that was set over
 * the one in the local store. The values are static, so one call to SetUrlDomins serves all
 * loaders and views.
 */
#include "sdk/ads/domains.h"

#include "sdk/core/db_local.h"

namespace kibu {
namespace {

void Replace(std::string& domain, const std::string& address) {
    if (!address.empty()) {
        domain = address;
    }
}

}  // namespace

void ContentDomains::SetUrlDomins(const std::string& domenUrlImage, const std::string& domenUrlVideo) {
    Replace(*m_domenUrlImage, domenUrlImage);
    Replace(*m_domenUrlVideo, domenUrlVideo);
}

std::string ContentDomains::_domenUrlImage() {
    // The stored address is not copied into the member, so it is read again until one is set.
    return m_domenUrlImage->empty() ? IdbLocal::_this->_domenUrlImage() : *m_domenUrlImage;
}

std::string ContentDomains::_domenUrlVideo() {
    return m_domenUrlVideo->empty() ? IdbLocal::_this->_domenUrlVideo() : *m_domenUrlVideo;
}

void ClickDomain::SetUrlDomins(const std::string& domenUrlClick) { Replace(*m_domenUrlClick, domenUrlClick); }

std::string ClickDomain::_domenUrlClick() {
    return m_domenUrlClick->empty() ? IdbLocal::_this->_domenUrlClick() : *m_domenUrlClick;
}

}  // namespace kibu
