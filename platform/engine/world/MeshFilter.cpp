/*
 * Registers the filter's one field under the name "mesh".
 */
#include "platform/engine/world/MeshFilter.h"

#include "platform/engine/core/Registry.h"

namespace wl {

void MeshFilter::Register(Registry& r) { r.Class<MeshFilter>().Field("mesh", &MeshFilter::mesh); }

}  // namespace wl
