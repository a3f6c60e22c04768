/*
 * Forwards each call to the IKibuEntry provided at that moment, if there is one.
 */
#include "sdk/api/kibu_entry.h"

#include "platform/scene/engine_static.h"

namespace kibu {

void KibuEntry::IsKibu(DL_OnDone onDone, const std::string& hash) {
    if (IKibuEntry* entry = Provided<IKibuEntry>()) {
        entry->IsKibu(std::move(onDone), hash);
    } else {
        onDone();
    }
}

void KibuEntry::NeadReset(DL_OnDoneDL_OnButtonResponce onDone) {
    // Without an entry, onDone is dropped uncalled, unlike in IsKibu.
    if (IKibuEntry* entry = Provided<IKibuEntry>()) {
        entry->NeadReset(std::move(onDone));
    }
}

}  // namespace kibu
