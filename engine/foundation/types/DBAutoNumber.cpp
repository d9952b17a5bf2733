/*
 * Supplies the default validity test and the decimal text of the database identifiers.
 */
#include "engine/foundation/types/DBAutoNumber.h"

bool IDBAutoNumber::IsValid() const { return m_value != 0 && m_value != 0xFFFFFFFFu; }

std::string IDBAutoNumber::GetString() const { return std::to_string(m_value); }
