#pragma once

#include <functional>

// Runs one write of the period state's rows in a transaction scope of the open data set: a
// failure rolls the scope back (the whole transaction, as every scope does) and is passed on to
// the caller, so a write of several rows lands whole or not at all. Without an open data set
// the write runs as it is.
void ZapisStavuVeScope(const std::function<void()>& zapis);
