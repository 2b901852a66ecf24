#include "validation/BuildIdentity.h"

#include "BuildRevision.h"
#include "BuildTools.h"

namespace quarnel::validation {

BuildIdentity buildIdentity() {
    return {"quarnel-calc " QUARNEL_VERSION, QUARNEL_SOURCE_REVISION, QUARNEL_COMPILER,
            QUARNEL_QT_VERSION};
}

} // namespace quarnel::validation
