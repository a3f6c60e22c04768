// The addresses that go in front of the configuration's paths, without a separator.
#pragma once

#include <string>

#include "platform/scene/engine_static.h"

namespace kibu {

/// Where pictures and videos come from. Until a configuration names them, from the stored addresses.
class ContentDomains {
public:
    /// An empty address keeps the current one.
    static void SetUrlDomins(const std::string& domenUrlImage, const std::string& domenUrlVideo);
    static std::string _domenUrlImage();
    static std::string _domenUrlVideo();

private:
    static inline EngineStatic<std::string> m_domenUrlImage;
    static inline EngineStatic<std::string> m_domenUrlVideo;
};

/// Where a click on one of the maker's games leads. A base of the house-ad views.
class ClickDomain {
public:
    /// An empty address keeps the current one.
    static void SetUrlDomins(const std::string& domenUrlClick);
    static std::string _domenUrlClick();

private:
    static inline EngineStatic<std::string> m_domenUrlClick;
};

}  // namespace kibu
