// The pictures that the settings lend to their switches and to the pages that open over them.
#pragma once

#include "platform/render/texture.h"

namespace kibu {

class ISettingsResources {
public:
    static inline Ref<ISettingsResources> _thisResources;
    virtual ~ISettingsResources() = default;

    virtual TexturePtr _textureSwitchBg() const = 0;
    virtual TexturePtr _textureSwitchPoint() const = 0;
    virtual TexturePtr _textureIconMusic() const = 0;
    virtual TexturePtr _textureIconSound() const = 0;
    virtual TexturePtr _textureClosed_full() const = 0;
};

}  // namespace kibu
