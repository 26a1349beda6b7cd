#pragma once

// The columns of the excluded times, absences and benefits that the social-insurance tables
// share, described with the premium overviews' tables.

#include "db/recordsets/ZsestPojistne.h"
