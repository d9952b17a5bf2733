/*
 * Defines the root run-time class: no base, factory or storable schema.
 */
#include "platform/archive/Object.h"

namespace platform {

const CRuntimeClass CObject::s_runtimeClass("CObject", kNoSchema, nullptr, nullptr);

void CObject::Serialize(CArchive&) {}

}  // namespace platform
