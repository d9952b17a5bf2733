// A record whose key spans several columns (the statistics rows); it adds
// nothing to ITavrixDBRecord.
#pragma once

#include "engine/database/records/DBRecord.h"

class ITavrixDBSuperKeyRecord : public ITavrixDBRecord {};
